// PlugBase's parameters: their values, their texts and the history of the user's edits.
#include "framework/PlugBase.h"

#include "platform/effect/AEffEditor.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

std::optional<float> validNormalized(float value) noexcept {
    // std::clamp would return NaN unchanged, since every comparison with it is false. Infinities
    // need no such test and end up as 0 or 1.
    if (std::isnan(value))
        return std::nullopt;
    return std::clamp(value, 0.0F, 1.0F);
}

void PlugBase::setParameter(int index, float value) {
    if (isEffectParameter(index)) {
        const auto normalized = validNormalized(value);
        // When the change selects another A/B slot, recalling that slot sets all the parameters,
        // so the value that triggered it is not stored here as well.
        if (!normalized || switchesABSlot(index, *normalized))
            return;
        value = *normalized;
        storeLiveValue(index, value);
        // storeLiveValue covers the live value and the A/B slot but not the program. applyProgram
        // shares it and has the program as its source.
        programs[curProgram].values[index] = value;
        onParametersChanged(false);
    }

    // While something is being loaded, the A/B select parameter is not passed on to the editor
    // from here; the others still are.
    if (getEditor() && !(isLoading() && index == abSelectParameter))
        getEditor()->setParameter(index, value);
}

void PlugBase::setParameterAutomated(int index, float value) {
    // An invalid value for a real parameter ends here and never reaches the host. For any other
    // index the value goes on unchecked.
    if (const auto valid = isEffectParameter(index) ? validNormalized(value) : value)
        AudioEffectX::setParameterAutomated(index, *valid);
}

void PlugBase::storeLiveValue(int index, float value) noexcept {
    ParamInfo& parameter = parameters[index];
    parameter.value = value;
    // The plain value is kept beside the normalised one so that getPlainValue needs no curve
    // calculation. Both must be written together.
    parameter.plain = parameter.toPlain(value);
    abSlots[currentABSlot].values[index] = value;
}

float PlugBase::getParameter(int index) const {
    return isEffectParameter(index) ? parameters[index].value.get() : 0;
}

float PlugBase::getParameterValue(int index) const {
    return isEffectParameter(index) ? defaults[index].value.get() : 0;
}

float PlugBase::normalizedToPlain(int index, float normalized) const {
    return isEffectParameter(index) ? parameters[index].toPlain(normalized) : 0;
}

float PlugBase::plainToNormalized(int index, float plain) const {
    return isEffectParameter(index) ? parameters[index].toNormalized(plain) : 0;
}

int PlugBase::getStepCount(int index) const {
    if (!isEffectParameter(index))
        return 0;
    const ParamInfo& parameter = parameters[index];
    return curveStepCount(parameter.min, parameter.max, parameter.curve);
}

int PlugBase::getStepSize(int index) const {
    return isEffectParameter(index) ? curveStepSize(parameters[index].curve) : 1;
}

std::string PlugBase::getParameterName(int index) const {
    return isEffectParameter(index) ? parameters[index].name : std::string();
}

std::string PlugBase::getParameterLabel(int index) const {
    return isEffectParameter(index) ? std::string(parameters[index].label) : std::string();
}

std::string PlugBase::formatCurrentValue(int index, bool cents) const {
    // The qualified call reads the stored value even where a subclass overrides getParameter.
    // formatValue stays virtual.
    return formatValue(index, PlugBase::getParameter(index), cents);
}

std::string PlugBase::formatValue(int index, float normalized, bool /*cents*/) const {
    return isEffectParameter(index) ? parameters[index].displayText(normalizedToPlain(index, normalized))
                                    : std::string();
}

bool PlugBase::beginEdit(int index) {
    // The entry holds the value from before the edit, which is what undo has to bring back.
    if (isEffectParameter(index))
        undoList.push_back({index, parameters[index].value});
    return AudioEffectX::beginEdit(index);
}

bool PlugBase::endEdit(int index) {
    // The search runs from the newest entry, so edits of several parameters may overlap and each
    // still finds its own beginning.
    const auto newest = std::ranges::find(undoList.rbegin(), undoList.rend(), index, &UndoEntry::index);
    const bool endedWhereItBegan = newest != undoList.rend() && newest->value == parameters[index].value;
    if (endedWhereItBegan)
        undoList.erase(std::next(newest).base());

    onParametersChanged(true);
    return AudioEffectX::endEdit(index);
}

void PlugBase::replay(std::vector<UndoEntry>& from, std::vector<UndoEntry>& to) {
    if (from.empty())
        return;
    const auto [index, value] = from.back();
    from.pop_back();
    // The present value must be saved before it is replaced. After an edit from 0.2 to 0.7, undo
    // puts 0.7 on the redo list and sets 0.2; redo then does the reverse.
    to.push_back({index, parameters[index].value});

    // The host sees an ordinary edit; going past this class's own bracket keeps it out of the history.
    AudioEffectX::beginEdit(index);
    setParameterAutomated(index, value);
    AudioEffectX::endEdit(index);
}

void PlugBase::clearUndoHistory() {
    undoList.clear();
    redoList.clear();
}

} // namespace sonadrift
