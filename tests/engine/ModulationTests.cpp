#include "engine/dsp/Random.h"
#include "tests/engine/PlugFixture.h"

#include <cmath>
#include <set>

namespace sonadrift::test {
namespace {

constexpr std::string_view risingSaw = "0,1,1,0,0.333333,0.666667,0.666667,0.333333";

class ModulationTest : public PlugFixture {
protected:
    // LFO 1 swings the feedback's ring over its whole range, and the follower lifts the output mix's from 0.
    ModulationTest() {
        setPlain(kMod14, 50);
        setPlain(kOutMix, 0);
        setPlain(kMod49, 100);
    }

    double lfoValue() const { return plug.getModulatedValue(kTargetFeedback) * 2 - 1; }
    double envelopeValue() const { return plug.getModulatedValue(kTargetOutMix); }
    std::string curveText() { return plug.getLFOCurve(0).lock()->toString(); }
};

TEST(RandomSource, DrawsTheSameSequenceInEveryRun) {
    RandomSource source;
    for (const double expected : {0.285381, 0.253358, 0.093469, 0.608497, 0.903420})
        EXPECT_NEAR(source.uniform(), expected, 1e-6);
}

TEST_F(ModulationTest, AnLFOStandsWhereTheSongsPositionPutsIt) {
    struct Case {
        const char* name;
        double beats, cycles;
        double rate = 4, modifier = kNoteStraight, swing = 0, degrees = 0;
        int numerator = 4, denominator = 4;
    };
    const Case cases[] = {
        {.name = "one bar", .beats = 1, .cycles = 0.25},
        {.name = "before the start", .beats = -1, .cycles = -0.25},
        {.name = "an eighth", .beats = 1.125, .cycles = 2.25, .rate = 7},
        {.name = "between two rates", .beats = 1, .cycles = 0.25 * std::sqrt(2), .rate = 4.5},
        {.name = "dotted", .beats = 3, .cycles = 0.5, .modifier = kNoteDotted},
        {.name = "triplet", .beats = 2, .cycles = 0.75, .modifier = kNoteTriplet},
        {.name = "the long beat of a swing", .beats = 2.75, .cycles = 0.625, .swing = 100},
        {.name = "the short beat of a swing", .beats = 1.75, .cycles = 0.375, .swing = 100},
        {.name = "phase", .beats = 0, .cycles = -0.25, .degrees = -90},
        {.name = "six eight", .beats = 1.5, .cycles = 0.5, .numerator = 6, .denominator = 8},
        {.name = "no metre", .beats = 1, .cycles = 0.25, .numerator = 0, .denominator = 0},
    };

    plug.getLFOCurve(0).lock()->fromString(risingSaw);
    host.time->flags = kVstTempoValid | kVstPpqPosValid | kVstTimeSigValid;
    for (const Case& each : cases) {
        setPlain(kSync1, each.rate);
        setPlain(kTrip1, each.modifier);
        setPlain(kSwing1, each.swing);
        setPlain(kPhase1, each.degrees);
        host.time->timeSigNumerator = each.numerator;
        host.time->timeSigDenominator = each.denominator;
        processAt(each.beats, 500);
        EXPECT_NEAR(plug.getLFOPhase(0), each.cycles, 1e-3) << each.name;
        EXPECT_NEAR(lfoValue(), (each.cycles - std::floor(each.cycles)) * 2 - 1, 0.01) << each.name;
    }
}

TEST_F(ModulationTest, AnLFOGlidesAtItsSmoothingTime) {
    plug.getLFOCurve(0).lock()->fromString("0,0,1,0,0.3,0,0.7,0");
    setPlain(kSmooth1, 10);
    processAt(1, rateHz / 100);
    EXPECT_NEAR(lfoValue(), 1 - std::exp(-2), 1e-3);
}

TEST_F(ModulationTest, ABlockLargerThanAnnouncedKeepsTheLFOMoving) {
    processAt(0, 3 * beatFrames);
    EXPECT_NEAR(plug.getLFOPhase(0), 0.75, 1e-4);
}

TEST_F(ModulationTest, NoTempoOrPositionUpsetsTheSources) {
    plug.setProgramName("Only");
    plug.setProgramNameIndexed("Other", 1);
    for (const int index : {kPresetSequence, kDelaySynch, kSync1, kSwing1})
        plug.setParameter(index, 1);
    host.time->flags |= kVstTimeSigValid;
    host.time->timeSigNumerator = 1;
    host.time->timeSigDenominator = INT32_MAX;

    const double wildValues[] = {0, -120, 1e-310, 1e300, -1e18, INFINITY, NAN};
    for (const double tempo : wildValues) {
        for (const double beats : wildValues) {
            host.time->tempo = tempo;
            host.time->ppqPos = beats;
            EXPECT_TRUE(std::isfinite(processLevel(64, 0.5).left.back())) << tempo << " at " << beats;
            EXPECT_TRUE(std::isfinite(lfoValue() + plug.getLFOPhase(0))) << tempo << " at " << beats;
        }
    }
}

TEST_F(ModulationTest, OnlyTheCycleShapesAreRenewedAndOncePerCycle) {
    for (const LfoShape shape : {kShapeRandom, kShapeCycleRandom, kShapeCycleLevel}) {
        plug.setParameter(kGUILFOShape1, shape);
        processAt(3.9, 64);
        plug.takeLFOCurvesChanged();

        std::set<std::string> curves{curveText()};
        for (int beat = 0; beat < 12; ++beat) {
            processLevel(beatFrames);
            curves.insert(curveText());
        }
        EXPECT_EQ(curves.size(), shape == kShapeRandom ? 1U : 4U) << shape;
        EXPECT_EQ(plug.takeLFOCurvesChanged(), shape != kShapeRandom) << shape;
    }

    const BezierCurve level = *plug.getLFOCurve(0).lock();
    ASSERT_EQ(level.segments().size(), 1U);
    EXPECT_NEAR(lfoValue(), 1 - 2 * level.segments()[0].start.y / BezierCurve::height, 0.01);
}

TEST_F(ModulationTest, ARenewalWaitsWhileTheEditorHoldsTheCurve) {
    plug.setParameter(kGUILFOShape1, kShapeCycleLevel);
    const std::string before = curveText();
    {
        const auto held = plug.getLFOCurve(0).lock();
        processAt(3.99, 1000);
        EXPECT_EQ(held->toString(), before);
    }
    processLevel(1);
    EXPECT_NE(curveText(), before);
}

TEST_F(ModulationTest, RandomCurvesRunUnbrokenAcrossTheBox) {
    for (int round = 0; round < 200; ++round) {
        plug.randomizeLFOCurve(0, false);
        const BezierCurve curve = *plug.getLFOCurve(0).lock();
        BezierPoint joint{1, curve.segments().front().start.y};
        for (const BezierSegment& segment : curve.segments()) {
            ASSERT_NEAR(segment.start.x, joint.x, 1);
            ASSERT_NEAR(segment.start.y, joint.y, 1e-3);
            joint = segment.end;
        }
        ASSERT_NEAR(joint.x, BezierCurve::width - 1, 1);
    }
}

TEST_F(ModulationTest, TheFollowerSumsTheChosenChannels) {
    struct Case {
        const char* name;
        int source;
        bool stereo, sidechain;
        double sum;
    };
    const Case cases[] = {
        {"both", 0, true, true, 0.7},           {"external", 1, true, true, 0.4},
        {"internal", 2, true, true, 0.3},       {"nothing plugged in", 1, true, false, 0},
        {"both, in mono", 0, false, true, 0.5},
    };

    constexpr int frames = rateHz / 4;
    setPlain(kEnvThresh, -20);
    setPlain(kEnvScale, -6.0206);
    for (const auto& [name, source, stereo, sidechain, sum] : cases) {
        plug.resume();
        setPlain(kEnvSource, source);
        process({std::vector(frames, -0.1), std::vector(stereo ? frames : 0, -0.2),
                 std::vector(sidechain ? frames : 0, -0.4)});
        EXPECT_NEAR(envelopeValue(), std::max(sum - 0.1, 0.0) / 2, 1e-4) << name;
    }
}

TEST_F(ModulationTest, TheFollowerRisesAndFallsAtItsTwoTimes) {
    setPlain(kEnvThresh, -72);
    processLevel(rateHz / 100, 0.5);
    EXPECT_NEAR(envelopeValue(), 1 - std::exp(-2), 2e-3);
    processLevel(rateHz / 4, 0.5);
    processLevel(rateHz / 20);
    EXPECT_NEAR(envelopeValue(), std::exp(-2), 2e-3);
}

TEST_F(ModulationTest, TheFollowerRecoversFromAnyInputAtAnyRate) {
    setPlain(kMod14, 0);
    setPlain(kEnvThresh, -72);
    for (const int rate : {8000, 32'000, rateHz}) {
        plug.setSampleRate(static_cast<float>(rate));
        const std::vector<double> wild{NAN, INFINITY, 3e38, -1e300};
        process({wild, wild, wild});
        const Block block = processLevel(2 * rate, 0.25);
        EXPECT_NEAR(envelopeValue(), 0.5, 1e-3) << rate;
        EXPECT_NEAR(block.left.back(), 0.25, 0.01) << rate;
    }
}

TEST_F(ModulationTest, TheHistoryTakesEveryEighthSampleOldestFirst) {
    std::array<float, Plug::displayHistorySize> history{};
    processLevel(8 * (Plug::displayHistorySize - 2));
    processLevel(5, 0.5);
    processLevel(39, 0.5);
    plug.getDisplayHistory(history);

    EXPECT_EQ(std::ranges::count(history, 0), Plug::displayHistorySize - 4);
    EXPECT_TRUE(std::ranges::is_sorted(history));
}

TEST_F(ModulationTest, RingsStandWhereTheirKnobsDo) {
    plug.setParameter(kMod14, 0.5);
    plug.setParameter(kStereoMode, 1);
    for (int target = 0; target < kNumModTargets; ++target) {
        plug.setParameter(modTargetParameters[target], 0.1F * static_cast<float>(target + 1));
        plug.setParameter(modTargetParameters[target] + setBOffset, 0.75);
    }

    processLevel(1);
    for (int target = 0; target < kNumModTargets; ++target) {
        EXPECT_NEAR(plug.getModulatedValue(target), 0.1 * (target + 1), 1e-5) << target;
        EXPECT_NEAR(plug.getModulatedValue(kNumModTargets + target), 0.75, 1e-5) << target;
    }
}

} // namespace
} // namespace sonadrift::test
