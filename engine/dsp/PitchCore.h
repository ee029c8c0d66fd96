// PitchCore: shifts pitch by playing the recent input back at another speed. Two read heads take turns: when one runs
// out of room the other is placed at a splice point, and the output crossfades to it.
#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Resampler.h"
#include "engine/dsp/SpliceSearch.h"

#include <array>
#include <vector>

namespace sonadrift {

struct PitchFlags {
    bool old = false;     // With sync: the search goes by the raw correlation.
    bool reverse = false; // The heads play backwards.
    bool sync = false;    // Splices go to where the signal matches itself, rather than a fixed distance away.
    bool geo = false;     // The crossfade dips in the middle, and every head plays a grain of fixed length.
    bool semi = false;    // With sync: the heads run for long before they splice.

    friend bool operator==(PitchFlags, PitchFlags) = default;
};

// [audio thread] Only construction allocates.
class PitchCore {
public:
    explicit PitchCore(const Kernels& kernels);

    void reset() noexcept;
    void setMode(PitchFlags newFlags, bool extraRange) noexcept; // The heads carry on from where they are.
    void setAliasing(double amount) noexcept { aliasing = confine(amount, 0, 1); }

    int fadeFramesFor(double fadeTime) const noexcept; // From 0..1.
    int position() const noexcept { return writeIndex; }

    Frame pitchStep(Frame input, int fadeFrames, double ratio) noexcept; // The ratio is 0.25..4.

private:
    static constexpr int longRingFrames = 65536;
    static constexpr int shortRingFrames = 2048;

    struct Head {
        int position = 0;
        int count = 0; // For readHeads, the lag behind the write position; otherwise the frames left in the grain.
        int base = 0;  // Where the grain starts.
    };

    struct Splice {
        Head* next = nullptr; // Null while none is due.
        int from = 0;         // The position of the head that hands over.
        int distance = 0;
        bool skipsAhead = false;
    };

    void readHeads(int fadeFrames, int dueFrames) noexcept;
    void readHeadsGeo(int fadeFrames, int dueFrames) noexcept;
    void readHeadsReverse(int fadeFrames, int dueFrames) noexcept;
    Splice spliceIfDue(int fadeFrames) noexcept;
    void startGrainIfDue(int fadeFrames) noexcept;
    void playFrame(int positionA, int positionB) noexcept;

    PitchFlags flags;
    bool extraSyncRange = false;
    double aliasing = 0;
    int ringMask = longRingFrames - 1;
    int maxLag = 3 * longRingFrames / 4;
    int writeIndex = 0;
    Head headA;
    Head headB;
    double xfade = 0; // 0 is head A alone, 1 head B alone.
    double xfadeStep = 0;
    double resamplePhase = 0;
    std::vector<Frame> pitchRing;
    Resampler resampler;
    SpliceSearch search;
};

inline int PitchCore::fadeFramesFor(double fadeTime) const noexcept {
    constexpr int maxSyncFrames = 200;
    constexpr int minAsyncFrames = 32;
    constexpr int maxAsyncFrames = 8820;
    return flags.sync ? static_cast<int>(fadeTime * maxSyncFrames)
                      : std::max(minAsyncFrames, static_cast<int>(fadeTime * maxAsyncFrames));
}

} // namespace sonadrift
