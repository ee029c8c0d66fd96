// AudioEffectX: what an effect adds to AudioEffect to follow the host's time, take MIDI, bracket the user's edits
// and describe itself.
#pragma once

#include "platform/effect/AudioEffect.h"
#include "platform/effect/VstEvent.h"
#include "platform/effect/VstTimeInfo.h"

#include <optional>

namespace sonadrift {

enum VstPinFlags : std::uint32_t { kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4 };

enum VstSpeakerArrangement : std::int32_t {
    kSpeakerArrMono = 0,
    kSpeakerArrStereo = 1,
    kSpeakerArrThreeChannels = 7,
    kSpeakerArrFourChannels = 11,
};

struct VstPinProperties {
    std::string label;
    std::uint32_t flags = 0;
    VstSpeakerArrangement arrangementType = kSpeakerArrMono;
};

enum VstPlugCategory : std::int32_t { kPlugCategUnknown = 0, kPlugCategEffect = 1 };

class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    // [window's thread] Around a user's gesture on a control. Each answers whether the host took note.
    virtual bool beginEdit(int index) { return callHost(audioMasterBeginEdit, index) != 0; }
    virtual bool endEdit(int index) { return callHost(audioMasterEndEdit, index) != 0; }

    // [any thread]
    virtual int processEvents(VstEvents /*events*/) { return 0; }
    virtual bool setBypass(bool /*on*/) { return false; }
    virtual int getGetTailSize() const { return 0; }

    // [any thread but the audio thread] Nothing is answered for a program or a pin that does not exist.
    virtual std::optional<std::string> getProgramNameIndexed(int category, int program) const = 0;
    virtual std::optional<VstPinProperties> getInputProperties(int index) = 0;
    virtual std::optional<VstPinProperties> getOutputProperties(int index) = 0;

    virtual std::string getVendorString() const { return {}; }
    virtual std::string getProductString() const { return {}; }
    virtual int getVendorVersion() const { return 0; }
    virtual VstPlugCategory getPlugCategory() const { return kPlugCategUnknown; }
    virtual int canDo(std::string_view /*capability*/) const { return 0; }
    virtual int vendorSpecific(std::int32_t index, std::intptr_t value, void* pointer, float opt) = 0;

protected:
    const VstTimeInfo* getTimeInfo(std::uint32_t wantedFlags); // [audio thread] Null when the host has none.
    std::string getHostVendorString();                         // Empty when the host does not say.
    void ioChanged() { callHost(audioMasterIOChanged); }
    void masterIdle() { callHost(audioMasterIdle); }
    void updateDisplay() { callHost(audioMasterUpdateDisplay); }
    void wantEvents() { callHost(audioMasterWantMidi, 0, 1); }
};

} // namespace sonadrift
