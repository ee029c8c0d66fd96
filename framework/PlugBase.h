// PlugBase: what an effect needs besides its sound: parameters, programs, A/B slots, undo and redo.
// Every change lands in the current program and the current A/B slot, so the current program holds the live values.
#pragma once

#include "framework/Guard.h"
#include "framework/ParamInfo.h"
#include "platform/effect/AudioEffectX.h"

#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace sonadrift {

class AuWrappableInterface {
public:
    virtual ~AuWrappableInterface() = default;
    virtual float getParameterValue(int index) const = 0; // The parameter's normalised default.
};

constexpr std::string_view emptyProgramName = "-";
constexpr std::size_t maxProgramNameBytes = 23;

struct ProgramRecord {
    std::string name{emptyProgramName};
    std::array<Relaxed<float>, kNumParams> values;
};

using ABSlot = ProgramRecord;

struct UndoEntry {
    int index;
    float value;
};

// A value from outside as a parameter may hold it: within 0 to 1, or nothing when it is not a number.
std::optional<float> validNormalized(float value) noexcept;

// An index, program or slot that does not exist changes nothing and reads as zero or as an empty text.
class PlugBase : public AudioEffectX, public AuWrappableInterface {
public:
    static constexpr int numABSlots = 8;

    explicit PlugBase(AudioMasterCallback audioMaster);

    // [any thread] setParameter passes an index that is no parameter on to the editor, as it came.
    void setParameter(int index, float value) override;
    void setParameterAutomated(int index, float value) override;
    float getParameter(int index) const override;
    float getParameterValue(int index) const override;
    float getPlainValue(int index) const noexcept;
    virtual float normalizedToPlain(int index, float normalized) const;
    virtual float plainToNormalized(int index, float plain) const;
    int getStepCount(int index) const;
    int getStepSize(int index) const;

    // [any thread but the audio thread]
    std::string getParameterName(int index) const override;
    std::string getParameterLabel(int index) const override;
    std::string getParameterDisplay(int index) const override { return formatCurrentValue(index, false); }
    std::string formatCurrentValue(int index, bool cents) const;
    virtual std::string formatValue(int index, float normalized, bool cents) const;

    void setProgram(int program) override;
    void setCurrentProgramIndex(int program); // Makes it current without applying its values.
    void setProgramName(std::string_view name) override { setProgramNameIndexed(name, getProgram()); }
    void setProgramNameIndexed(std::string_view name, int program);
    std::string getProgramName() const override;
    std::optional<std::string> getProgramNameIndexed(int category, int program) const override;

    // [any thread] Goes up whenever a program's name changes, so that whoever lists the names can tell when to look.
    unsigned getProgramNameChanges() const noexcept { return programNameChanges; }

    // [any thread]
    void storeABSlot(int slot);
    void recallABSlot(int slot);
    int getABSlot() const { return currentABSlot; }
    void setABSelectParameter(int index) { abSelectParameter = index; } // Its plain value picks the slot; -1: none.

    // [window's thread] An edit that changes its parameter can be undone.
    bool beginEdit(int index) override;
    bool endEdit(int index) override;
    void undo() { replay(undoList, redoList); }
    void redo() { replay(redoList, undoList); }
    void clearUndoHistory();

    // [never during a block]
    void setSampleRate(float rateHz) override;
    void resume() override;

    // [audio thread]
    void processReplacing(const float* const* inputs, float* const* outputs, int frames) override;
    void processDoubleReplacing(const double* const* inputs, double* const* outputs, int frames) override;
    void process(const float* const* inputs, float* const* outputs, int frames) override;

    // [the instance timer's thread] Every 10 ms, while the effect is registered.
    virtual void onTimer() {}

    std::string getVendorString() const override { return "Quorvane"; }
    VstPlugCategory getPlugCategory() const override { return kPlugCategEffect; }
    std::optional<VstPinProperties> getInputProperties(int index) override;
    std::optional<VstPinProperties> getOutputProperties(int index) override;
    int vendorSpecific(std::int32_t index, std::intptr_t value, void* pointer, float opt) override;

    // Kept free for later effects on this base.
    virtual bool reserved160() { return false; }
    virtual double reserved170() { return -1.0; }
    virtual double reserved171() { return -1.0; }
    virtual bool reserved172() { return false; }
    virtual void reserved173() {}

protected:
    // [any thread] After one value changed, or possibly all of them.
    virtual void onParametersChanged(bool /*all*/) {}

    // [audio thread]
    virtual void doProcessReplacing(const float* const* inputs, float* const* outputs, int frames, bool accumulate) = 0;
    virtual void doProcessDoubleReplacing(const double* const* inputs, double* const* outputs, int frames,
                                          bool accumulate) = 0;

    // Marks the time in which a program, a slot or a state is being applied. Scopes nest, on any threads.
    class LoadingScope {
    public:
        explicit LoadingScope(PlugBase& effect) : depth(effect.loadingDepth) { ++depth; }
        ~LoadingScope() { --depth; }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        std::atomic<int>& depth;
    };

    bool isLoading() const noexcept { return loadingDepth > 0; }

    // A program change has two halves, for the first valueCount parameters. The first runs under programGuard, so that
    // two changes at once cannot mix their programs. The second calls the editor and the host, and so runs without.
    void applyProgram(int program, int valueCount) noexcept;
    void announceProgram(int valueCount);

    std::array<ProgramRecord, kNumPrograms> programs;
    std::array<ABSlot, numABSlots> abSlots;
    mutable Guard programGuard; // For the programs' names, and for which program is current.

private:
    bool switchesABSlot(int index, float value);
    void storeLiveValue(int index, float value) noexcept;
    void replay(std::vector<UndoEntry>& from, std::vector<UndoEntry>& to);

    const ParamTable& defaults = defaultParameters();
    ParamTable parameters = defaults;
    Relaxed<int> currentABSlot;
    Relaxed<int> abSelectParameter{-1};
    Relaxed<unsigned> programNameChanges; // Written under programGuard.
    std::atomic<int> loadingDepth{0};
    std::vector<UndoEntry> undoList;
    std::vector<UndoEntry> redoList;
};

inline float PlugBase::getPlainValue(int index) const noexcept {
    return isEffectParameter(index) ? parameters[index].plain.get() : 0;
}

} // namespace sonadrift
