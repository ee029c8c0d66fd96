/*
 * Presents the effect to its host through a record of counts and flags, and through one callback
 * that may be null.
 */
#include "platform/effect/AudioEffect.h"

namespace sonadrift {

AudioEffect::AudioEffect(AudioMasterCallback audioMaster, int numPrograms, int numParams) : audioMaster(audioMaster) {
    record.numPrograms = numPrograms;
    record.numParams = numParams;
}

void AudioEffect::setEditor(AEffEditor* newEditor) noexcept {
    editor = newEditor;
    record.flags = editor ? record.flags | effFlagsHasEditor : record.flags & ~effFlagsHasEditor;
}

void AudioEffect::setParameterAutomated(int index, float value) {
    // The value is set before the host hears of it, so a host that reads the parameter back during
    // the callback finds the change made.
    setParameter(index, value);
    automate(index, value);
}

std::intptr_t AudioEffect::callHost(AudioMasterOpcode opcode, int index, std::intptr_t value, void* pointer,
                                    float opt) {
    return audioMaster ? audioMaster(record, opcode, index, value, pointer, opt) : 0;
}

} // namespace sonadrift
