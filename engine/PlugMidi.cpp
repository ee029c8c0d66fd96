// What plays the effect besides its knobs and programs: MIDI notes transpose it, and the pitch wheel bends it.
#include "engine/Plug.h"

namespace sonadrift {

int Plug::processEvents(VstEvents events) {
    constexpr int middleC = 60;

    for (const VstEvent& event : events) {
        if (event.type != kVstMidiType)
            continue;
        const auto [statusAndChannel, data1, data2] = event.midiData;
        const int status = statusAndChannel & 0xF0;

        if (status == kMidiNoteOn && data2 != 0) {
            midiNoteOffset = data1 - middleC;
        } else if (status == kMidiNoteOn || status == kMidiNoteOff) {
            if (midiNoteOffset == data1 - middleC)
                midiNoteOffset = 0;
        } else if (status == kMidiPitchBend) {
            // Unlike on a MIDI cable, the high bits come first.
            pitchBend = (data1 & 0x7F) << 7 | (data2 & 0x7F);
        }
    }
    return 1;
}

} // namespace sonadrift
