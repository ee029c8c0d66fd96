// The chain around the pitch shifter: timing, routing, mixing, and what becomes of wild numbers.
#include "tests/engine/dsp/Chain.h"

#include <gtest/gtest.h>

#include <limits>

namespace sonadrift::test {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr int echoSamples = 2000;

// NaN fails this too, since each comparison with it is false; infinities fail by size, and an
// empty signal passes.
bool fitsAFloat(const Signal& signal) {
    return std::ranges::all_of(signal, [](double x) { return std::abs(x) <= std::numeric_limits<float>::max(); });
}

// A pass through this filter leaves a 200 Hz tone at about a half.
Chain makeEchoChain(int topology, bool mixesToFilter, int gainPoint) {
    Chain chain;
    chain.shifter->setGlobalParams(0, 0, 0.01);
    chain.shifter->setFilterType(EQ::Type::lowPass, 2);
    chain.shifter->setRouting(topology, mixesToFilter, gainPoint);
    // The control c stands for 20 * 1100^c Hz, so this logarithm is its inverse: 200 Hz needs ln
    // 10 / ln 1100, about 0.329. The line below undoes 0.1 * 100^c in the same way, and a Q of 0.5
    // needs about 0.349.
    chain.controls[kTargetFreq] = std::log(200.0 / 20) / std::log(1100.0);
    chain.controls[kTargetQ] = std::log(0.5 / 0.1) / std::log(100.0);
    chain.setDelaySamples(echoSamples);
    return chain;
}

// The level at 200 Hz of what an impulse gives at once, and after one and two trips through the delay.
void expectRepeats(Chain& chain, const std::array<double, 3>& levels) {
    // Each trip costs the delay that was set plus the latency, so echoes lie this far apart and
    // not echoSamples apart.
    constexpr int tripSamples = echoSamples + latencySamples;
    chain.settle();
    const Signal output = chain.play(impulse(3 * tripSamples));
    for (int trip = 0; trip < 3; ++trip) {
        // The later windows open 100 samples before the trip's nominal start, so that what arrives
        // slightly early is counted too. The first cannot reach back before sample 0, and it
        // closes before a whole trip has passed, so no echo falls into it.
        const auto repeat = std::span(output).subspan(trip * tripSamples - (trip > 0 ? 100 : 0), echoSamples);
        // A unit impulse has magnitude 1 at every frequency, so the magnitude measured here is
        // directly the gain of the path at 200 Hz.
        EXPECT_NEAR(std::abs(spectrumAt(repeat, radiansPerSample(200))), levels[trip], 0.005) << "trip " << trip;
    }
}

TEST(Shifter, AtTheDefaultsAnImpulseComesOnceJustAfterTheLatency) {
    for (const int delayMode : {Shifter::kBit, Shifter::kCrunchy}) {
        Chain chain;
        chain.shifter->setDelayMode(delayMode);
        chain.settle();
        const Signal output = chain.play(impulse(2 * rateHz));
        EXPECT_EQ(peakIndex(output), latencySamples + 1);
        // The impulse has long passed after half a second, so whatever sounds in the remaining
        // second and a half is a second arrival of it.
        EXPECT_LT(rms(std::span(output).subspan(rateHz / 2)), 1e-12) << "the oldest sample of the line is heard";
    }
}

TEST(Shifter, TheDrySignalIsTheInputOneLatencyEarlierWhateverTheMode) {
    Chain chain;
    chain.controls[kTargetWetDry] = 0;
    // The gain is away from unity here (0.25 means a half in the gain test below), so equality
    // also shows that the dry path does not pass through it.
    chain.controls[kTargetGain] = 1;
    chain.shifter->setRouting(0, 0, Shifter::kGainAtInput);
    const Signal input = noise(5000);
    Signal expected(input.size());
    // Rotating puts the last latencySamples of the input in front. That is what a repeated play
    // gives: the end of the previous round comes out first, then the input from its start.
    std::ranges::rotate_copy(input, input.end() - latencySamples, expected.begin());

    // This round only fills the latency with the end of the input. Without it the first comparison
    // would meet the silence of a new chain instead.
    chain.play(input);
    // The rounds follow each other without a pause, so a mode change that dropped, repeated or
    // faded even one dry sample would break the exact equality.
    for (const bool sync : {false, true, false, true}) {
        chain.shifter->setPitchMode({.sync = sync});
        EXPECT_TRUE(chain.play(input) == expected);
    }
}

TEST(Shifter, TheTopologyDecidesWhatIsFilteredAndHowOften) {
    // With the filter halving 200 Hz and the feedback at 80 %, the levels tell where the filter
    // sits. Outside the loop a repeat is 0.8 of the one before (1, 0.8). Inside it is 0.8 * 0.5 =
    // 0.4 of it (1, 0.4). The last row has the levels of kFilterAfterDelay with the same mix.
    const struct {
        int topology;
        bool mixesToFilter;
        std::array<double, 3> levels;
    } cases[] = {
        {Shifter::kFilterAfterLoop, false, {0, 1, 0.8}},     {Shifter::kFilterAfterLoop, true, {0, 0.5, 0.4}},
        {Shifter::kFilterAfterDelay, false, {0, 1, 0.4}},    {Shifter::kFilterAfterDelay, true, {0, 0.5, 0.2}},
        {Shifter::kFilterBeforeDelay, false, {0, 0.5, 0.2}}, {Shifter::kFilterBeforeDelay, true, {0.5, 0.2, 0.08}},
        {Shifter::kFilterBesideLoop, false, {0, 1, 0.8}},    {Shifter::kFilterBesideLoop, true, {0.5, 0.4, 0.32}},
        {Shifter::kNumTopologies, true, {0, 0.5, 0.2}}, // Unknown, so the default stays.
    };
    for (const auto& [topology, mixesToFilter, levels] : cases) {
        SCOPED_TRACE(testing::Message() << "topology " << topology << ", mixing to the filter " << mixesToFilter);
        Chain chain = makeEchoChain(topology, mixesToFilter, Shifter::kGainAtMix);
        // The control runs from -100 % to +100 %, so 0.9 is 200 * 0.9 - 100 = 80 %.
        chain.controls[kTargetFeedback] = 0.9;
        expectRepeats(chain, levels);
    }
}

TEST(Shifter, TheGainPointDecidesWhichRepeatsAreScaled) {
    // The gain is a half and the feedback whole, so the ratio between repeats shows whether the
    // gain is in the loop: 0.5, 0.25, 0.125 is scaled on each trip, 0.5, 0.5, 0.5 only once. In
    // the kFilterBeforeDelay row filter and gain make 0.25 at once, but then each trip only
    // halves, so that gain lies outside the loop. An unknown gain point scales nothing.
    const struct {
        int topology, gainPoint;
        double outMix;
        std::array<double, 3> levels;
    } cases[] = {
        {Shifter::kFilterAfterLoop, Shifter::kGainAtInput, 0, {0.5, 0.5, 0.5}},
        {Shifter::kFilterAfterLoop, Shifter::kGainAtShifter, 0, {0.5, 0.25, 0.125}},
        {Shifter::kFilterAfterLoop, Shifter::kGainAtDelay, 0, {1, 0.5, 0.25}},
        {Shifter::kFilterAfterDelay, Shifter::kGainAtFilter, 0, {1, 0.25, 0.0625}},
        {Shifter::kFilterBeforeDelay, Shifter::kGainAtFilter, 1, {0.25, 0.125, 0.0625}},
        {Shifter::kFilterAfterLoop, Shifter::kGainAtMix, 0, {0.5, 0.5, 0.5}},
        {Shifter::kFilterAfterLoop, Shifter::kGainAtMix + 1, 0, {1, 1, 1}},
    };
    for (const auto& [topology, gainPoint, outMix, levels] : cases) {
        SCOPED_TRACE(testing::Message() << "topology " << topology << ", gain point " << gainPoint);
        Chain chain = makeEchoChain(topology, true, gainPoint);
        chain.controls[kTargetFeedback] = 1;
        chain.controls[kTargetGain] = 0.25;
        chain.controls[kTargetOutMix] = outMix;
        expectRepeats(chain, levels);
    }
}

// What returns through the feedback passes the soft clipper x / (|x| d + 1) for the amount d of "Distortion", and a
// feedback of +100 % or -100 % passes that on whole or turned over. Either way each trip adds d to the size of the
// echo's reciprocal: after n trips an echo A is 1 / (1 / |A| + n d) in size, and under -100 % its sign turns each time.
TEST(Shifter, DistortionSoftensEachRepeatByTheClippersFormula) {
    // Traced for d = 0.5 and an input of 2: the first echo is 2, the next 2 / (2 * 0.5 + 1) = 1,
    // the third 1 / (1 * 0.5 + 1) = 2/3. Feedback 0 means -100 %, which gives 2, -1, 2/3.
    const struct {
        double distortion, feedback;
        std::array<double, 3> repeats; // The first comes back untouched; the clipper shapes the two after it.
    } cases[] = {
        {0, 1, {3, 3, 3}},          {1, 1, {1, 1.0 / 2, 1.0 / 3}}, {0.5, 1, {2, 1, 2.0 / 3}},
        {0.5, 0, {2, -1, 2.0 / 3}}, {0.25, 1, {-4, -2, -4.0 / 3}},
    };
    for (const auto& [distortion, feedback, repeats] : cases) {
        Chain chain;
        chain.shifter->setGlobalParams(0, distortion, 0.01);
        chain.shifter->setDelayMode(Shifter::kCrunchy); // At a whole number of samples it reads them as they are.
        chain.shifter->setRouting(Shifter::kFilterAfterLoop, 0, Shifter::kGainAtMix);
        chain.controls[kTargetFeedback] = feedback;
        chain.setDelaySamples(echoSamples);
        chain.settle();
        // Four trips long, so that the third echo, at three trips, still lies inside the output.
        Signal input(4 * (echoSamples + latencySamples));
        input[0] = repeats[0];
        const Signal output = chain.play(input);
        double sent = input[0];
        for (int trip = 1; trip <= 3; ++trip) {
            const double heard = output[trip * (echoSamples + latencySamples)];
            EXPECT_NEAR(heard, repeats[trip - 1], 1e-9)
                << "Distortion " << 100 * distortion << " %, feedback " << 200 * feedback - 100 << " %, trip " << trip
                << ": what went out at " << sent << " came back at " << heard
                << ", where the soft clipper's formula for this trip gives " << repeats[trip - 1];
            // Only the failure message uses this. Each echo is held to the table, so an error in
            // one trip does not move the target of the next.
            sent = heard;
        }
    }
}

TEST(Shifter, MonoBlocksLeaveTheRightChannelWithASilentHistory) {
    Chain chain;
    chain.setDelaySamples(echoSamples);
    Signal right = noise(rateHz / 4);
    chain.play(right, &right);
    // Played without a right channel. The right delay line has to take in silence meanwhile,
    // neither keeping the noise from the stereo block nor copying the left.
    chain.play(noise(rateHz / 4));

    // The buffer holds the output of the first stereo block, so it must be cleared before it can
    // serve as silent input.
    right.assign(rateHz / 4, 0);
    chain.play(noise(rateHz / 4), &right);
    // The window opens 1000 samples in, while the 2000 samples of delay still reach back into the
    // mono block, so anything written to the right line then would be heard here.
    EXPECT_LT(rms(std::span(right).subspan(echoSamples / 2)), 1e-5);
}

TEST(Shifter, AResetSilencesEverythingEvenWithADelayLeftFromAHigherRate) {
    for (int delayMode = 0; delayMode < Shifter::kNumDelayModes; ++delayMode) {
        Chain chain;
        chain.shifter->setDelayMode(delayMode);
        chain.shifter->setRouting(Shifter::kFilterBeforeDelay, 0, Shifter::kGainAtMix);
        // Long delay, strong feedback and high Q together leave a tail that would sound well into
        // the next block. The fields must stay in their declared order, as designated initialisers
        // demand.
        chain.controls = byTarget({.wetDry = 0.5,
                                   .pitch = -0.2,
                                   .delay = 1,
                                   .feedback = 0.9,
                                   .freq = 0.3,
                                   .q = 1,
                                   .gain = 0.5,
                                   .fadeTime = 1,
                                   .outMix = 0.5});
        chain.play(noise(rateHz / 2));
        // The change of rate is the reset under test: the delay control stays at its maximum while
        // the rate falls to a sixth.
        chain.shifter->setSampleRate(8000);
        // Exactly 0 and not merely quiet, so nothing may remain in the delay line, the filter or
        // the smoothed values.
        EXPECT_EQ(rms(chain.play(Signal(rateHz / 2))), 0);
    }
}

TEST(Shifter, ASignalOfAMillionPassesLikeAnyOther) {
    constexpr double scale = 1 << 21; // A power of two scales without rounding.
    const auto play = [](double amplitude) {
        Chain chain;
        chain.setSemitones(7);
        chain.controls[kTargetWetDry] = 0.5;
        return chain.play(sine(440, rateHz / 2, amplitude));
    };
    // 1e6 / 2^21 is about 0.48, an ordinary level. Each call of play builds its own chain, so both
    // runs start from the same state.
    Signal expected = play(1e6 / scale);
    for (double& sample : expected)
        sample *= scale;
    // Bit for bit equality holds only while no step depends on the absolute level, as a clipper or
    // a fixed threshold would.
    EXPECT_TRUE(play(1e6) == expected);
}

// A quiet tone shows whether the splice search works: with spoilt sums it goes out of tune.
void expectRecovery(Chain& chain) {
    // This restores the controls alone. Global parameters, filter type and delay mode stay as the
    // caller left them, so a caller that spoilt those must set them right first.
    chain.controls = Chain().controls;
    chain.setSemitones(7);
    const Signal input = sine(440, 3 * rateHz, 0.01);
    const Signal output = chain.play(input);
    ASSERT_TRUE(fitsAFloat(output));
    // The first two seconds are left for the old contents to drain; only the third is judged.
    const auto recovered = std::span(output).subspan(2 * rateHz);
    // The interval in cents: seven semitones are 700, about 659.3 Hz from 440. Without two zero
    // crossings measureHz gives 0, whose logarithm is minus infinity, so silence fails as well.
    EXPECT_NEAR(1200 * std::log2(measureHz(recovered) / 440), 700, 2);
    EXPECT_NEAR(decibels(rms(recovered) / rms(input)), 0, 1);
}

TEST(Shifter, RecoversFromWildSamples) {
    Chain chain;
    // With 80 % feedback a bad sample that got into the loop would keep coming back, instead of
    // leaving after one pass.
    chain.controls[kTargetFeedback] = 0.9;
    EXPECT_TRUE(fitsAFloat(chain.play({0.5, notANumber, infinity, -infinity, 1e300, -1e30, 3e6, 0.5})));
    expectRecovery(chain);
}

TEST(Shifter, RecoversFromRunawayFeedback) {
    Chain chain;
    chain.shifter->setGlobalParams(0, 0, 0.01);
    chain.shifter->setFilterType(EQ::Type::lowPass, 8);
    chain.controls = byTarget({.wetDry = 1,
                               .pitch = 0,
                               .delay = 0,
                               .feedback = 1,
                               .freq = 0.5,
                               .q = 1,
                               .gain = 1,
                               .fadeTime = 1,
                               .outMix = 1});
    const Signal output = chain.play(noise(2 * rateHz));
    EXPECT_TRUE(fitsAFloat(output));
    // Proof that the feedback really ran away: the input never exceeds 0.5. Without this the
    // recovery below could pass untried.
    EXPECT_GT(rms(output), 1e6);
    expectRecovery(chain);
}

TEST(Shifter, RecoversFromWildControls) {
    // One chain takes all the values in turn, so damage from one round would carry over into the
    // next.
    Chain chain;
    for (const double wild : {notANumber, infinity, -infinity, 1e300, -1e300}) {
        for (int delayMode = 0; delayMode < Shifter::kNumDelayModes; ++delayMode) {
            chain.shifter->setDelayMode(delayMode);
            chain.shifter->setGlobalParams(wild, wild, wild);
            chain.controls.fill(wild);
            EXPECT_TRUE(fitsAFloat(chain.play(noise(2000)))) << wild;
        }
    }
    // Needed before the recovery check, which puts back the controls but not these parameters,
    // still wild from the loop.
    chain.shifter->setGlobalParams(0, 1, 0.01);
    expectRecovery(chain);
}

} // namespace
} // namespace sonadrift::test
