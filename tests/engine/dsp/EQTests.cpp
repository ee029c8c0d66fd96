/*
 * Checks an equalizer by the sound it makes and by the magnitude and phase it reports. The setters
 * alone change nothing: a forced update starts a glide to the new design, and samples have to be
 * processed for the glide to advance. So makeEQ sets everything, then lets finishGlide run the
 * glide to its end, and the tests start from a settled filter. Gains are then measured from an
 * impulse response, while the tests of glides, tails and bad input feed signals of their own and
 * look at the output.
 */
#include "engine/dsp/EQ.h"
#include "tests/engine/dsp/Signals.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

using enum FilterResponse;

struct Design {
    EQ::Type type;
    int order;
    float freqHz;
    float q;
    float gainDb = 0;
};

// Works on the caller's filter, so its states and its glide carry on from one call to the next.
Signal play(EQ& eq, Signal signal) {
    for (double& sample : signal)
        sample = eq.process(sample);
    return signal;
}

// Silence drives the glide here, one sample longer than it lasts. Whatever is played afterwards
// meets the final design.
void finishGlide(EQ& eq) {
    eq.update(true);
    play(eq, Signal(EQ::glideSamples + 1));
}

EQ makeEQ(const Design& design, float sampleRateHz = rateHz) {
    EQ eq;
    eq.setSampleRate(sampleRateHz);
    eq.setBypass(false);
    eq.setType(design.type);
    eq.setOrder(design.order);
    eq.setFreq(design.freqHz);
    eq.setQ(design.q);
    eq.setGain(design.gainDb);
    finishGlide(eq);
    return eq;
}

// The filter is taken by value, so the impulse leaves the caller's one untouched. The spectrum of
// an impulse response is the gain itself, provided that the filter runs at rateHz and its response
// dies away within 8192 samples.
double measureDb(EQ eq, double hz) {
    return decibels(std::abs(spectrumAt(play(eq, impulse(8192)), radiansPerSample(hz))));
}

TEST(EQ, HasTheTextbookGainAtItsLandmarks) {
    // At its corner a second-order section has a gain of its Q, and higher orders chain such
    // sections: order 8 with a Q of 2 gives 4 * 6.02 = 24.08 dB. Order 3 adds a first-order
    // section, which brings -3.01 dB whatever the Q.
    const struct {
        Design design;
        float atHz;
        double gainDb;
    } cases[] = {
        {{lowPass, 2, 1000, 0.1F}, 0, 0},
        {{lowPass, 2, 1000, 0.7071F}, 1000, -3.01},
        {{lowPass, 2, 1000, 0.71F}, 1000, -2.97},
        {{lowPass, 8, 1000, 2}, 1000, 24.08},
        {{lowPass, 4, 1000, 1, 6}, 0, 6},
        {{lowPass, 1, 1000, 1}, 1000, -3.01},
        {{lowPass, 3, 1000, 1}, 1000, -3.01},
        {{highPass, 4, 1000, 2}, 1000, 12.04},
        {{highPass, 4, 200, 1, -6}, 24000, -6},
        {{highPass, 1, 1000, 1}, 24000, -0.55},
        {{bandPass, 4, 15000, 5}, 15000, 0},
        {{bandPass, 2, 1000, 1, 6}, 1000, 6},
        {{notch, 2, 1000, 1}, 0, 0},
        {{peaking, 2, 18000, 2, 9}, 18000, 9},
        {{peaking, 2, 18000, 2, -9}, 0, 0},
        {{lowShelf, 2, 500, 1, -12}, 0, -12},
        {{highShelf, 2, 500, 1, 12}, 24000, 12},
        {{allPass, 2, 1000, 1}, 700, 0},
        {{none, 2, 1000, 1}, 5000, 0},
    };
    // The gain that is heard and the gain that getMagnitude reports must both match the table.
    for (int row = 0; const auto& [design, atHz, gainDb] : cases) {
        SCOPED_TRACE(row++);
        const EQ eq = makeEQ(design);
        EXPECT_NEAR(measureDb(eq, atHz), gainDb, 0.05);
        EXPECT_NEAR(decibels(eq.getMagnitude(atHz)), gainDb, 0.05);
    }
    // A notch has no finite gain in decibels at its centre, so there is only an upper bound.
    EXPECT_LT(measureDb(makeEQ({notch, 2, 15000, 1}), 15000), -100);
}

TEST(EQ, FollowsItsAnalogPrototype) {
    const struct {
        Design design;
        double withinDb;
    } cases[] = {
        {{lowPass, 2, 3000, 0.3F}, 1},      {{lowPass, 2, 10000, 4}, 1},      {{highPass, 2, 3000, 4}, 0.5},
        {{notch, 2, 2500, 2}, 0.5},         {{peaking, 2, 9000, 1, 12}, 1.5}, {{lowShelf, 2, 2000, 1, 9}, 0.5},
        {{highShelf, 2, 2000, 1, -9}, 0.5},
    };
    for (int row = 0; const auto& [design, withinDb] : cases) {
        SCOPED_TRACE(row++);
        const EQ eq = makeEQ(design);
        for (const float hz : {100.0F, 1000.0F, 4000.0F, 10000.0F, 16000.0F})
            EXPECT_NEAR(measureDb(eq, hz), decibels(eq.getAnalogMagnitude(hz, false)), withinDb) << hz << " Hz";
        // Half the sample rate has a tighter limit of its own. A plain bilinear transform would
        // pull a low pass down to nothing there.
        EXPECT_NEAR(measureDb(eq, rateHz / 2.0), decibels(eq.getAnalogMagnitude(rateHz / 2.0F, false)), 0.15);
    }
}

TEST(EQ, AnswersForItsPrototypeUnlessBypassed) {
    EQ eq = makeEQ({lowPass, 2, 1000, 2});
    // A second-order low pass turns the phase by a quarter of a circle at its corner. For 0 Hz the
    // reported magnitude is 0, not the gain of 1 that a low pass has there.
    EXPECT_NEAR(eq.getAnalogPhase(1000), -std::numbers::pi / 2, 1e-5);
    EXPECT_EQ(eq.getAnalogMagnitude(0, false), 0);
    eq.setBypass(true);
    // With false a bypassed filter answers 1, and with true it answers for its design, here with
    // its Q of 2.
    EXPECT_NEAR(eq.getAnalogMagnitude(1000, false), 1, 1e-9);
    EXPECT_NEAR(eq.getAnalogMagnitude(1000, true), 2, 1e-5);
}

TEST(EQ, AHighPassLosesItsResonanceAboveSeventeenKilohertz) {
    // At this high sample rate the corner lies far below half the rate. measureDb would not do, as
    // it counts in rateHz.
    const auto qAt = [](float hz) { return makeEQ({highPass, 2, hz, 10}, 768000).getMagnitude(hz); };
    // What the Q has above 0.707 shrinks with the cube of the distance to 22050 Hz: at 18000 Hz
    // that leaves 0.707 + 9.293 * 0.516, about 5.5.
    EXPECT_NEAR(qAt(17000), 10, 0.05);
    EXPECT_NEAR(qAt(18000), 0.707 + 9.293 * std::pow(4050.0 / 5050, 3), 0.05);
}

TEST(EQ, StaysStableAtLowSampleRates) {
    for (const EQ::Type type : {lowPass, highPass, bandPass, notch}) {
        for (const float sampleRateHz : {8000.0F, 22050.0F, 32000.0F}) {
            // Many of these corners lie above half the sample rate, at 8000 Hz all three. An
            // unstable filter would grow without end over the 20000 samples.
            for (const float freqHz : {5000.0F, 16000.0F, 22000.0F}) {
                EQ eq = makeEQ({type, 2, freqHz, 1}, sampleRateHz);
                EXPECT_LT(rms(play(eq, noise(20000))), 1)
                    << "type " << static_cast<int>(type) << ", " << freqHz << " Hz at " << sampleRateHz;
            }
        }
    }
}

TEST(EQ, ChangesOnlyOnAForcedUpdateAndThenGlides) {
    EQ eq = makeEQ({lowPass, 2, 5000, 1});
    // A constant input of 1 makes the output the gain at 0 Hz, so 20 dB reads as 10.
    const auto gainAfter = [&eq](int samples) { return play(eq, Signal(samples, 1)).back(); };
    eq.setGain(20);
    eq.update(false);
    EXPECT_NEAR(gainAfter(2000), 1, 1e-9);

    eq.update(true);
    // 5.5 is midway between 1 and 10, so half of the glide is over. If the second update started
    // it over, 600 more samples would not reach 10.
    EXPECT_NEAR(gainAfter(500), 5.5, 0.05);
    eq.update(true); // Nothing has changed, so the glide does not start over.
    EXPECT_NEAR(gainAfter(600), 10, 1e-6);
}

TEST(EQ, BypassedOrFlatItGlidesToNoEffectAndBack) {
    const Signal input = noise(100);
    for (const bool byBypass : {true, false}) {
        EQ eq = makeEQ({lowShelf, 2, 1000, 1, 6});
        eq.setBypass(byBypass);
        // 0.005 dB counts as flat, while a bypassed filter keeps its 6 dB and is not flat.
        eq.setGain(byBypass ? 6 : 0.005F);
        eq.update(true);
        EXPECT_EQ(eq.getFlat(), !byBypass);
        // The glide has only begun, so the filter is still heard. Once it is over, the output
        // equals the input bit for bit.
        EXPECT_NE(play(eq, input), input);
        finishGlide(eq);
        EXPECT_EQ(play(eq, input), input);

        eq.setBypass(false);
        eq.setGain(6);
        finishGlide(eq);
        EXPECT_NEAR(decibels(eq.getMagnitude(0)), 6, 1e-6);
    }
}

// A section's states are numbers so small that they are 0 to it, whether they come from its own past or from its
// input. Else a tail that has died away would go round among the subnormal numbers for ever, and each of its
// samples would cost the processor a hundred times more.
TEST(EQ, ItsTailEndsInZeroNotInSubnormals) {
    // The smallest normal double is 2 to the power of -1022, so this one is subnormal but not 0.
    constexpr double subnormal = 0x1p-1040;
    const struct {
        const char* input;
        Design design;
        Signal signal;
        int silentAfter;
    } cases[] = {
        {"noise", {lowPass, 2, 1000, 0.7071F}, noise(1000), rateHz / 4},
        {"noise", {highPass, 4, 5000, 3}, noise(1000), rateHz / 4},
        {"subnormal samples", {lowPass, 2, 1000, 1}, Signal(100, subnormal), 0},
        {"subnormal samples", {highPass, 4, 1000, 1}, Signal(100, -subnormal), 0},
    };
    for (const auto& [input, design, signal, silentAfter] : cases) {
        EQ eq = makeEQ(design);
        play(eq, signal);
        const Signal tail = play(eq, Signal(rateHz));
        EXPECT_LE(lengthUntilSilent(tail), silentAfter)
            << "after " << input << ", an order " << design.order << " filter's tail goes on with "
            << std::ranges::count_if(tail, isSubnormal) << " subnormal samples";
    }
}

TEST(EQ, OutlivesABadSampleAndADesignWithoutASolution) {
    EQ eq = makeEQ({lowPass, 2, 1000, 1});
    // A NaN that stayed in the states would turn every later output into NaN, and the measurement
    // at the end would fail.
    EXPECT_EQ(eq.process(std::nan("")), 0);
    eq.setQ(0);
    // The glide has to run here, so that the design with a Q of 0 really reaches the filter before
    // a good one replaces it.
    finishGlide(eq);
    eq.setQ(2);
    finishGlide(eq);
    EXPECT_NEAR(measureDb(eq, 1000), 6.02, 0.05);
}

} // namespace
} // namespace sonadrift::test
