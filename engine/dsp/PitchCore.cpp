#include "engine/dsp/PitchCore.h"

#include <numbers>

namespace sonadrift {
namespace {

double geoWeight(double linearWeight) {
    return 1 - std::cos(linearWeight * std::numbers::pi / 2);
}

} // namespace

PitchCore::PitchCore(const Kernels& kernels) : pitchRing(longRingFrames), search(kernels) {}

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

Frame PitchCore::pitchStep(Frame input, int fadeFrames, double ratio) noexcept {
    if (flags.sync)
        search.track(input[kLeft] + input[kRight]);
    pitchRing[writeIndex & ringMask] = input;
    writeIndex = (writeIndex + 1) & ringMask;

    resamplePhase += ratio;
    const int dueFrames = static_cast<int>(resamplePhase);
    resamplePhase -= dueFrames;

    if (flags.reverse)
        readHeadsReverse(fadeFrames, dueFrames);
    else if (flags.geo)
        readHeadsGeo(fadeFrames, dueFrames);
    else
        readHeads(fadeFrames, dueFrames);
    return resampler.read(resamplePhase, ratio, aliasing);
}

void PitchCore::readHeads(int fadeFrames, int dueFrames) noexcept {
    ++headA.count;
    ++headB.count;
    if (const auto [next, from, distance, skipsAhead] = spliceIfDue(fadeFrames); next) {
        next->position = (skipsAhead ? from + distance : from - distance) & ringMask;
        next->count = (writeIndex - next->position) & ringMask;
    }
    for (int i = 0; i < dueFrames; ++i)
        playFrame(headA.position, headB.position);
}

void PitchCore::readHeadsGeo(int fadeFrames, int dueFrames) noexcept {
    startGrainIfDue(fadeFrames);
    for (int i = 0; i < dueFrames; ++i)
        playFrame(headA.position, headB.position);
}

void PitchCore::readHeadsReverse(int fadeFrames, int dueFrames) noexcept {
    startGrainIfDue(fadeFrames);
    for (int i = 0; i < dueFrames; ++i)
        playFrame(headA.base + headA.count, headB.base + headB.count);
}

void PitchCore::startGrainIfDue(int fadeFrames) noexcept {
    if (const auto [next, from, distance, skipsAhead] = spliceIfDue(fadeFrames); next) {
        next->base = next->position = (skipsAhead ? from + distance : writeIndex - distance) & ringMask;
        next->count = distance;
    }
}

// Starts the crossfade when the head that plays alone has fallen too far behind or has only a fade's length left.
PitchCore::Splice PitchCore::spliceIfDue(int fadeFrames) noexcept {
    const bool towardsB = xfade == 0;
    if (!towardsB && xfade != 1)
        return {};
    const Head& playing = towardsB ? headA : headB;
    if (playing.count > fadeFrames && playing.count < maxLag)
        return {};

    xfadeStep = (towardsB ? 1.0 : -1.0) / std::max(fadeFrames, 1);
    return {.next = towardsB ? &headB : &headA,
            .from = playing.position,
            .distance = flags.sync ? search.findSplice() : 2 * fadeFrames,
            .skipsAhead = playing.count >= maxLag};
}

void PitchCore::playFrame(int positionA, int positionB) noexcept {
    xfade = confine(xfade + xfadeStep, 0, 1);
    const double weightA = flags.geo ? geoWeight(1 - xfade) : 1 - xfade;
    const double weightB = flags.geo ? geoWeight(xfade) : xfade;
    resampler.push(weightA * pitchRing[positionA & ringMask] + weightB * pitchRing[positionB & ringMask]);
    for (Head* head : {&headA, &headB}) {
        --head->count;
        head->position = (head->position + 1) & ringMask;
    }
}

} // namespace sonadrift
