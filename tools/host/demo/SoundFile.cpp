/*
 * Moves sound between files and recordings, and can make a recording from nothing. The library
 * handles interleaved frames while a recording keeps each channel apart, so reading splits the
 * frames and writing joins them again. OpenFile closes the file on every way out, including the
 * exceptions that fail throws.
 */
#include "tools/host/demo/SoundFile.h"

#include <sndfile.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

namespace sonadrift::host {

namespace {

using OpenFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error("cannot " + std::string(action) + " " + file.string() + ": " + std::string(reason));
}

// The beat counts from 0 at the start of the recording; the note is a MIDI number.
struct Pluck {
    double beat;
    int note;
};

// The higher a partial, the softer it starts and the sooner it dies, as on a string. Low notes sit to the left.
void addPluck(Pluck pluck, Recording& recording) {
    constexpr int partials = 8;
    constexpr double secondsPerBeat = 0.5;
    constexpr double attackSeconds = 0.002;
    // Note 69 is 440 Hz, and 12 notes make an octave, so 57 gives 220 Hz.
    const double hz = 440 * std::exp2((pluck.note - 69) / 12.0);
    // Note 64 sits in the middle, and 76 sends 0.7 to the right. Notes from 34 to 94 keep both
    // shares between 0 and 1.
    const double rightShare = 0.5 + (pluck.note - 64) / 60.0;

    const auto start = static_cast<std::size_t>(pluck.beat * secondsPerBeat * recording.rateHz);
    // Two seconds are enough: even the slowest partial has by then fallen to e^-10, about 0.00005
    // of its start.
    const std::size_t end = std::min(start + 2 * recording.rateHz, recording.frames());
    const double attackFrames = attackSeconds * recording.rateHz;
    for (int partial = 1; partial <= partials; ++partial) {
        const std::complex<double> decayAndTurn(-(3 + 2 * partial), 2 * std::numbers::pi * hz * partial); // Per second.
        // One multiplication per frame both turns and shrinks the phasor, with no sine or
        // exponential to compute inside the loop. The phasor starts out real, so its imaginary
        // part, the sound, begins at 0.
        const std::complex<double> step = std::exp(decayAndTurn / double(recording.rateHz));
        std::complex<double> phasor = 0.3 / partial;
        for (std::size_t frame = start; frame < end; ++frame, phasor *= step) {
            // The attack rises in a straight line, over 96 frames at 48000 Hz, and then stays at
            // 1.
            const double sample = phasor.imag() * std::min(static_cast<double>(frame - start) / attackFrames, 1.0);
            recording.sound[0][frame] += sample * (1 - rightShare);
            recording.sound[1][frame] += sample * rightShare;
        }
    }
}

} // namespace

Recording readSoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    const OpenFile source(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!source)
        fail("read", file, sf_strerror(nullptr));
    // Must come before the reading loop, whose buffer has room for two channels.
    if (info.channels > 2)
        fail("play", file, "it has more than two channels");

    Recording recording{Sound(info.channels), info.samplerate};
    for (double frame[2]; sf_readf_double(source.get(), frame, 1) == 1;) {
        for (int channel = 0; channel < info.channels; ++channel)
            recording.sound[channel].push_back(frame[channel]);
    }
    // The loop above stops in the same way at the end of the file and at an error, so only this
    // tells them apart.
    if (sf_error(source.get()) != SF_ERR_NO_ERROR)
        fail("read", file, sf_strerror(source.get()));
    if (recording.frames() == 0)
        fail("play", file, "it holds no sound");
    return recording;
}

void writeWavFile(const std::filesystem::path& file, const Recording& recording) {
    SF_INFO info{};
    info.samplerate = recording.rateHz;
    info.channels = static_cast<int>(recording.sound.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    const OpenFile target(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    if (!target)
        fail("write", file, sf_strerror(nullptr));

    std::vector<double> interleaved;
    for (std::size_t frame = 0; frame < recording.frames(); ++frame) {
        for (const auto& channel : recording.sound)
            interleaved.push_back(channel[frame]);
    }
    // sf_write_double counts single samples, not frames: 100 stereo frames must answer 200.
    if (sf_write_double(target.get(), interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved))
        fail("write", file, sf_strerror(target.get()));
}

Recording synthesiseDemo() {
    constexpr int rateHz = 48'000;
    // Sixteen beats of half a second. The last chord, on beat 12, starts at 6 seconds and rings
    // for two, just up to the end.
    constexpr int seconds = 8;
    constexpr Pluck tune[] = {{0, 57}, {0.5, 64}, {1, 69},    {1.5, 72}, {4, 53},  {4.5, 60}, {5, 69},  {5.75, 67},
                              {8, 55}, {8.5, 62}, {9.25, 71}, {10, 74},  {12, 57}, {12, 64},  {12, 72}, {12, 76}};

    Recording demo{Sound(2, std::vector<double>(seconds * rateHz)), rateHz};
    for (const Pluck& pluck : tune)
        addPluck(pluck, demo);
    return demo;
}

} // namespace sonadrift::host
