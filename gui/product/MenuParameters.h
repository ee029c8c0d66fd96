// The parameters that are chosen from a menu or switched with a button. Their controls hold the number of an entry,
// where the effect holds a normalised value.
#pragma once

#include "engine/Menus.h"
#include "framework/ParamId.h"

#include <algorithm>
#include <array>

namespace sonadrift {

struct MenuParameter {
    int id;
    int lastEntry;
    int fullScaleEntry = lastEntry; // The entry that stands for the value 1, whether or not the menu goes that far.

    constexpr float valueOf(float entry) const { return entry / static_cast<float>(fullScaleEntry); }
};

// The switches have two entries, Off and On.
inline constexpr int lastSwitchEntry = 1;

// The delay time's range, and so its value 1, lies one entry past the end of its menu.
inline constexpr int delayTimeFullScale = std::ssize(delayNoteValues);

// clang-format off
inline constexpr auto menuParameters = std::to_array<MenuParameter>({
    {kMode, lastEntryOf(pitchModes)},             {kMode_b, lastEntryOf(pitchModes)},
    {kDelayMode, lastEntryOf(delayReaders)},      {kDelayMode_b, lastEntryOf(delayReaders)},
    {kFiltType, lastEntryOf(filterResponses)},    {kFiltType_b, lastEntryOf(filterResponses)},
    {kPitchLock, lastSwitchEntry},                {kPitchLock_b, lastSwitchEntry},
    {kDelaySynch, lastSwitchEntry},               {kDelaySynch_b, lastSwitchEntry},
    {kDelaySynchTime, lastEntryOf(delayNoteValues), delayTimeFullScale},
    {kDelaySynchTime_b, lastEntryOf(delayNoteValues), delayTimeFullScale},
    {kSync1, lastEntryOf(noteLengths)},           {kSync2, lastEntryOf(noteLengths)},
    {kSync3, lastEntryOf(noteLengths)},
    {kTrip1, lastEntryOf(noteModifiers)},         {kTrip2, lastEntryOf(noteModifiers)},
    {kTrip3, lastEntryOf(noteModifiers)},
    {kTopology, lastEntryOf(topologies)},         {kGainPoint, lastEntryOf(gainPoints)},
    {kFXMixPoint, lastEntryOf(fxMixPoints)},
    {kPresetSequence, lastSwitchEntry},           {kSequenceRate, lastEntryOf(sequenceRates)},
    {kSequenceRateDot, lastEntryOf(noteModifiers)}, {kSequenceRandom, lastSwitchEntry},
    {kBypass, lastSwitchEntry},                   {kStereoMode, lastEntryOf(stereoModes)},
    {kEnvSource, lastEntryOf(envelopeSources)},
});
// clang-format on

// Null for any other tag.
constexpr const MenuParameter* findMenuParameter(int tag) {
    const auto found = std::ranges::find(menuParameters, tag, &MenuParameter::id);
    return found != menuParameters.end() ? &*found : nullptr;
}

} // namespace sonadrift
