// PlugBase's life cycle, and what it tells a host about itself.
#include "framework/PlugBase.h"

#include "platform/effect/AEffEditor.h"
#include "platform/effect/FourCharCode.h"
#include "platform/os/MouseWheelHook.h"

namespace sonadrift {

namespace {

std::uint32_t pinFlags(const AEffect& record) {
    const std::uint32_t flags = kVstPinIsActive | kVstPinUseSpeaker;
    return record.numOutputs == 2 ? flags | kVstPinIsStereo : flags;
}

} // namespace

PlugBase::PlugBase(AudioMasterCallback audioMaster) : AudioEffectX(audioMaster, kNumPrograms, kNumParams) {
    AEffect& record = getAeffect();
    record.uniqueID = fourCharCode("QVSD");
    record.numInputs = 2;
    record.numOutputs = 2;
    // Added with "or", so that flags already set by the base class stay.
    record.flags |= effFlagsCanReplacing | effFlagsCanDoubleReplacing;

    // One record of defaults fills all programs and slots. The live parameters start as a copy of
    // the same defaults, so the three agree before the first change.
    ProgramRecord untouched;
    for (int index = 0; index < kNumParams; ++index)
        untouched.values[index] = defaults[index].value;
    programs.fill(untouched);
    abSlots.fill(untouched);

    // These hosts pass wheel turns on by themselves.
    if (getHostVendorString() == "Steinberg")
        os::gMouseWheelHookEnabled = false;
}

void PlugBase::setSampleRate(float rateHz) {
    // The base class gets the new rate before the hook runs. No value has changed here, but a
    // subclass may have results that depend on the rate.
    AudioEffectX::setSampleRate(rateHz);
    onParametersChanged(false);
}

void PlugBase::resume() {
    wantEvents();
    onParametersChanged(true);
}

void PlugBase::processReplacing(const float* const* inputs, float* const* outputs, int frames) {
    doProcessReplacing(inputs, outputs, frames, false);
}

void PlugBase::processDoubleReplacing(const double* const* inputs, double* const* outputs, int frames) {
    doProcessDoubleReplacing(inputs, outputs, frames, false);
}

// Differs from processReplacing only in the accumulate argument, which is true here.
void PlugBase::process(const float* const* inputs, float* const* outputs, int frames) {
    doProcessReplacing(inputs, outputs, frames, true);
}

std::optional<VstPinProperties> PlugBase::getInputProperties(int index) {
    constexpr std::array arrangements{kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArrThreeChannels,
                                      kSpeakerArrFourChannels};
    const AEffect& record = getAeffect();
    // This test also guards the arithmetic below: past it numInputs is at least 1, so numInputs -
    // 1 cannot be negative.
    if (index < 0 || index >= record.numInputs)
        return std::nullopt;

    // The arrangement follows the number of inputs, not the pin: 2 inputs pick entry 1, stereo,
    // for both pins. The remainder keeps the index inside the list, so 5 inputs would wrap round
    // to entry 0.
    VstPinProperties pin{"Input " + std::to_string(index + 1), pinFlags(record),
                         arrangements[(record.numInputs - 1) % arrangements.size()]};
    if (getHostVendorString() == "Ableton")
        pin.flags &= ~kVstPinUseSpeaker;
    return pin;
}

std::optional<VstPinProperties> PlugBase::getOutputProperties(int index) {
    const AEffect& record = getAeffect();
    if (index < 0 || index >= record.numOutputs)
        return std::nullopt;
    return VstPinProperties{"Output " + std::to_string(index + 1), pinFlags(record),
                            record.numOutputs == 1 ? kSpeakerArrMono : kSpeakerArrStereo};
}

int PlugBase::vendorSpecific(std::int32_t index, std::intptr_t value, void* /*pointer*/, float opt) {
    const bool isWheelTurn =
        (index == fourCharCode("stCA") || index == fourCharCode("stCa")) && value == fourCharCode("Whee");
    // Answers 1 only when an editor exists and its onWheel accepts the turn. Any other call gets 0
    // and goes no further.
    return isWheelTurn && getEditor() && getEditor()->onWheel(opt) ? 1 : 0;
}

} // namespace sonadrift
