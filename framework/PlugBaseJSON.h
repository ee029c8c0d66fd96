// PlugBaseJSON: an effect's programs and A/B slots as a StateChunk. A preset is the current program alone; a bank is
// everything, and is also what a host keeps in its project. An effect adds its own members by overriding the steps.
#pragma once

#include "framework/JSON.h"
#include "framework/PlugBase.h"
#include "framework/StateChunk.h"

namespace sonadrift {

// [any thread but the audio thread; blocks may be running]
class PlugBaseJSON : public PlugBase {
public:
    explicit PlugBaseJSON(AudioMasterCallback audioMaster);

    StateChunk getChunk(bool isPreset);

    // What a chunk does not mention keeps its value, and a chunk that cannot be read changes nothing.
    // The two do the same: loadChunk answers whether anything was loaded, setChunk the size that unzipChunk gave.
    [[nodiscard]] bool loadChunk(std::string_view chunk, bool isPreset);
    int setChunk(std::string_view chunk, bool isPreset);

    // Fills a program from its object, without its name and without applying it.
    virtual void programFromJSON(const JSONNode& object, int program);

protected:
    virtual JSONTree toJSON(bool isPreset);
    virtual void programToJSON(JSONNode& object, int program) const;
    virtual void abSlotToJSON(JSONNode& object, int slot) const;

    virtual JSONTree fromJSON(std::string_view text, bool isPreset);    // Null when nothing was loaded.
    virtual bool holdsState(const JSONNode& root, bool isPreset) const; // Whether it has anything to load.
    virtual bool holdsProgram(const JSONNode& object) const;
    virtual void beginFromJSON(const JSONNode& /*root*/) {}
    virtual void abSlotFromJSON(const JSONNode& object, int slot);
    virtual float valueFromJSON(int /*index*/, double value) const { return static_cast<float>(value); }

    // One value, or the first valueCount, from the "parameters" of a program's or a slot's object.
    std::optional<float> storedValue(const JSONNode& object, int index) const;
    void valuesFromJSON(const JSONNode& object, ProgramRecord& record, int valueCount) const;

private:
    bool holdsValues(const JSONNode& object) const;
    bool loadText(std::string_view text, bool isPreset);
    void namedProgramToJSON(JSONNode& object, int program) const;
    void namedProgramFromJSON(const JSONNode& object, int program);
    void bankFromJSON(const JSONNode& root);
};

// A float as it comes back from a stored text. Writing this instead of the value itself changes no digit, but keeps
// 0.9999999 from being saved as "1.000000" the first time and as "1" ever after.
float storedPrecision(float value);

} // namespace sonadrift
