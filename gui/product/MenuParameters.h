// The parameters that are chosen from a menu or switched with a button. Their controls hold the number of an entry,
// where the effect holds a normalised value.
#pragma once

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

// clang-format off
inline constexpr auto menuParameters = std::to_array<MenuParameter>({
    {kMode, 9},                {kMode_b, 9},
    {kDelayMode, 2},           {kDelayMode_b, 2},
    {kFiltType, 8},            {kFiltType_b, 8},
    {kPitchLock, 1},           {kPitchLock_b, 1},
    {kDelaySynch, 1},          {kDelaySynch_b, 1},
    {kDelaySynchTime, 13, 14}, {kDelaySynchTime_b, 13, 14},
    {kSync1, 10},              {kSync2, 10},               {kSync3, 10},
    {kTrip1, 2},               {kTrip2, 2},                {kTrip3, 2},
    {kTopology, 3},            {kGainPoint, 4},            {kFXMixPoint, 1},
    {kPresetSequence, 1},      {kSequenceRate, 6},         {kSequenceRateDot, 2}, {kSequenceRandom, 1},
    {kBypass, 1},              {kStereoMode, 2},           {kEnvSource, 2},
});
// clang-format on

// Null for any other tag.
constexpr const MenuParameter* findMenuParameter(int tag) {
    const auto found = std::ranges::find(menuParameters, tag, &MenuParameter::id);
    return found != menuParameters.end() ? &*found : nullptr;
}

} // namespace sonadrift
