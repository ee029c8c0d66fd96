// Plug: the effect. Two signal chains, one for each parameter set, driven by three LFOs and an envelope follower.
//
// Whoever changes a parameter only stores it. The audio thread alone derives the chains' settings and the LFO tables
// from what is stored, at the start of a block, so nothing ever changes under a block's feet.
#pragma once

#include "engine/GUIProgram.h"
#include "engine/Menus.h"
#include "engine/MusicalTime.h"
#include "engine/PlugEditor.h"
#include "engine/dsp/Shifter.h"
#include "framework/PlugBaseJSON.h"

#include <filesystem>
#include <span>

namespace sonadrift {

enum ModSource : int { kSourceLFO1, kSourceLFO2, kSourceLFO3, kSourceEnvelope, kNumModSources };
enum ParameterSet : int { kSetA, kSetB, kNumSets };

// The parameter of set A behind each ModTarget.
constexpr std::array<ParamId, kNumModTargets> modTargetParameters{kWetDry, kPitchShift, kDelay,    kFeedback, kFreq,
                                                                  kQ,      kGain,       kFadeTime, kOutMix};

// Where a knob would stand, from 0 to 1, for a value of the target's control curve.
float modulationDisplayValue(float value, int target) noexcept;

class Plug final : public PlugBaseJSON {
public:
    using EditorFactory = std::unique_ptr<PlugEditor> (*)(Plug& effect);

    static constexpr int displayHistorySize = 8192;
    static constexpr int samplesPerDisplayValue = 8;
    static constexpr int pitchBendCentre = 8192;

    explicit Plug(AudioMasterCallback audioMaster, EditorFactory createEditor = nullptr);
    ~Plug() override;

    // [never during a block] The first two allocate.
    void setSampleRate(float rateHz) override;
    void setBlockSize(int frames) override;
    void resume() override;

    // [any thread] The editor's saved values count as parameters here, but the audio thread may not set them.
    void setParameter(int index, float value) override;
    float getParameter(int index) const override;
    bool setBypass(bool on) override;
    int processEvents(VstEvents events) override;
    int getPitchBend() const noexcept { return pitchBend; } // 0 to 16383.
    int getLatency() const noexcept { return bypassed() ? 0 : latencySamples; }

    // [audio thread] A program change that the host asks for while blocks run. While another thread holds the
    // programs it changes nothing and answers false, and the caller tries again with a later block.
    bool trySetProgram(int program);

    // [any thread but the audio thread]
    void setProgram(int program) override;
    void programFromJSON(const JSONNode& object, int program) override;
    std::string formatValue(int index, float normalized, bool cents) const override;
    void applySetupOptions();

    // [the instance timer's thread] Outside any of the host's calls, so the host may take news here that it cannot
    // take while it changes a program or loads a state.
    void onTimer() override {
        updateLatency();
        masterIdle();
    }
    void updateLatency();

    std::string getProductString() const override { return "Sonadrift"; }
    int getVendorVersion() const override { return 1; }
    int canDo(std::string_view capability) const override;

    // [window's thread] For the editor. An edit of a curve is heard from the next block on, and becomes part of the
    // program when the LFO's shape is next set.
    const std::filesystem::path& getDefaultBankPath() const { return defaultBankPath; }
    Guarded<BezierCurve> getLFOCurve(int lfo) { return {lfoCurves[lfo], programGuard}; }
    void randomizeLFOCurve(int lfo, bool flat);
    bool takeLFOCurvesChanged() noexcept { return lfoCurvesChanged.exchange(false); }
    float getLFOPhase(int lfo) const noexcept { return lfoPhase[lfo]; }                  // In cycles, not wrapped.
    float getModulatedValue(int index) const noexcept { return modulatedValues[index]; } // Set A's targets, then B's.
    void getDisplayHistory(std::span<float, displayHistorySize> oldestFirst) const noexcept;

private:
    static constexpr int lfoTableSize = 2048;
    static constexpr int programValueCount = kPresetSequence; // The settings from here on belong to the bank.

    using Samples = std::span<double>;
    using TargetValues = std::array<double, kNumModTargets>;

    enum BlockBuffer : int {
        leftBuffer,
        rightBuffer,
        firstSourceBuffer,
        envelopeBuffer = firstSourceBuffer + static_cast<int>(kSourceEnvelope),
        firstCurveBuffer,
        numBlockBuffers = firstCurveBuffer + static_cast<int>(kNumModTargets),
    };

    struct EnvelopeCoefficients {
        double b0, b1, b2, a1, a2;
    };

    struct EnvelopeState {
        double x1, x2, y1, y2, envelope;
    };

    bool bypassed() const noexcept { return isOn(kBypass); }
    bool isOn(int index) const noexcept { return getPlainValue(index) != 0; }
    int getChoice(int index) const noexcept { return static_cast<int>(getPlainValue(index)); }
    Shifter& shifter(ParameterSet set) noexcept { return set == kSetA ? shifterA : shifterB; }

    // Plug.cpp
    void resetChains();

    // PlugPrograms.cpp
    void storeEditorValue(int index, float value);
    void changeProgram(int program, std::unique_lock<Guard> lock); // Lets go of programGuard before telling anyone.
    JSONTree toJSON(bool isPreset) override;
    JSONTree fromJSON(std::string_view text, bool isPreset) override;
    bool holdsState(const JSONNode& root, bool isPreset) const override;
    bool holdsProgram(const JSONNode& object) const override;
    void programToJSON(JSONNode& object, int program) const override;
    void sequencerFromJSON(const JSONNode& bank);

    // PlugSettings.cpp
    void onParametersChanged(bool all) override;
    void deriveSettings() noexcept;
    void deriveSourceSettings() noexcept;
    void deriveChainSettings(ParameterSet set) noexcept;

    // PlugBlock.cpp
    void doProcessReplacing(const float* const* inputs, float* const* outputs, int frames, bool accumulate) override;
    void doProcessDoubleReplacing(const double* const* inputs, double* const* outputs, int frames,
                                  bool accumulate) override;
    template <class Sample>
    struct Channels;
    template <class Sample>
    void processBlock(Channels<Sample> channels, int frames);
    template <class Sample>
    void processSlice(const Channels<Sample>& channels, int frames, const VstTimeInfo& time);
    template <class Sample>
    void gatherEnvelopeInput(const Channels<Sample>& channels, Samples sum) const noexcept;
    void runChains(Samples left, Samples right, StereoMode mode, double tempo) noexcept;
    void ensureBlockBuffers(int frames);
    Samples buffer(int which, int frames) noexcept { return {blockBuffers[which].data(), std::size_t(frames)}; }

    // PlugModulation.cpp
    TargetValues knobValues(ParameterSet set) const noexcept;
    TargetValues baseValues(ParameterSet set, double tempo) const noexcept;
    ControlCurves buildCurves(ParameterSet set, int frames, double tempo) noexcept;
    void showModulatedValues(ParameterSet set, const TargetValues& values) noexcept;
    void runEnvelope(Samples samples) noexcept;
    void writeDisplayHistory(std::span<const double> envelope) noexcept;

    // PlugLFOs.cpp
    void runLFO(int lfo, const VstTimeInfo& time, Samples out) noexcept;
    void beginLFOCycle(int lfo) noexcept;
    void updateLFOTables() noexcept;

    // PlugSequencer.cpp
    void runSequencer(const VstTimeInfo& time, int frames);
    std::optional<int> nextInSequence() const noexcept; // [under programGuard]

    // The curves and the programs' curve texts are under programGuard.
    std::array<GUIProgram, kNumPrograms> guiPrograms;
    std::array<BezierCurve, numLFOs> lfoCurves;
    std::filesystem::path defaultBankPath;

    // Written by any thread, for the audio thread.
    std::atomic<bool> settingsStale{true};
    Relaxed<bool> extraSyncRange;
    Relaxed<int> midiNoteOffset; // In semitones from middle C.
    Relaxed<int> pitchBend{pitchBendCentre};

    // Written by the audio thread, for the editor.
    std::array<Relaxed<float>, static_cast<int>(kNumSets) * kNumModTargets> modulatedValues;
    std::array<Relaxed<float>, numLFOs> lfoPhase;
    std::array<Relaxed<float>, displayHistorySize> displayHistory;
    Relaxed<int> historyIndex;
    Relaxed<bool> lfoCurvesChanged;

    // The audio thread's own.
    std::array<std::vector<double>, numBlockBuffers> blockBuffers;
    int blockCapacity = 0;
    StereoMode stereoMode = kModeStereo;
    Shifter shifterA;
    Shifter shifterB;

    std::array<std::array<float, lfoTableSize>, numLFOs> lfoTables{};
    std::array<int, numLFOs> lfoLastIndex{};
    std::array<double, numLFOs> lfoOutput{};
    std::array<double, numLFOs> lfoSmoothing{};
    std::array<bool, numLFOs> lfoRenewalDue{};

    EnvelopeCoefficients envCoeffs{};
    EnvelopeState envState{};
    double envAttack = 0;
    double envRelease = 0;
    double envThreshold = 0;
    double envScale = 0;

    StepClock stepClock;
    bool stepDue = false;

    std::unique_ptr<PlugEditor> plugEditor; // Last, so that it goes while all that it uses is still there.
};

} // namespace sonadrift
