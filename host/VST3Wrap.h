// VST3Wrap: presents the effect to a VST 3 host, as component, audio processor and edit controller in one.
//
// A host gives every value twice, to the processor and to the controller, and sends back whatever it is told. So the
// effect's parameters are taken from process alone, and a value that came from the host is never reported to it:
// there is no road on which one could go round. "Program" is taken by both roads, as hosts select programs by either,
// and the second of the two finds the program already current and changes nothing. A program that the effect chose
// itself is told to the host, whose echo then finds it current too.
//
// Hosts count the steps of a menu where the effect counts its entries, so a stepped value is told at the host's own
// step of the same entry (HostSteps.h).
#pragma once

#include "engine/Plug.h"
#include "platform/effect/FourCharCode.h"
#include "platform/os/Thread.h"
#include "platform/vst3/SingleComponentEffect.h"

namespace sonadrift {

// The two parameters that the host sees besides the effect's own.
constexpr vst3::ParamID kProgramParamId = fourCharCode("prog");
constexpr vst3::ParamID kPitchBendParamId = fourCharCode("pitc");

// Set by the module's entry. VST 3 counts the steps between a parameter's values, where the effect counts the values.
inline constinit Relaxed<bool> runningAsVst3{false};

class VST3Wrap final : public vst3::Extended<vst3::SingleComponentEffect, vst3::IUnitInfo, vst3::IMidiMapping> {
public:
    using Result = vst3::Result;
    using ParamID = vst3::ParamID;

    explicit VST3Wrap(Plug::EditorFactory createEditor);

    // [user-interface thread] The state may be saved and loaded while blocks are running.
    Result initialize(vst3::FUnknown* context) override;
    Result setState(vst3::IBStream* stream) override;
    Result getState(vst3::IBStream* stream) override;

    // [any thread, never during a block]
    Result setBusArrangements(const vst3::SpeakerArrangement* inputs, std::int32_t numInputs,
                              const vst3::SpeakerArrangement* outputs, std::int32_t numOutputs) override;
    Result setupProcessing(const vst3::ProcessSetup* setup) override;
    Result setProcessing(vst3::Bool8 processing) override;

    // [audio thread] No allocation, lock or I/O.
    Result process(vst3::ProcessData* data) override;

    // [any thread]
    Result canProcessSampleSize(vst3::SampleSize size) override;
    std::uint32_t getLatencySamples() override { return effect->getLatency(); }
    std::uint32_t getTailSamples() override;
    double normalizedParamToPlain(ParamID id, double value) override;
    double plainParamToNormalized(ParamID id, double plain) override;
    double getParamNormalized(ParamID id) override;
    Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                       ParamID* id) override;
    Result restartComponent(std::int32_t flags);

    // [user-interface thread]
    std::int32_t getParameterCount() override { return numParams + (hasMidiInput ? 2 : 1); }
    Result getParameterInfo(std::int32_t index, vst3::ParameterInfo* info) override;
    Result getParamStringByValue(ParamID id, double value, vst3::Text text) override;
    Result getParamValueByString(ParamID id, const char16_t* text, double* value) override;
    Result setParamNormalized(ParamID id, double value) override;
    vst3::IPlugView* createView(const char* name) override;

    // [user-interface thread] One unit with one list of programs, which have nothing but their names.
    std::int32_t getUnitCount() override { return 1; }
    std::int32_t getProgramListCount() override { return 1; }
    std::int32_t getSelectedUnit() override { return vst3::kRootUnit; }
    Result selectUnit(std::int32_t unit) override { return vst3::okIf(unit == vst3::kRootUnit); }
    Result getUnitInfo(std::int32_t index, vst3::UnitInfo* info) override;
    Result getProgramListInfo(std::int32_t index, vst3::ProgramListInfo* info) override;
    Result getProgramName(std::int32_t list, std::int32_t program, vst3::Text name) override;
    Result getProgramInfo(std::int32_t, std::int32_t, const char*, vst3::Text) override { return Result::no; }
    Result hasProgramPitchNames(std::int32_t, std::int32_t) override { return Result::no; }
    Result getProgramPitchName(std::int32_t, std::int32_t, std::int16_t, vst3::Text) override { return Result::no; }
    Result setUnitProgramData(std::int32_t, std::int32_t, vst3::IBStream*) override { return Result::ok; }
    Result getUnitByBus(vst3::MediaType, vst3::BusDirection, std::int32_t, std::int32_t, std::int32_t*) override {
        return Result::no;
    }

private:
    static constexpr int pitchBendValues = 2 * Plug::pitchBendCentre;

    static constexpr int noProgram = -1;

    // VST3Wrap.cpp
    void announceStartingValues();
    bool valuesDifferFromDefaults() const;
    static std::intptr_t wrapAudioMaster(AEffect& record, AudioMasterOpcode opcode, int index, std::intptr_t value,
                                         void* pointer, float opt);
    void reportAutomation(ParamID id, float normalized);
    void reportChange(ParamID id, double value);
    void reportProgram();
    void reportProgramNames();
    vst3::BusList describeBuses(vst3::SpeakerArrangement arrangement) const;
    bool receivesMidi() const { return effect->canDo("receiveVstMidiEvent") != 0; }

    // The effect also knows the tags of its editor by such numbers, and those are none of the host's business.
    bool isEffectParameterId(ParamID id) const noexcept { return id < static_cast<ParamID>(numParams); }

    // VST3WrapProcess.cpp
    enum class Point { first, last };
    void applyChanges(vst3::IParameterChanges& changes, Point point);
    void takeHostValue(int index, float value);
    void applyEvents(vst3::IEventList& events);
    void requestProgram(double value);
    void takeRequestedProgram();
    void processAudio(const vst3::ProcessData& data);
    void sendPitchBend(double value);
    void sendMidi(MidiStatus status, int data1, int data2);

    // VST3WrapController.cpp
    void describeEffectParameter(int index, vst3::ParameterInfo& info) const;
    std::optional<int> programAt(double value);
    std::string textOf(ParamID id, double value);
    std::optional<double> valueOf(ParamID id, std::string_view text);

    // [any thread] What the host is told of an effect parameter: its step count, and its value on those steps. Values
    // from the host need no converting, as the effect reads step k as entry k. No allocation.
    int hostSteps(int index) const noexcept;
    double hostValue(int index, float normalized) const noexcept;

    // The audio thread's own, but for the mark by which it recognises itself in the effect's callback.
    VstTimeInfo timeInfo;
    vst3::IParameterChanges* outputChanges = nullptr;
    Relaxed<os::ThreadId> threadInProcess{os::ThreadId::none};
    int requestedProgram = noProgram; // Waits for a block in which no other thread holds the programs.

    const std::unique_ptr<Plug> effect;
    const int numPrograms = effect->getAeffect().numPrograms;
    const int numParams = effect->getAeffect().numParams;
    const vst3::BusList monoBuses = describeBuses(vst3::SpeakerArrangement::mono);
    const vst3::BusList stereoBuses = describeBuses(vst3::SpeakerArrangement::stereo);
    Relaxed<bool> hasMidiInput;
    std::atomic<bool> startingValuesAnnounced{false};

    // What the host was last told, or chose itself. The effect's constructor has settled both before anyone listens.
    Relaxed<int> programKnownToHost{effect->getProgram()};
    Relaxed<unsigned> programNameChangesTold{effect->getProgramNameChanges()};
    Relaxed<os::ThreadId> threadLoadingState{os::ThreadId::none}; // Inside the host's setState.
};

} // namespace sonadrift
