// ParamId: the identifier of every parameter and of every tag of the editor. The enumerators' names are the keys of
// stored states and the tags of the interface description, so neither a name nor a number may ever change.
#pragma once

#include <string_view>

namespace sonadrift {

// The list is written once and serves both as the enumeration and as the text that ParamNameTable reads.
#define SONADRIFT_PARAM_IDS(...)                                                                                       \
    enum ParamId : int { __VA_ARGS__ };                                                                                \
    constexpr std::string_view paramIdText = #__VA_ARGS__;

// clang-format off
SONADRIFT_PARAM_IDS(
    kBypass=0,

    // Set A. In kModST, S is the source (three LFOs, the follower) and T the target.
    kPitchShift, kWetDry, kDelay, kFeedback, kGain, kFreq, kQ, kMode, kDelayMode, kFiltType, kFadeTime, kOutMix,
    kMod11, kMod12, kMod13, kMod14, kMod15, kMod16, kMod17, kMod18, kMod19,
    kMod21, kMod22, kMod23, kMod24, kMod25, kMod26, kMod27, kMod28, kMod29,
    kMod31, kMod32, kMod33, kMod34, kMod35, kMod36, kMod37, kMod38, kMod39,
    kMod41, kMod42, kMod43, kMod44, kMod45, kMod46, kMod47, kMod48, kMod49,
    kPitchLock,

    // Set B.
    kPitchShift_b, kWetDry_b, kDelay_b, kFeedback_b, kGain_b, kFreq_b, kQ_b, kMode_b, kDelayMode_b, kFiltType_b,
    kFadeTime_b, kOutMix_b,
    kMod11_b, kMod12_b, kMod13_b, kMod14_b, kMod15_b, kMod16_b, kMod17_b, kMod18_b, kMod19_b,
    kMod21_b, kMod22_b, kMod23_b, kMod24_b, kMod25_b, kMod26_b, kMod27_b, kMod28_b, kMod29_b,
    kMod31_b, kMod32_b, kMod33_b, kMod34_b, kMod35_b, kMod36_b, kMod37_b, kMod38_b, kMod39_b,
    kMod41_b, kMod42_b, kMod43_b, kMod44_b, kMod45_b, kMod46_b, kMod47_b, kMod48_b, kMod49_b,
    kPitchLock_b,

    // The modulation sources.
    kSync1, kTrip1, kSwing1, kSmooth1, kPhase1,
    kSync2, kTrip2, kSwing2, kSmooth2, kPhase2,
    kSync3, kTrip3, kSwing3, kSmooth3, kPhase3,
    kEnvLPF, kEnvAttack, kEnvRelease, kEnvThresh, kEnvScale, kEnvSource,

    kAliasing, kDistortion, kDelaySmooth, kStereoMode,
    kDelaySynch, kDelaySynchTime, kDelaySynch_b, kDelaySynchTime_b,
    kTopology, kFXMixPoint, kGainPoint,

    // The sequencer's settings belong to the bank, not to a program.
    kPresetSequence, kSequenceRate, kSequenceRateDot, kSequenceRandom,
    kNumParams,

    // Tags that only the editor knows.
    kGUIParams=500, kGUISetup, kGUIPresetMenu, kGUIPresetPage, kGUISave, kGUILoad, kGUISavePreset, kGUILoadPreset,
    kGUIPresetPrev, kGUIPresetNext, kGUIPresetName, kGUIPrefsChange,
    kGUIPresetBox=513, kGUIAbout, kGUIMainSection, kGUIModSection, kGUIStereoMode, kGUIBankOrPreset,
    kGUIUndo, kGUIRedo, kGUIFlat, kGUILFOGraph1, kGUILFOGraph2, kGUILFOGraph3, kGUIEnvFollowerGraph,
    kGUICopyToFirst, kGUICopyToSecond, kGUIEditDelay1, kGUIEditDelay2, kGUIEditSync1, kGUIEditSync2, kGUIEditSync3,
    kGUIPanel,

    // Editor values that are saved with each program, as plain numbers.
    kGUISavedParams=1000, kGUIModShow=1000, kGUISubdivideX, kGUISubdivideY, kGUISnap,
    kGUILFOShape1, kGUILFOShape2, kGUILFOShape3, kGUIControls, kGUIEndOfSavedParams,

    kNumPrograms=64)
// clang-format on

#undef SONADRIFT_PARAM_IDS

// From a control of set A to the same control of set B, and from a setting of one LFO to that of the next.
constexpr int setBOffset = kPitchShift_b - kPitchShift;
constexpr int lfoParamStride = kSync2 - kSync1;

constexpr bool isEffectParameter(int id) {
    return id >= 0 && id < kNumParams;
}

constexpr bool isSavedEditorValue(int id) {
    return id >= kGUISavedParams && id < kGUIEndOfSavedParams;
}

constexpr bool isProgram(int program) {
    return program >= 0 && program < kNumPrograms;
}

} // namespace sonadrift
