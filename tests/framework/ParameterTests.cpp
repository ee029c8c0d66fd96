/*
 * Guards what stored projects rely on: the numbers behind parameter names, the curves between
 * normalised and plain values, and the defaults with their display texts. The names are checked in
 * both directions and the curves there and back. Parameters with a menu or a switch must also
 * survive being stored with six decimals.
 */
#include "framework/ParamNameTable.h"
#include "framework/PlugBaseJSON.h"
#include "tests/framework/SilentEffect.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sonadrift::test {
namespace {

// Projects and presets hold these names and numbers.
TEST(ParamNames, KeepTheirNumbers) {
    const std::pair<std::string_view, int> cases[] = {
        {"kBypass", 0},
        {"kMod11", 13},
        {"kPitchShift_b", 50},
        {"kMod13_b", 64},
        {"kSync1", 99},
        {"kEnvLPF", 114},
        {"kPresetSequence", 131},
        {"kNumParams", 135},
        {"kGUIPrefsChange", 511},
        {"kGUIPresetBox", 513},
        {"kGUILFOGraph1", 522},
        {"kGUIPanel", 533},
        {"kGUISavedParams", 1000},
        {"kGUIControls", 1007},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(paramId(name), id) << name;
        EXPECT_EQ(paramName(id), name);
    }

    // Two names share 1000. Looking up the number gives kGUISavedParams, as the table above
    // expects, so this alias works in one direction only.
    EXPECT_EQ(paramId("kGUIModShow"), 1000);
    EXPECT_EQ(paramId("kbypass"), -1);
    EXPECT_EQ(paramId("kBypas"), -1);
    // A gap between the numbers 511 and 513 above has no name, which reads as empty text.
    EXPECT_EQ(paramName(512), "");
}

TEST(ParamCurves, MapNormalisedValuesToPlainOnes) {
    struct Case {
        ParamCurve curve;
        float min, max, normalized, plain;
    };
    // Values outside 0 to 1 stop at the ends and NaN counts as the minimum. Log: 0.1 * (10 /
    // 0.1)^0.5 = 1. Bipolar cube: 0.25 lies halfway down from the centre, so -0.5^3 * 200 = -25.
    // Stepped curves cut towards zero: 0.1 of -24 to 24 is -19.2, which gives -18 in sixths and
    // -12 in twelfths.
    const Case cases[] = {
        {kCurveLinear, -100, 100, 0.25F, -50},
        {kCurveLinear, 0, 10, -3, 0},
        {kCurveLinear, 0, 10, 7, 10},
        {kCurveLinear, 2, 10, NAN, 2},
        {kCurveLog, 0.1F, 10, 0.5F, 1},
        {kCurveSquare, 0, 100, 0.5F, 25},
        {kCurveCube, 0, 1000, 0.5F, 125},
        {kCurveInteger, 0, 9, 0.5F, 5},
        {kCurveInteger, 0, 9, 1, 9},
        {kCurveSixths, 0, 24, 0.3F, 6},
        {kCurveSixths, -24, 24, 0.1F, -18},
        {kCurveToggle, 0, 1, 0.999F, 0},
        {kCurveToggle, 0, 1, 1, 1},
        {kCurveTwelfths, -24, 24, 0.1F, -12},
        {kCurveTwelfths, -24, 24, 0.75F, 12},
        {kCurveBipolarCube, -200, 200, 0.25F, -25},
    };
    for (const auto& [curve, min, max, normalized, plain] : cases) {
        EXPECT_FLOAT_EQ(curveToPlain(normalized, min, max, curve), plain) << curve << " at " << normalized;
        // Compared as plain values, because stepped curves give many normalised values the same
        // plain one and the original cannot be recovered.
        EXPECT_FLOAT_EQ(curveToPlain(curveToNormalized(plain, min, max, curve), min, max, curve), plain) << curve;
    }
}

TEST(Parameters, KeepEveryMenuChoiceThroughSixDecimals) {
    for (const ParamInfo& parameter : defaultParameters()) {
        if (parameter.curve != kCurveInteger && parameter.curve != kCurveToggle)
            continue;
        // Every choice from 0 to the maximum goes to its normalised value, is rounded as when
        // stored, and must come back exactly. A menu with too many entries for six decimals would
        // fail here.
        for (int choice = 0; choice <= static_cast<int>(parameter.max); ++choice) {
            const auto plain = static_cast<float>(choice);
            EXPECT_EQ(parameter.toPlain(storedPrecision(parameter.toNormalized(plain))), plain) << parameter.name;
        }
    }
}

TEST(Parameters, DescribeThemselvesAtTheirDefaults) {
    struct Case {
        ParamId id;
        const char* name;
        float normalized;
        int steps;
        const char* text;
    };
    // The texts are compared exactly, including the space that stays when there is no unit. Q
    // shows the log curve: 0.5 between 0.1 and 10 is 1.00.
    const Case cases[] = {
        {kBypass, "Bypass", 0, 1, "Off"},
        {kPitchShift, "Shift", 0.5F, 401, "0 %"},
        {kFreq, "Freq", 1, 0, "22.0 kHz"},
        {kQ, "Q", 0.5F, 0, "1.00 "},
        {kMode_b, "Mode 2", 0, 10, "0 "},
        {kMod49_b, "Mod 4->9 2", 0.5F, 0, "0 %"},
        {kSmooth3, "Smooth 3", 0, 0, "0.10 ms"},
        {kEnvAttack, "Env Attack", 0.349485F, 0, "10.00 ms"},
        {kEnvThresh, "Env Thresh", 1 / 3.0F, 0, "-48.00 dB"},
        {kDelaySmooth, "DelaySmooth", 2 / 3.0F, 0, "100 Hz"},
        {kStereoMode, "Stereo Mode", 0, 3, "0 Stereo/LR/MS"},
        {kDelaySynchTime, "Delay Time", 0.4F, 15, "6 "},
        {kSequenceRateDot, "Sequence Rate Tr", 0, 1, "Off"},
    };

    const DecimalCommaLocale locale;
    const SilentEffect effect;
    for (const auto& [id, name, normalized, steps, text] : cases) {
        EXPECT_EQ(effect.getParameterName(id), name);
        // A tolerance, because defaults such as 1/3 have no exact float.
        EXPECT_NEAR(effect.getParameterValue(id), normalized, 1e-6) << name;
        EXPECT_EQ(effect.getStepCount(id), steps) << name;
        EXPECT_EQ(effect.getParameterDisplay(id), text) << name;
    }
}

} // namespace
} // namespace sonadrift::test
