/*
 * Holds the default table of the effect's parameters and turns their plain quantities into text.
 * The table is filled in three parts, and only then is each normalised value worked out from the
 * plain default, the range and the curve of its row. displayText chooses its format by the curve
 * first and by the label after that.
 */
#include "framework/ParamInfo.h"

#include "framework/NumberText.h"
#include "platform/os/ModuleWide.h"

#include <cmath>

namespace sonadrift {

namespace {

// In the rows below: name, label, default, minimum, maximum, curve.

void describeChains(ParamTable& table) {
    // The curve puts the default of 0 at the normalised middle, 0.5.
    table[kPitchShift] = {"Shift", "%", 0, -200, 200, kCurveBipolarCube};
    table[kWetDry] = {"Wet/Dry", "%", 100, 0, 100, kCurveLinear};
    // The cube gives short delays most of the travel: halfway is 125 ms.
    table[kDelay] = {"Delay", "ms", 0, 0, 1000, kCurveCube};
    table[kFeedback] = {"Feedback", "%", 0, -100, 100, kCurveLinear};
    table[kGain] = {"Gain", "%", 100, 0, 200, kCurveLinear};
    // A logarithmic curve divides by the minimum, so no row that uses one may start at 0.
    table[kFreq] = {"Freq", "Hz", 22000, 20, 22000, kCurveLog};
    table[kQ] = {"Q", "", 1, 0.1F, 10, kCurveLog};
    table[kMode] = {"Mode", "", 0, 0, 9, kCurveInteger};
    table[kDelayMode] = {"DelayMode", "", 0, 0, 2, kCurveInteger};
    table[kFiltType] = {"FiltType", "", 0, 0, 8, kCurveInteger};
    table[kFadeTime] = {"Smoothing", "%", 100, 0, 100, kCurveCube};
    table[kOutMix] = {"OutputMix", "%", 100, 0, 100, kCurveLinear};
    table[kPitchLock] = {"PitchLock", "Off/On", 0, 0, 1, kCurveToggle};
    table[kDelaySynch] = {"Delay Synch", "Off/On", 0, 0, 1, kCurveToggle};
    table[kDelaySynchTime] = {"Delay Time", "", 6, 0, 14, kCurveInteger};

    constexpr int targetCount = kMod21 - kMod11;
    // Relies on the 36 ids from kMod11 to kMod49 being consecutive, nine targets for each source.
    // Depth 10 gives 10 / 9 + 1 = 2 and 10 % 9 + 1 = 2, so kMod22 is named "Mod 2->2".
    for (int depth = 0; kMod11 + depth <= kMod49; ++depth) {
        const std::string route =
            std::to_string(depth / targetCount + 1) + "->" + std::to_string(depth % targetCount + 1);
        table[kMod11 + depth] = {"Mod " + route, "%", 0, -100, 100, kCurveLinear};
    }

    // Copies the whole row as it stands, so the row of set A must be complete before this is
    // called. "Shift" becomes "Shift 2".
    const auto repeatForSetB = [&table](int idInA, int idInB) {
        table[idInB] = table[idInA];
        table[idInB].name += " 2";
    };
    // One offset serves the whole block because both sets list their ids in the same order. A
    // control added to only one of them would shift every row behind it.
    for (int id = kPitchShift; id <= kPitchLock; ++id)
        repeatForSetB(id, id + setBOffset);
    // These two ids lie outside the block that the loop covers, and the distance to their partners
    // is not setBOffset.
    repeatForSetB(kDelaySynch, kDelaySynch_b);
    repeatForSetB(kDelaySynchTime, kDelaySynchTime_b);
}

void describeSources(ParamTable& table) {
    // The offset runs through 0, 5 and 10, one stride for each LFO, and the stride holds only
    // while each LFO has the same five settings in the same order.
    for (int offset = 0; kSync1 + offset <= kSync3; offset += lfoParamStride) {
        const std::string number = std::to_string(offset / lfoParamStride + 1);
        table[kSync1 + offset] = {"Synch " + number, "", 4, 0, 10, kCurveLinear};
        table[kTrip1 + offset] = {"Trip " + number, "None/Dot/Triplet", 0, 0, 2, kCurveInteger};
        table[kSwing1 + offset] = {"Swing " + number, "%", 0, -100, 100, kCurveLinear};
        // The default is the minimum, which is 0.1 and not 0 because of the logarithmic curve.
        table[kSmooth1 + offset] = {"Smooth " + number, "ms", 0.1F, 0.1F, 100, kCurveLog};
        table[kPhase1 + offset] = {"Phase " + number, "deg", 0, -180, 180, kCurveLinear};
    }

    table[kEnvLPF] = {"Env LPF", "Hz", 20000, 20, 20000, kCurveLog};
    table[kEnvAttack] = {"Env Attack", "ms", 10, 2, 200, kCurveLog};
    table[kEnvRelease] = {"Env Release", "ms", 50, 20, 1000, kCurveLog};
    // -48 lies 24 above the minimum in a range of 72, so it starts at a normalised value of one
    // third.
    table[kEnvThresh] = {"Env Thresh", "dB", -48, -72, 0, kCurveLinear};
    table[kEnvScale] = {"Env Scale", "dB", 0, -24, 24, kCurveLinear};
    table[kEnvSource] = {"Env Source", "Int+Ext/Ext/Int", 0, 0, 2, kCurveInteger};
}

void describeGlobals(ParamTable& table) {
    // For a toggle displayText answers "Off" or "On" by itself and leaves the label out.
    table[kBypass] = {"Bypass", "On/Off", 0, 0, 1, kCurveToggle};
    table[kAliasing] = {"Aliasing", "%", 0, 0, 100, kCurveLinear};
    table[kDistortion] = {"Distortion", "%", 100, 0, 100, kCurveLinear};
    table[kDelaySmooth] = {"DelaySmooth", "Hz", 100, 1, 1000, kCurveLog};
    table[kStereoMode] = {"Stereo Mode", "Stereo/LR/MS", 0, 0, 2, kCurveInteger};
    table[kTopology] = {"Topology", "1/2/3/4", 1, 0, 3, kCurveInteger};
    table[kFXMixPoint] = {"FX Mix", "Delay/Filter", 0, 0, 1, kCurveInteger};
    table[kGainPoint] = {"Gain Stage", "1/2/3/4/5", 4, 0, 4, kCurveInteger};

    table[kPresetSequence] = {"Preset Sequence", "Off/On", 0, 0, 1, kCurveToggle};
    table[kSequenceRate] = {"Sequence Rate", "", 0, 0, 6, kCurveInteger};
    table[kSequenceRateDot] = {"Sequence Rate Tr", "None/Dot/Triplet", 0, 0, 2, kCurveToggle};
    table[kSequenceRandom] = {"Sequence Random", "Off/On", 0, 0, 1, kCurveToggle};
}

} // namespace

// The table is built on the first call and shared by the later ones. Callers get a const
// reference, so whoever wants to change values needs a copy.
const ParamTable& defaultParameters() {
    static const os::ModuleWide<ParamTable> defaults([] {
        ParamTable table;
        describeChains(table);
        describeSources(table);
        describeGlobals(table);
        // This has to come last: it needs the finished rows, including the copies for set B, which
        // were made before any value was worked out.
        for (ParamInfo& parameter : table)
            parameter.value = parameter.toNormalized(parameter.plain);
        return table;
    }());
    return *defaults;
}

std::string ParamInfo::displayText(float quantity) const {
    const std::string unit = " " + std::string(label);
    // The size decides the format without regard to the sign; the text itself is made from the
    // signed quantity.
    const float magnitude = std::abs(quantity);

    if (curve == kCurveToggle)
        return quantity < 0.5F ? "Off" : "On";
    if (curve == kCurveInteger || curve == kCurveSixths || curve == kCurveTwelfths)
        return std::to_string(static_cast<int>(quantity)) + unit;
    // 2500 Hz reads "2.5 kHz", while exactly 1000 stays "1000 Hz".
    if (label == "Hz" && magnitude > 1000)
        return formatFixed(quantity * 0.001, 1) + " kHz";

    // Decibels keep two decimals at any size, so -48 reads "-48.00 dB". Milliseconds lose theirs
    // from 1000 up: 12.5 reads "12.50 ms" and 1000 reads "1000 ms".
    const bool wholeNumber = label == "Hz" || label == "%" || (label != "dB" && magnitude >= 1000);
    return formatFixed(quantity, wholeNumber ? 0 : 2) + unit;
}

} // namespace sonadrift
