// The events that an effect receives between blocks. Only MIDI events carry anything it understands.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace sonadrift {

enum VstEventType : std::int32_t { kVstUnknownType = 0, kVstMidiType = 1 };

enum MidiStatus : std::uint8_t { kMidiNoteOff = 0x80, kMidiNoteOn = 0x90, kMidiPitchBend = 0xE0 };

struct VstEvent {
    VstEventType type = kVstMidiType;
    std::array<std::uint8_t, 3> midiData{}; // The status byte and two data bytes.
};

using VstEvents = std::span<const VstEvent>;

} // namespace sonadrift
