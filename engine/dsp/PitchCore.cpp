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
    search.configure(mode.old, extraSyncRange, writeIndex);
}

void PitchCore::setMode(PitchMode newMode, bool extraRange) noexcept {
    if (newMode == mode && extraRange == extraSyncRange)
        return;
    mode = newMode;
    extraSyncRange = extraRange;
    const int ringSize = mode.sync && !mode.semi ? shortRingFrames : longRingFrames;
    ringMask = ringSize - 1;
    maxLag = 3 * ringSize / 4;
    search.configure(mode.old, extraSyncRange, writeIndex);
}

void PitchCore::beginBlock(std::span<const double> pitchCurve, std::span<const double> fadeTimeCurve) noexcept {
    pitches = pitchCurve;
    fadeTimes = fadeTimeCurve;
}

void PitchCore::renderRun() noexcept {
    spliceIfDue(fadeFramesFor(fadeTimes.front()));
    const auto plan = planRun();
    readHeads(resampler.runFrames(plan.back().framesPlayed));
    for (Head* head : {&headA, &headB})
        head->count += static_cast<int>(plan.size()) * lagPerSample();

    run = resampler.render(plan);
    pitches = pitches.subspan(plan.size());
    fadeTimes = fadeTimes.subspan(plan.size());
}

// Only the first sample of a run has its input. So a run ends before a splice could be due, which needs the input up
// to its moment, and before a head could reach a frame that is still to come.
std::span<const Resampler::Request> PitchCore::planRun() noexcept {
    const Head* solo = soloHead();
    const int frameLimit =
        solo ? framesInHand(*solo) : std::min({framesInHand(headA), framesInHand(headB), framesLeftOfFade()});
    const int sampleLimit = std::min(static_cast<int>(pitches.size()), Resampler::maxRunSamples);

    double phase = resamplePhase;
    int frames = 0;
    int samples = 0;
    for (; samples < sampleLimit; ++samples) {
        setPitch(pitches[samples]);
        const int dueFrames = static_cast<int>(phase + ratio);
        const bool mustSplice = solo && isOutOfRoom(solo->count + (samples + 1) * lagPerSample() - frames,
                                                    fadeFramesFor(fadeTimes[samples]));
        if (samples > 0 && (mustSplice || frames + dueFrames >= frameLimit))
            break;
        phase = phase + ratio - dueFrames;
        frames += dueFrames;
        requests[samples] = {frames, phase, kernelScale};
    }
    resamplePhase = phase;
    return std::span(requests).first(samples);
}

void PitchCore::setPitch(double newPitch) noexcept {
    if (newPitch == pitch)
        return;
    pitch = newPitch;
    ratio = std::exp2(2 * confine(pitch, -1, 1));
    kernelScale = ratio > 1 ? 1 / ratio : ratio;
}

int PitchCore::fadeFramesFor(double fadeTime) const noexcept {
    fadeTime = confine(fadeTime, 0, 1);
    return mode.sync ? static_cast<int>(fadeTime * maxSyncFadeFrames)
                     : std::max(minAsyncFadeFrames, static_cast<int>(fadeTime * maxAsyncFadeFrames));
}

// A head that is heard alone hands over when it has fallen too far behind, or has only a fade's length left.
void PitchCore::spliceIfDue(int fadeFrames) noexcept {
    if (xfade > 0 && xfade < 1)
        return;
    const bool towardsB = xfade == 0;
    const Head& playing = towardsB ? headA : headB;
    const int count = playing.count + lagPerSample();
    if (!isOutOfRoom(count, fadeFrames))
        return;

    xfadeStep = (towardsB ? 1.0 : -1.0) / std::max(fadeFrames, 1);
    const int distance = mode.sync ? search.findSplice() : 2 * fadeFrames;
    Head& next = towardsB ? headB : headA;
    if (count >= maxLag)
        next.position = (playing.position + distance) & ringMask;
    else
        next.position = ((playsGrains() ? writeIndex : playing.position) - distance) & ringMask;

    if (playsGrains()) {
        next.base = next.position;
        next.count = distance;
    } else {
        // The run adds this sample's input frame to the count.
        next.count = ((writeIndex - next.position) & ringMask) - lagPerSample();
    }
}

void PitchCore::readHeads(std::span<Frame> frames) noexcept {
    if (frames.empty())
        return;
    const int direction = mode.reverse ? -1 : 1;
    int positionA = readPosition(headA);
    int positionB = readPosition(headB);
    double fade = xfade;
    for (Frame& frame : frames) {
        fade = confine(fade + xfadeStep, 0, 1);
        const auto [weightA, weightB] =
            mode.geo ? geoCrossfade.at(fade, xfadeStep > 0) : CrossfadeWeights{1 - fade, fade};
        frame = weightA * pitchRing[positionA & ringMask] + weightB * pitchRing[positionB & ringMask];
        positionA += direction;
        positionB += direction;
    }
    xfade = fade;

    const int played = static_cast<int>(frames.size());
    for (Head* head : {&headA, &headB}) {
        head->count -= played;
        head->position = (head->position + played) & ringMask;
    }
}

// Null from the start of a crossfade to its end.
const PitchCore::Head* PitchCore::soloHead() const noexcept {
    if (xfade == 0 && xfadeStep <= 0)
        return &headA;
    return xfade == 1 && xfadeStep >= 0 ? &headB : nullptr;
}

// How many frames the head can play that no input during a run would change.
int PitchCore::framesInHand(const Head& head) const noexcept {
    const int lag = (writeIndex - readPosition(head)) & ringMask;
    const int beyondReach = ringMask - lag - Resampler::maxRunSamples;
    if (lag == 0 || beyondReach < 0)
        return 0;
    return mode.reverse ? beyondReach : lag;
}

// Errs on the low side. Until a fade has moved off its end, the splice that started it is due again.
int PitchCore::framesLeftOfFade() const noexcept {
    if (xfade == 0 || xfade == 1)
        return 0;
    return static_cast<int>((xfadeStep > 0 ? 1 - xfade : -xfade) / xfadeStep);
}

} // namespace sonadrift
