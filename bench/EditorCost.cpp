// What the editor costs: opening it with none of its pictures decoded yet, and a second of each kind of animation.
// It runs without a window, so the system's share of putting pixels on the screen is not in the figures.
#include "gui/product/PlugEd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <thread>

namespace sonadrift::bench {
namespace {

constexpr int sampleRateHz = 48000;
constexpr std::chrono::milliseconds idlePeriod{10};
constexpr int idlesPerSecond = 100;
constexpr int framesPerIdle = sampleRateHz / idlesPerSecond;

VstTimeInfo transport{.tempo = 120, .flags = kVstTransportPlaying | kVstTempoValid | kVstPpqPosValid};

std::intptr_t playingHost(AEffect&, AudioMasterOpcode opcode, int, std::intptr_t, void*, float) {
    return opcode == audioMasterGetTime ? std::bit_cast<std::intptr_t>(&transport) : 0;
}

template <class Work>
double processorMs(Work work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double openingMs() {
    const auto plug = std::make_unique<Plug>(playingHost, PlugEd::create);
    AEffEditor& editor = *plug->getEditor();
    editor.setParameter(kGUIPanel, 1);
    return processorMs([&editor] {
        editor.open(nullptr);
        editor.idle();
    });
}

// Every knob has a moving ring, and a loud signal fills the envelope plot.
double animatingMs(ModSource page) {
    const auto plug = std::make_unique<Plug>(playingHost, PlugEd::create);
    plug->setSampleRate(sampleRateHz);
    plug->resume();
    for (int target = 0; target < kNumModTargets; ++target) {
        plug->setParameter(modTargetParameters[target], 0.5F);
        plug->setParameter(kMod11 + target, 0.75F);
    }
    plug->setParameter(kGUIModShow, static_cast<float>(page));
    AEffEditor& editor = *plug->getEditor();
    editor.open(nullptr);
    editor.idle();

    double total = 0;
    auto next = std::chrono::steady_clock::now();
    for (int idle = 0; idle < idlesPerSecond; ++idle) {
        std::array<float, framesPerIdle> samples{};
        samples.fill(std::sin(static_cast<float>(idle)));
        float* const channels[] = {samples.data(), nullptr, nullptr, nullptr};
        plug->processReplacing(channels, channels, framesPerIdle);
        transport.ppqPos += transport.tempo / 60 / idlesPerSecond;

        std::this_thread::sleep_until(next += idlePeriod);
        total += processorMs([&editor] { editor.idle(); });
    }
    return total;
}

// Prints the least of a few runs, so that other work on the machine hardly shows.
template <class Measure>
void report(const char* name, const char* unit, double limit, Measure measure) {
    const double least = std::min({measure(), measure(), measure()});
    std::cout << std::left << std::setw(32) << name << std::right << std::fixed << std::setprecision(1) << std::setw(7)
              << least << ' ' << unit << (least < limit ? ", may take " : ", OVER ") << limit << '\n';
}

} // namespace
} // namespace sonadrift::bench

int main() {
    using namespace sonadrift;
    using namespace sonadrift::bench;
    constexpr double msPerPercent = 10;
    report("Editor, opening", "ms", 100, openingMs);
    report("Editor, animating an LFO", "% of a core", 3, [] { return animatingMs(kSourceLFO1) / msPerPercent; });
    report("Editor, animating the envelope", "% of a core", 3,
           [] { return animatingMs(kSourceEnvelope) / msPerPercent; });
}
