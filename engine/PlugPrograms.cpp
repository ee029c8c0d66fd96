// What Plug adds to a program, how it applies one, and how the additions are stored.
#include "engine/Plug.h"

#include "framework/ParamNameTable.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

// Extends the base class's programs with the editor's saved values and the text of each LFO curve,
// both kept in guiPrograms. Changing a program applies the base values and parses the curve texts
// into the live curves, under programGuard. Loading only fills the records, and fromJSON then sets
// the current program again to bring them into play. Parameters from programValueCount upwards
// belong to no single program: they are kept equal in all of them.
constexpr std::string_view guiParametersKey = "gui_parameters";
// The position is the LFO's number. These keys are part of the stored format, so a changed key
// would no longer find the curves in saved states.
constexpr std::array<std::string_view, numLFOs> curveKeys{"LFO0", "LFO1", "LFO2"};

} // namespace

void Plug::setParameter(int index, float value) {
    if (isSavedEditorValue(index)) {
        if (!std::isfinite(value))
            return;
        storeEditorValue(index, value);
    }

    PlugBaseJSON::setParameter(index, value);

    // Every program gets a copy, so a change of program leaves these settings alone. The value is
    // read back, so the copies match what the base class kept.
    if (index >= programValueCount && index < kNumParams) {
        for (ProgramRecord& program : programs)
            program.values[index] = getParameter(index);
    }
}

void Plug::storeEditorValue(int index, float value) {
    const std::scoped_lock lock(programGuard);
    GUIProgram& program = guiPrograms[getProgram()];
    program.value(index) = value;
    // A change of shape also stores the live curve, so that the program holds the curve that goes
    // with the shape.
    if (const int lfo = index - kGUILFOShape1; lfo >= 0 && lfo < numLFOs)
        program.lfoCurve[lfo] = lfoCurves[lfo].toString();
}

float Plug::getParameter(int index) const {
    return isSavedEditorValue(index) ? guiPrograms[getProgram()].value(index) : PlugBaseJSON::getParameter(index);
}

void Plug::setProgram(int program) {
    // Waits for the guard, unlike trySetProgram. A number outside the programs is ignored.
    if (isProgram(program))
        changeProgram(program, std::unique_lock(programGuard));
}

// The audio thread may not wait for the programs, so this does what the sequencer's step does.
bool Plug::trySetProgram(int program) {
    // True means that there is nothing to try again, which also holds for a number that is no
    // program.
    if (!isProgram(program))
        return true;
    if (isLoading())
        return false;
    std::unique_lock lock(programGuard, std::try_to_lock);
    if (!lock)
        return false;
    changeProgram(program, std::move(lock));
    return true;
}

// The caller must hold programGuard and hands it over here. The loading scope lasts until the
// editor has been told, so the sequencer makes no step meanwhile.
void Plug::changeProgram(int program, std::unique_lock<Guard> lock) {
    const LoadingScope loading(*this);
    applyProgram(program, programValueCount);
    for (int lfo = 0; lfo < numLFOs; ++lfo)
        lfoCurves[lfo].fromString(guiPrograms[program].lfoCurve[lfo]);
    // The guard is released before the host and the editor hear of the change, so that a call they
    // make back into setParameter or setProgram can take it.
    lock.unlock();

    announceProgram(programValueCount);
    if (plugEditor)
        plugEditor->refreshProgram(program);
}

JSONTree Plug::toJSON(bool isPreset) {
    JSONTree root = PlugBaseJSON::toJSON(isPreset);
    if (plugEditor)
        plugEditor->writeSettings(*root, isPreset);
    return root;
}

void Plug::programToJSON(JSONNode& object, int program) const {
    PlugBaseJSON::programToJSON(object, program);

    const GUIProgram& additions = guiPrograms[program];
    JSONNode& values = *addJSONObjectItem(object, guiParametersKey, createJSONObject());
    for (int id = kGUISavedParams; id < kGUIEndOfSavedParams; ++id)
        addJSONObjectItem(values, paramName(id), createJSONNumber(storedPrecision(additions.value(id))));

    // Guards the curve texts, which storeEditorValue may be replacing on another thread.
    const std::scoped_lock lock(programGuard);
    for (int lfo = 0; lfo < numLFOs; ++lfo)
        addJSONObjectItem(object, curveKeys[lfo], createJSONString(additions.lfoCurve[lfo]));
}

JSONTree Plug::fromJSON(std::string_view text, bool isPreset) {
    JSONTree root = PlugBaseJSON::fromJSON(text, isPreset);
    // A preset holds one program and leaves the sequencer's settings as they are.
    if (root && !isPreset)
        sequencerFromJSON(*root);
    if (plugEditor)
        plugEditor->readSettings(root.get(), isPreset);
    // Runs after a failed load too, and then applies the current program as it stands.
    setProgram(getProgram());
    return root;
}

// A bank with nothing but a filled "settings" array still counts as a state.
bool Plug::holdsState(const JSONNode& root, bool isPreset) const {
    return PlugBaseJSON::holdsState(root, isPreset) ||
           (!isPreset && getJSONArraySize(getJSONObjectItem(&root, "settings")) > 0);
}

// Any one of the additions is enough, even a single curve.
bool Plug::holdsProgram(const JSONNode& object) const {
    const auto holdsCurve = [&object](std::string_view key) { return getJSONString(&object, key) != nullptr; };
    return PlugBaseJSON::holdsProgram(object) || getJSONArraySize(getJSONObjectItem(&object, guiParametersKey)) > 0 ||
           std::ranges::any_of(curveKeys, holdsCurve);
}

void Plug::programFromJSON(const JSONNode& object, int program) {
    if (!isProgram(program))
        return;
    // Stops at programValueCount, because sequencerFromJSON takes the shared settings from the
    // bank as a whole.
    valuesFromJSON(object, programs[program], programValueCount);

    GUIProgram& additions = guiPrograms[program];
    const JSONNode* values = getJSONObjectItem(&object, guiParametersKey);
    for (int id = kGUISavedParams; id < kGUIEndOfSavedParams; ++id) {
        const JSONNode* member = getJSONObjectItem(values, paramName(id));
        // Tested as a float, since a number such as 1e300 is finite only as a double. A missing or
        // rejected member leaves the program's value unchanged.
        if (member && std::isfinite(static_cast<float>(member->numberValue)))
            additions.value(id) = static_cast<float>(member->numberValue);
    }

    const std::scoped_lock lock(programGuard);
    for (int lfo = 0; lfo < numLFOs; ++lfo) {
        // Only the text is kept here; changeProgram parses it when the program is applied.
        if (const JSONNode* curve = getJSONString(&object, curveKeys[lfo]))
            additions.lfoCurve[lfo] = curve->text;
    }
}

// A saved bank repeats these settings in every program, so the first program that has one speaks for all.
void Plug::sequencerFromJSON(const JSONNode& bank) {
    const JSONNode* presets = getJSONObjectItem(&bank, "presets");
    // Presets beyond the number of programs are not searched.
    const int programCount = std::min<int>(getJSONArraySize(presets), kNumPrograms);

    for (int index = programValueCount; index < kNumParams; ++index) {
        std::optional<float> value;
        for (int program = 0; program < programCount && !value; ++program)
            value = storedValue(*getJSONArrayItem(presets, program), index);
        // Only a value that differs is set, so loading a bank with the same settings causes no
        // automation.
        if (value && *value != getParameter(index))
            setParameterAutomated(index, *value);
    }
}

} // namespace sonadrift
