// AudioEffect: an effect as a host drives it, in terms that know nothing of any plug-in format.
// The effect talks back through one callback, which the host adaptor supplies.
#pragma once

#include "platform/effect/Relaxed.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sonadrift {

class AEffEditor;

enum AEffectFlags : std::uint32_t {
    effFlagsHasEditor = 1U << 0,
    effFlagsCanReplacing = 1U << 4,
    effFlagsProgramChunks = 1U << 5,
    effFlagsCanDoubleReplacing = 1U << 12,
};

// The effect record: what a host may know without asking.
struct AEffect {
    int numPrograms = 0;
    int numParams = 0;
    int numInputs = 0;
    int numOutputs = 0;
    std::uint32_t flags = 0;
    std::int32_t uniqueID = 0;
    Relaxed<int> initialDelay; // The latency last announced to the host, in samples.
    Relaxed<void*> user;       // The host adaptor's context for its callback.
};

enum AudioMasterOpcode : std::int32_t {
    audioMasterAutomate = 0,         // index: the parameter; opt: its new value
    audioMasterIdle = 3,             // the effect's timer gives the host a moment, outside any of its calls
    audioMasterWantMidi = 6,         // value: 1
    audioMasterGetTime = 7,          // value: the wanted flags; answers the address of a VstTimeInfo, or 0
    audioMasterIOChanged = 13,       // the latency has changed
    audioMasterGetVendorString = 32, // pointer: room for vendorStringRoom characters
    audioMasterUpdateDisplay = 42,   // the current program has changed
    audioMasterBeginEdit = 43,       // index: the parameter
    audioMasterEndEdit = 44,         // index: the parameter
};

constexpr std::size_t vendorStringRoom = 256;

using AudioMasterCallback = std::intptr_t (*)(AEffect& effect, AudioMasterOpcode opcode, int index, std::intptr_t value,
                                              void* pointer, float opt);

// Parameter values are normalised to 0..1. Any channel pointer of a block may be null.
class AudioEffect {
public:
    AudioEffect(AudioMasterCallback audioMaster, int numPrograms, int numParams);
    virtual ~AudioEffect() = default;
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    AEffect& getAeffect() noexcept { return record; }
    const AEffect& getAeffect() const noexcept { return record; }

    AEffEditor* getEditor() const noexcept { return editor; }
    void setEditor(AEffEditor* newEditor) noexcept;

    // [never during a block]
    virtual void setSampleRate(float rateHz) { sampleRate = rateHz; }
    virtual void setBlockSize(int frames) { blockSize = frames; }
    virtual void resume() {}
    virtual void suspend() {}
    float getSampleRate() const noexcept { return sampleRate; }
    int getBlockSize() const noexcept { return blockSize; }

    // [audio thread] The arrays hold numInputs and numOutputs channel pointers.
    virtual void processReplacing(const float* const* inputs, float* const* outputs, int frames) = 0;
    virtual void processDoubleReplacing(const double* const* inputs, double* const* outputs, int frames) = 0;
    virtual void process(const float* const* inputs, float* const* outputs, int frames) = 0;

    // [any thread]
    virtual void setParameter(int index, float value) = 0;
    virtual float getParameter(int index) const = 0;
    virtual void setParameterAutomated(int index, float value); // Sets it, then tells the host.
    int getProgram() const noexcept { return curProgram; }

    // [any thread but the audio thread]
    virtual std::string getParameterName(int index) const = 0;
    virtual std::string getParameterLabel(int index) const = 0;
    virtual std::string getParameterDisplay(int index) const = 0;
    virtual void setProgram(int program) = 0;
    virtual void setProgramName(std::string_view name) = 0;
    virtual std::string getProgramName() const = 0;

protected:
    // Answers 0 when there is no host.
    std::intptr_t callHost(AudioMasterOpcode opcode, int index = 0, std::intptr_t value = 0, void* pointer = nullptr,
                           float opt = 0);
    void automate(int index, float value) { callHost(audioMasterAutomate, index, 0, nullptr, value); }

    Relaxed<int> curProgram;

private:
    AudioMasterCallback audioMaster;
    AEffect record;
    AEffEditor* editor = nullptr;
    Relaxed<float> sampleRate{44100};
    Relaxed<int> blockSize{1024};
};

} // namespace sonadrift
