/*
 * Saves programs and A/B slots as JSON text packed into a chunk, and reads them back. On the way
 * out, toJSON builds the tree, which is printed and zipped. On the way in, the text is unzipped
 * and parsed, and the whole tree is checked for something usable before the first value is
 * written. Programs and slots are filled in place, and setProgram then makes the current program's
 * values live. The virtual steps let a subclass add to either direction.
 */
#include "framework/PlugBaseJSON.h"

#include "framework/NumberText.h"
#include "framework/ParamNameTable.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

// Values are stored under their parameters' names, and storedValue finds them the same way, so a
// stored state does not depend on the numbering of the identifiers.
void valuesToJSON(JSONNode& object, const ProgramRecord& record) {
    JSONNode& values = *addJSONObjectItem(object, "parameters", createJSONObject());
    for (int index = 0; index < kNumParams; ++index)
        addJSONObjectItem(values, paramName(index), createJSONNumber(storedPrecision(record.values[index])));
}

} // namespace

float storedPrecision(float value) {
    // Values this small, zero included, skip the trip through fixed decimals, which would lose
    // most or all of their digits.
    const bool storedWithExponent = std::abs(value) < 1e-6;
    return storedWithExponent ? value : static_cast<float>(parseNumber(formatFixed(value)));
}

PlugBaseJSON::PlugBaseJSON(AudioMasterCallback audioMaster) : PlugBase(audioMaster) {
    getAeffect().flags |= effFlagsProgramChunks;
}

StateChunk PlugBaseJSON::getChunk(bool isPreset) {
    return zipChunk(printJSON(*toJSON(isPreset), JSONLayout::formatted));
}

JSONTree PlugBaseJSON::toJSON(bool isPreset) {
    JSONTree root = createJSONObject();
    // A preset's members sit directly in the root. A bank instead holds two arrays, in which an
    // item's position is its program or slot number; bankFromJSON relies on that order.
    if (isPreset) {
        namedProgramToJSON(*root, getProgram());
        return root;
    }

    JSONNode& presets = *addJSONObjectItem(*root, "presets", createJSONArray());
    for (int program = 0; program < kNumPrograms; ++program)
        namedProgramToJSON(*addJSONArrayItem(presets, createJSONObject()), program);

    JSONNode& slots = *addJSONObjectItem(*root, "ab", createJSONArray());
    for (int slot = 0; slot < numABSlots; ++slot)
        abSlotToJSON(*addJSONArrayItem(slots, createJSONObject()), slot);
    return root;
}

void PlugBaseJSON::namedProgramToJSON(JSONNode& object, int program) const {
    programToJSON(object, program);
    addJSONObjectItem(object, "name", createJSONString(getProgramNameIndexed(0, program).value_or("")));
}

void PlugBaseJSON::programToJSON(JSONNode& object, int program) const {
    valuesToJSON(object, programs[program]);
}

void PlugBaseJSON::abSlotToJSON(JSONNode& object, int slot) const {
    valuesToJSON(object, abSlots[slot]);
}

bool PlugBaseJSON::loadChunk(std::string_view chunk, bool isPreset) {
    return loadText(unzipChunk(chunk).text, isPreset);
}

int PlugBaseJSON::setChunk(std::string_view chunk, bool isPreset) {
    const UnzippedChunk unzipped = unzipChunk(chunk);
    loadText(unzipped.text, isPreset);
    // The size is returned whether or not the text could be loaded.
    return unzipped.size;
}

bool PlugBaseJSON::loadText(std::string_view text, bool isPreset) {
    // The scope spans the whole load, so a change of the A/B select parameter that arrives
    // meanwhile is stored as a plain value and does not switch slots.
    const LoadingScope loading(*this);
    const bool loaded = fromJSON(text, isPreset) != nullptr;
    onParametersChanged(true);
    return loaded;
}

JSONTree PlugBaseJSON::fromJSON(std::string_view text, bool isPreset) {
    JSONTree root = parseJSON(text);
    // Nothing has been written up to here, which is what lets a rejected text leave the state as
    // it was. beginFromJSON therefore also runs only for a text that will be loaded.
    if (!root || !holdsState(*root, isPreset))
        return nullptr;

    beginFromJSON(*root);
    if (isPreset) {
        // The number is read once, so the program that was filled is also the one applied, even if
        // another becomes current in between.
        const int program = getProgram();
        namedProgramFromJSON(*root, program);
        setProgram(program);
    } else {
        bankFromJSON(*root);
    }
    return root;
}

bool PlugBaseJSON::holdsState(const JSONNode& root, bool isPreset) const {
    // Looks for at least one usable item in the named array. The call through the member pointer
    // is still virtual, so an overridden holdsProgram is the one used.
    const auto anyIn = [&](std::string_view key, bool (PlugBaseJSON::*holds)(const JSONNode&) const) {
        const JSONNode* list = getJSONObjectItem(&root, key);
        return list && std::ranges::any_of(list->children, [&](const JSONTree& each) { return (this->*holds)(*each); });
    };
    return isPreset ? holdsProgram(root)
                    : anyIn("presets", &PlugBaseJSON::holdsProgram) || anyIn("ab", &PlugBaseJSON::holdsValues);
}

bool PlugBaseJSON::holdsProgram(const JSONNode& object) const {
    // A name alone is enough: a preset without parameters can still rename the program.
    return holdsValues(object) || getJSONString(&object, "name");
}

bool PlugBaseJSON::holdsValues(const JSONNode& object) const {
    if (getJSONArraySize(getJSONObjectItem(&object, "parameters")) == 0)
        return false;
    // One known parameter with a valid number is enough. An object whose members all have unknown
    // names counts as empty.
    for (int index = 0; index < kNumParams; ++index) {
        if (storedValue(object, index))
            return true;
    }
    return false;
}

void PlugBaseJSON::bankFromJSON(const JSONNode& root) {
    if (const JSONNode* presets = getJSONObjectItem(&root, "presets")) {
        // Programs beyond kNumPrograms are ignored, and those a shorter list does not reach keep
        // their values.
        for (int program = 0; program < std::min<int>(getJSONArraySize(presets), kNumPrograms); ++program)
            namedProgramFromJSON(*getJSONArrayItem(presets, program), program);
        // This has to come before the slots are read. Applying a program writes its values into
        // the current A/B slot, so afterwards it would overwrite what was just loaded there.
        setProgram(getProgram());
    }

    const JSONNode* slots = getJSONObjectItem(&root, "ab");
    for (int slot = 0; slot < numABSlots; ++slot) {
        if (!slots)
            storeABSlot(slot);
        else if (const JSONNode* object = getJSONArrayItem(slots, slot))
            abSlotFromJSON(*object, slot);
    }
}

void PlugBaseJSON::namedProgramFromJSON(const JSONNode& object, int program) {
    if (const JSONNode* name = getJSONString(&object, "name"))
        setProgramNameIndexed(name->text, program);
    programFromJSON(object, program);
}

void PlugBaseJSON::programFromJSON(const JSONNode& object, int program) {
    // This method is public and can be called with any number, so it checks the range before it
    // indexes programs.
    if (isProgram(program))
        valuesFromJSON(object, programs[program], kNumParams);
}

void PlugBaseJSON::abSlotFromJSON(const JSONNode& object, int slot) {
    valuesFromJSON(object, abSlots[slot], kNumParams);
}

std::optional<float> PlugBaseJSON::storedValue(const JSONNode& object, int index) const {
    const JSONNode* member = getJSONObjectItem(getJSONObjectItem(&object, "parameters"), paramName(index));
    // A number out of range is clamped, so 1.5 loads as 1, while one that is not a number counts
    // as absent.
    return member ? validNormalized(valueFromJSON(index, member->numberValue)) : std::nullopt;
}

void PlugBaseJSON::valuesFromJSON(const JSONNode& object, ProgramRecord& record, int valueCount) const {
    for (int index = 0; index < valueCount; ++index) {
        // An absent value leaves the record's old one in place.
        if (const auto value = storedValue(object, index))
            record.values[index] = *value;
    }
}

} // namespace sonadrift
