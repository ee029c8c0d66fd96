// PitchCore: shifts pitch by playing the recent input back at another speed. Two read heads take turns: when one runs
// out of room the other is placed at a splice point, and the output crossfades to it.
//
// The input depends on the output through the feedback loop, so it arrives one sample at a time. But the heads mostly
// play frames that arrived long ago, so the output is computed in runs, as far ahead as that holds.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/GeoCrossfade.h"
#include "engine/dsp/Resampler.h"
#include "engine/dsp/SpliceSearch.h"

#include <array>
#include <span>
#include <vector>

namespace sonadrift {

struct PitchMode {
    bool old = false;     // With sync: the search goes by the raw correlation.
    bool reverse = false; // The heads play backwards.
    bool sync = false;    // Splices go to where the signal matches itself, rather than a fixed distance away.
    bool geo = false;     // The crossfade dips in the middle, and every head plays a grain of fixed length.
    bool semi = false;    // With sync: the heads run for long before they splice.

    friend bool operator==(PitchMode, PitchMode) = default;
};

// [audio thread] Only construction allocates. Settings change between blocks.
class PitchCore {
public:
    explicit PitchCore(const Kernels& kernels);

    void reset() noexcept;
    void setMode(PitchMode newMode, bool extraRange) noexcept; // The heads carry on from where they are.
    void setAliasing(double amount) noexcept { resampler.setAliasing(amount); }
    int position() const noexcept { return writeIndex; }

    // A block is one pitchStep for each value of its curves: the pitch in units of two octaves, the fade time 0..1.
    void beginBlock(std::span<const double> pitchCurve, std::span<const double> fadeTimeCurve) noexcept;
    Frame pitchStep(Frame input) noexcept;

private:
    static constexpr int longRingFrames = 65536;
    static constexpr int shortRingFrames = 2048;
    static constexpr int maxSyncFadeFrames = 200;
    static constexpr int minAsyncFadeFrames = 32;
    static constexpr int maxAsyncFadeFrames = 8820;

    struct Head {
        int position = 0;
        int count = 0; // In a grain, the frames left of it; otherwise the lag behind the write position.
        int base = 0;  // Where the grain starts.
    };

    void renderRun() noexcept;
    std::span<const Resampler::Request> planRun() noexcept;
    void setPitch(double newPitch) noexcept;
    int fadeFramesFor(double fadeTime) const noexcept;
    bool isOutOfRoom(int count, int fadeFrames) const noexcept { return count >= maxLag || count <= fadeFrames; }
    void spliceIfDue(int fadeFrames) noexcept;
    void readHeads(std::span<Frame> frames) noexcept;

    bool playsGrains() const noexcept { return mode.reverse || mode.geo; }
    int lagPerSample() const noexcept { return playsGrains() ? 0 : 1; } // What each input frame adds to a count.
    int readPosition(const Head& head) const noexcept { return mode.reverse ? head.base + head.count : head.position; }
    const Head* soloHead() const noexcept;
    int framesInHand(const Head& head) const noexcept;
    int framesLeftOfFade() const noexcept;

    PitchMode mode;
    bool extraSyncRange = false;
    int ringMask = longRingFrames - 1;
    int maxLag = 3 * longRingFrames / 4;

    std::span<const double> pitches; // What is left of the block's curves after the present run.
    std::span<const double> fadeTimes;
    std::span<const Frame> run; // The output that is computed and not yet handed out.

    double pitch = 0;
    double ratio = 1;
    double kernelScale = 1;
    int writeIndex = 0;
    Head headA;
    Head headB;
    double xfade = 0; // 0 is head A alone, 1 head B alone.
    double xfadeStep = 0;
    double resamplePhase = 0;
    std::vector<Frame> pitchRing;
    GeoCrossfade geoCrossfade{maxAsyncFadeFrames};
    std::array<Resampler::Request, Resampler::maxRunSamples> requests{};
    Resampler resampler;
    SpliceSearch search;
};

inline Frame PitchCore::pitchStep(Frame input) noexcept {
    if (mode.sync)
        search.track(input[kLeftChannel] + input[kRightChannel]);
    pitchRing[writeIndex & ringMask] = input;
    writeIndex = (writeIndex + 1) & ringMask;

    if (run.empty())
        renderRun();
    const Frame output = run.front();
    run = run.subspan(1);
    return output;
}

} // namespace sonadrift
