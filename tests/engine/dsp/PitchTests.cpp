// The pitch shifter, heard through the whole chain.
#include "engine/Menus.h"
#include "tests/engine/dsp/Chain.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>

namespace sonadrift::test {
namespace {

TEST(Pitch, LandsOnTheNoteAsCloselyAsItsModeAllows) {
    // centsOff records where a mode lands beside the exact note: 24 semitones down is expected at
    // -2437 cents. The modes without sync or semi get wider limits for both pitch and level.
    const struct {
        PitchMode mode;
        double semitones, centsOff, withinCents, withinDb;
    } cases[] = {
        {{.sync = true}, -12, 0, 2, 1},
        {{.sync = true}, 7, 0, 2, 1},
        {{.sync = true}, 12, 0, 2, 1},
        {{.sync = true}, 24, 0, 2, 1},
        {{.sync = true}, -24, -37, 2, 1},
        {{.old = true, .sync = true}, 7, 0, 2, 1},
        {{.sync = true, .semi = true}, -12, 0, 2, 1},
        {{}, 7, 0, 10, 7},
        {{.reverse = true}, 7, 0, 10, 7},
        {{.geo = true}, 7, 0, 10, 7},
    };
    for (const auto& [mode, semitones, centsOff, withinCents, withinDb] : cases) {
        SCOPED_TRACE(testing::Message() << semitones << " semitones, " << testing::PrintToString(mode));
        Chain chain;
        chain.shifter->setPitchMode(mode);
        chain.setSemitones(semitones);
        const Signal input = sine(440, 3 * rateHz);
        const Signal output = chain.play(input);
        // The first second is left out, so that only the settled sound is measured.
        const auto steady = std::span(output).subspan(rateHz);
        EXPECT_NEAR(1200 * std::log2(measureHz(steady) / 440), 100 * semitones + centsOff, withinCents);
        EXPECT_NEAR(decibels(rms(steady) / rms(input)), 0, withinDb);
    }
}

TEST(Pitch, ReverseModesPlayARisingRampFalling) {
    for (const bool reverse : {false, true}) {
        Chain chain;
        chain.shifter->setPitchMode({.reverse = reverse, .sync = true});
        chain.controls[kTargetFadeTime] = chain.controls[kTargetOutMix] = 0;
        Signal ramp(rateHz / 2);
        std::iota(ramp.begin(), ramp.end(), 0);
        const Signal output = chain.play(ramp);
        // The inner product adds up a comparison instead of a product: each pair of neighbours
        // counts 1 if the later sample is lower. Divided by the length, that is the share of
        // falling steps, and the 5 percent leave room for the jumps in playback.
        const auto falls =
            std::inner_product(output.begin() + 1, output.end(), output.begin(), 0.0, std::plus(), std::less());
        EXPECT_NEAR(falls / static_cast<double>(output.size()), reverse ? 1 : 0, 0.05);
    }
}

TEST(Pitch, WhatIsShiftedBeyondTheBandIsRemovedUnlessAliasingIsAskedFor) {
    // An octave above 18 kHz is 36 kHz, beyond half the sample rate. With aliasing at 0 it has to
    // vanish, and at 1 it is heard folded back into the band at about half the level. The first
    // 4000 samples are skipped, as the start is not settled.
    const auto levelDb = [](double aliasing) {
        Chain chain;
        chain.shifter->setGlobalParams(aliasing, 1, 0.01);
        chain.setSemitones(12);
        const Signal input = sine(18000, rateHz / 2);
        const Signal output = chain.play(input);
        return decibels(rms(std::span(output).subspan(4000)) / rms(input));
    };
    EXPECT_LT(levelDb(0), -45);
    EXPECT_NEAR(levelDb(1), -6, 1);
}

struct Patch {
    PitchModeChoice pitch; // An entry of the mode's menu.
    double semitones;
    double fadeTime;
    EQ::Type filter;
    int order;
    double fingerprint;
};

// The row's number picks the remaining settings, so that between them the rows meet every value of each.
// Halfway the mode changes, and with it the sizes of the ring and of the search window.
Signal playPatch(const Patch& patch, int row, Chain chain) {
    chain.shifter->setPitchMode(patch.pitch.mode);
    chain.shifter->setFilterType(patch.filter, patch.order);
    chain.shifter->setDelayMode(row % Shifter::kNumDelayModes);
    // Row 7, for example, gets 7 / 2 % 2 = 1 for the second setting and 7 % 5 = 2 for the third.
    chain.shifter->setRouting(row % Shifter::kNumTopologies, row / 2 % 2, row % 5);
    chain.shifter->setGlobalParams(0.2, 0.5, 0.004);
    chain.controls = byTarget({.wetDry = 0.9,
                               .pitch = patch.semitones / 24,
                               .delay = 0.002,
                               .feedback = 0.7,
                               .freq = 0.7,
                               .q = 0.45,
                               .gain = 0.6,
                               .fadeTime = patch.fadeTime,
                               .outMix = 0.6});
    // The sines also carry some controls past their ends: the delay dips to -0.001, below the
    // shortest, and 23 semitones swing up to 1.058, more than two octaves. Only odd rows move the
    // fade time.
    chain.wobble = byTarget({.wetDry = 0.05,
                             .pitch = 0.1,
                             .delay = 0.003,
                             .feedback = 0.1,
                             .freq = 0.29,
                             .q = 0.05,
                             .gain = 0.1,
                             .fadeTime = row % 2 * 0.01,
                             .outMix = 0.2});

    Signal output;
    // The seeds 1 and 2 on the left and 3 and 4 on the right make four different noises. The chain
    // is the same for both halves, so its echoes and the phase of the sines run on across the
    // change of mode.
    for (const unsigned half : {1, 2}) {
        Signal right = noise(rateHz / 4, half + 2);
        // The left channel comes back as the result, while the right one is overwritten in place,
        // so it may be appended only after this call.
        const Signal left = chain.play(noise(rateHz / 4, half), &right);
        output.insert(output.end(), left.begin(), left.end());
        output.insert(output.end(), right.begin(), right.end());
        // Turning semi around makes the second half differ from the first in every row, whichever
        // mode the row began with.
        chain.shifter->setPitchMode({.sync = true, .semi = !patch.pitch.mode.semi});
        chain.shifter->setExtraSyncRange(true);
    }
    return output;
}

// The entry of the pitch-mode menu that shows this label.
consteval PitchModeChoice mode(std::string_view label) {
    // Being consteval, the lookup is done while compiling, and its result can stand in the
    // constexpr table below.
    return pitchModes[entryLabelled(pitchModes, label)];
}

// Projects depend on the exact sound, so a fingerprint may change only on purpose.
using enum FilterResponse;
// The position of a row matters, because playPatch derives the delay mode and the routing from it.
// A row that is moved or inserted changes the sound of those after it, and their fingerprints with
// it.
constexpr Patch patches[] = {
    {mode("Sync Fwd New"), 7, 1, lowPass, 2, -9.8483454},
    {mode("Sync Rev New"), -5, 0.3, lowPass, 4, -25.0034021},
    {mode("Sync Fwd Old"), -23, 0.1, lowPass, 8, -12.7751288},
    {mode("Sync Rev Old"), 23, 0, highPass, 2, 9.3002627},
    {mode("Async Fwd"), 19, 0, highPass, 4, -5.4276761},
    {mode("Async Rev"), 0, 0.1, highPass, 8, 13.7807322},
    {mode("Async Fwd Geo"), 12, 0.05, bandPass, 2, 2.7966210},
    {mode("Async Rev Geo"), -12, 0.02, bandPass, 4, -7.0854256},
    {mode("SemiSynch Fwd"), 3, 0, notch, 2, 0.2957176},
    {mode("SemiSynch Rev"), 5, 0.8, lowPass, 2, 8.4903523},
};

TEST(Pitch, EveryModeKeepsItsSound) {
    for (int row = 0; const Patch& patch : patches) {
        const Signal output = playPatch(patch, row++, Chain());
        // The fixed noise gives every sample a weight of its own, so a change anywhere in either
        // channel shifts the sum. The seed is part of the fingerprint: another one would make all
        // the stored numbers void.
        const Signal probe = noise(static_cast<int>(output.size()), 99);
        EXPECT_NEAR(std::inner_product(output.begin(), output.end(), probe.begin(), 0.0), patch.fingerprint, 1e-6)
            << patch.pitch.label;
    }
}

// With blocks of one frame nothing is computed ahead.
TEST(Pitch, NeitherBlockSizeNorProcessorChangesABit) {
    // The two chains differ in both ways at once, one frame against 256 and baseline against
    // fastest kernels, and their outputs are compared for exact equality. The control curves are
    // the same for both, since Chain computes them from the count of frames played, not from the
    // position in a block.
    for (int row = 0; const Patch& patch : patches) {
        Chain plain(baselineKernels());
        plain.blockFrames = 1;
        EXPECT_TRUE(playPatch(patch, row, std::move(plain)) == playPatch(patch, row, Chain())) << patch.pitch.label;
        ++row;
    }
}

} // namespace
} // namespace sonadrift::test
