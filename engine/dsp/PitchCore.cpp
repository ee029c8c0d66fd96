#include "engine/dsp/PitchCore.h"

namespace sonadrift {

PitchCore::PitchCore(const Kernels& kernels) : pitchRing(longRingFrames), resampler(kernels), search(kernels) {}

void PitchCore::reset() noexcept {
    std::ranges::fill(pitchRing, Frame{});
    writeIndex = 0;
    headA = headB = {};
    xfade = xfadeStep = resamplePhase = 0;
    resampler.reset();
    search.reset();
    search.configure(flags.old, extraSyncRange, writeIndex);
}

void PitchCore::setMode(PitchFlags newFlags, bool extraRange) noexcept {
    if (newFlags == flags && extraRange == extraSyncRange)
        return;
    flags = newFlags;
    extraSyncRange = extraRange;
    const int ringSize = flags.sync && !flags.semi ? shortRingFrames : longRingFrames;
    ringMask = ringSize - 1;
    maxLag = 3 * ringSize / 4;
    search.configure(flags.old, extraSyncRange, writeIndex);
}

void PitchCore::beginBlock(std::span<const double> pitchCurve, std::span<const double> fadeTimeCurve) noexcept {
    pitches = pitchCurve;
    fadeTimes = fadeTimeCurve;
}

// Only the first sample of a run has its input. So a run ends before a splice, which needs the input up to its
// moment, and before a head could reach a frame that is still to come.
[[gnu::flatten]] void PitchCore::renderRun() noexcept {
    const int longest = std::min(static_cast<int>(pitches.size()), Resampler::maxRunSamples);
    if (const int fadeFrames = fadeFramesFor(fadeTimes[0]); spliceIsDue(fadeFrames))
        splice(fadeFrames);

    int framesLeft = framesInHand();
    int length = 0;
    do {
        setPitch(pitches[length]);
        framesLeft -= readHeads();
        resampler.request(resamplePhase);
    } while (++length < longest && framesLeft >= Resampler::maxFramesPerSample &&
             !spliceIsDue(fadeFramesFor(fadeTimes[length])));

    pitches = pitches.subspan(length);
    fadeTimes = fadeTimes.subspan(length);
    run = resampler.finishRun();
}

void PitchCore::setPitch(double newPitch) noexcept {
    if (newPitch == pitch)
        return;
    pitch = newPitch;
    ratio = std::exp2(2 * confine(pitch, -1, 1));
    resampler.setRatio(ratio);
}

int PitchCore::fadeFramesFor(double fadeTime) const noexcept {
    fadeTime = confine(fadeTime, 0, 1);
    return flags.sync ? static_cast<int>(fadeTime * maxSyncFadeFrames)
                      : std::max(minAsyncFadeFrames, static_cast<int>(fadeTime * maxAsyncFadeFrames));
}

// A head that plays alone hands over when it has fallen too far behind, or has only a fade's length left.
bool PitchCore::spliceIsDue(int fadeFrames) const noexcept {
    if (xfade > 0 && xfade < 1)
        return false;
    const int count = (xfade == 0 ? headA : headB).count + lagPerSample();
    return count >= maxLag || count <= fadeFrames;
}

void PitchCore::splice(int fadeFrames) noexcept {
    const bool towardsB = xfade == 0;
    const Head& playing = towardsB ? headA : headB;
    Head& next = towardsB ? headB : headA;
    xfadeStep = (towardsB ? 1.0 : -1.0) / std::max(fadeFrames, 1);

    const int distance = flags.sync ? search.findSplice() : 2 * fadeFrames;
    if (playing.count + lagPerSample() >= maxLag)
        next.position = (playing.position + distance) & ringMask;
    else
        next.position = ((playsGrains() ? writeIndex : playing.position) - distance) & ringMask;

    if (playsGrains()) {
        next.base = next.position;
        next.count = distance;
    } else {
        next.count = ((writeIndex - next.position) & ringMask) - lagPerSample();
    }
}

// Plays the frames that one sample is worth, and returns their number.
int PitchCore::readHeads() noexcept {
    resamplePhase += ratio;
    const int frames = static_cast<int>(resamplePhase);
    resamplePhase -= frames;

    for (int i = 0; i < frames; ++i) {
        xfade = confine(xfade + xfadeStep, 0, 1);
        const auto [weightA, weightB] =
            flags.geo ? geoCrossfade.at(xfade, xfadeStep > 0) : CrossfadeWeights{1 - xfade, xfade};
        resampler.push(weightA * pitchRing[readPosition(headA)] + weightB * pitchRing[readPosition(headB)]);
        for (Head* head : {&headA, &headB}) {
            --head->count;
            head->position = (head->position + 1) & ringMask;
        }
    }
    headA.count += lagPerSample();
    headB.count += lagPerSample();
    return frames;
}

int PitchCore::readPosition(const Head& head) const noexcept {
    return (flags.reverse ? head.base + head.count : head.position) & ringMask;
}

// How many frames the heads can play that no input during a run would change. A head that has faded out is not heard.
int PitchCore::framesInHand() const noexcept {
    const auto inHand = [this](const Head& head) {
        const int lag = (writeIndex - readPosition(head)) & ringMask;
        const int beforeOverwritten = ringMask - lag - Resampler::maxRunSamples;
        if (lag == 0 || beforeOverwritten < 0)
            return 0;
        return flags.reverse ? beforeOverwritten : lag;
    };
    if (xfade == 0 && xfadeStep <= 0)
        return inHand(headA);
    if (xfade == 1 && xfadeStep >= 0)
        return inHand(headB);
    return std::min(inHand(headA), inHand(headB));
}

} // namespace sonadrift
