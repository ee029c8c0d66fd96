// The program behind "make run" and "make show": renders a sound through the built module, into a file or under the
// open editor.
#include "tools/host/EditorSession.h"
#include "tools/host/Module.h"
#include "tools/host/demo/Presets.h"
#include "tools/host/demo/SoundFile.h"

#include <cmath>
#include <future>
#include <iostream>
#include <map>
#include <thread>

namespace sonadrift::host {

namespace {

constexpr std::string_view usage = R"(Usage: sonadrift_demo BUNDLE (--out FILE | --show) [OPTION]...
Plays a sound through the bundle Sonadrift.vst3, at 120 beats a minute.

  --out FILE       write the result as WAV, in step with the input and with its echoes
  --show           open the editor while the sound runs through the effect, unheard
  --in FILE        a mono or stereo sound file, in place of the demo sound
  --bank FILE      load this bank first
  --preset CHOICE  a program's name, its number counted from 1, or a preset file
  --help           show this text
)";

// An empty string means that the option was not given, so an option with an empty value counts as
// absent too.
struct Options {
    std::string bundle, out, in, bank, preset;
    bool show = false;
};

Options readOptions(std::span<const std::string> arguments) {
    const auto misuse = [](const std::string& what) { return std::runtime_error(what + " (try --help)"); };

    Options options;
    // Each option that takes a value writes straight into its field, so a new one needs only a
    // field and an entry here. If an option is repeated, the last value wins.
    const std::map<std::string_view, std::string*> valued{
        {"--out", &options.out}, {"--in", &options.in}, {"--bank", &options.bank}, {"--preset", &options.preset}};
    for (std::size_t position = 0; position < arguments.size(); ++position) {
        const std::string& argument = arguments[position];
        if (const auto option = valued.find(argument); option != valued.end()) {
            // Steps on to the value, which is taken as it stands even if it starts with a dash.
            if (++position == arguments.size())
                throw misuse(argument + " needs a value");
            *option->second = arguments[position];
        } else if (argument == "--show") {
            options.show = true;
        } else if (options.bundle.empty() && !argument.starts_with('-')) {
            options.bundle = argument;
        } else {
            throw misuse("unexpected argument " + argument);
        }
    }
    // The two sides are equal when both --show and --out are given, or neither is, so exactly one
    // of them passes.
    if (options.bundle.empty() || options.show == !options.out.empty())
        throw misuse("name a bundle, and either --out or --show");
    return options;
}

// Counts the frames up to and including the last one above the threshold, in whichever channel
// lasts longest. Searching backwards, {0, 0.5, 0, 0} gives 2; a silent channel gives 0.
std::size_t audibleFrames(const Sound& sound) {
    constexpr double silence = 1e-4; // -80 dB
    std::ptrdiff_t frames = 0;
    for (const auto& channel : sound) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](double x) { return std::abs(x) > silence; });
        frames = std::max(frames, channel.rend() - last);
    }
    return frames;
}

// Feedback can keep the echoes going for ever, so the tail has a limit, and fades towards it.
void render(Instance& instance, Recording& recording) {
    constexpr int longestTailSeconds = 15;
    const std::size_t inputFrames = recording.frames();
    const std::size_t fadeFrames = recording.rateHz;
    // The added zeros are silent input, during which the effect can play out its echoes.
    for (auto& channel : recording.sound)
        channel.resize(inputFrames + longestTailSeconds * std::size_t(recording.rateHz));

    instance.play(recording.sound);

    // Cutting the reported latency from the front brings the result back in step with the input.
    // The cap of one second leaves at least 14 seconds beyond the input, so the fade below always
    // fits.
    const std::size_t latency = std::min<std::size_t>(instance.processor->getLatencySamples(), fadeFrames);
    for (auto& channel : recording.sound) {
        channel.erase(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(latency));
        // Counts back from the end: the last sample becomes 0, and at 48000 Hz the one 24000
        // frames before it is halved.
        for (std::size_t left = 0; left < fadeFrames; ++left)
            channel[channel.size() - 1 - left] *= static_cast<double>(left) / static_cast<double>(fadeFrames);
    }
    // The result is never shorter than the input, even if that ends in silence.
    const std::size_t frames = std::max(inputFrames, audibleFrames(recording.sound));
    for (auto& channel : recording.sound)
        channel.resize(frames);
}

// [audio thread] The clock stands in for a sound card.
void playInALoop(Instance& instance, const Recording& recording, const std::atomic<bool>& wanted) {
    const int blockFrames = Setup().blockFrames;
    // In whole nanoseconds: 512 frames at 48000 Hz last 10666666 ns.
    const std::chrono::nanoseconds blockTime(std::nano::den * blockFrames / recording.rateHz);

    Sound block(recording.sound.size(), std::vector<double>(blockFrames));
    auto due = std::chrono::steady_clock::now();
    for (std::size_t start = 0; wanted; start += blockFrames) {
        for (std::size_t channel = 0; channel < block.size(); ++channel) {
            // The remainder wraps round to the beginning, even in the middle of a block. It needs
            // a recording of at least one frame, which readSoundFile makes sure of.
            for (int frame = 0; frame < blockFrames; ++frame)
                block[channel][frame] = recording.sound[channel][(start + frame) % recording.frames()];
        }
        instance.play(block);
        // The deadlines add up from the first one, so a block that takes longer to compute does
        // not shift all the later ones.
        std::this_thread::sleep_until(due += blockTime);
    }
}

// The sound runs on a thread of its own while this one serves the editor. Whenever the loop
// returns with the window still open, the handler's waiting reports are taken.
void show(Instance& instance, EventLoop& loop, const Recording& recording) {
    EditorSession editor(instance, loop);
    std::atomic<bool> wanted{true};
    auto playing = std::async(std::launch::async, [&] { playInALoop(instance, recording, wanted); });
    while (!loop.runUntil([&] { return editor.window.closed(); }))
        instance.handler.takeReports();
    // The flag must fall before get, which waits for the thread to finish and would otherwise wait
    // for ever. It also passes on an exception from that thread, and it ends all use of the
    // captured references before they go out of scope.
    wanted = false;
    playing.get();
}

// The sound is read first, so a bad file fails before the module is loaded. The order of the
// declarations matters: the instance is destroyed first, then the loop that it uses, and the
// module last.
void run(const Options& options) {
    Recording recording = options.in.empty() ? synthesiseDemo() : readSoundFile(options.in);
    const Module module(options.bundle);
    EventLoop loop;
    Instance instance(module.createComponent(), &loop);

    if (!options.bank.empty())
        loadBank(instance, options.bank);
    if (!options.preset.empty()) {
        const std::string name = choosePreset(instance, options.preset);
        std::cout << "Preset: " << name << std::endl;
    }
    // Rate and channels follow the recording; the block size keeps its default, which playInALoop
    // relies on as well.
    instance.start({.rateHz = double(recording.rateHz), .channels = static_cast<int>(recording.sound.size())});

    if (options.show) {
        show(instance, loop, recording);
    } else {
        render(instance, recording);
        writeWavFile(options.out, recording);
        std::cout << "Wrote " << options.out << '\n';
    }
}

} // namespace

} // namespace sonadrift::host

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // Looked for before the options are checked, so that --help works without a bundle and
        // beside wrong arguments.
        if (std::ranges::find(arguments, "--help") != arguments.end())
            std::cout << sonadrift::host::usage;
        else
            sonadrift::host::run(sonadrift::host::readOptions(arguments));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "sonadrift_demo: " << error.what() << '\n';
        return 1;
    }
}
