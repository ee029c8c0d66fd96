// Note values as a musician types them into the tempo menus: "1/8", "1/4." or "1/4," for a dotted note, "2t" for a
// triplet.
// What lies beyond a menu's ends becomes its first or its last entry.
#pragma once

#include "engine/MusicalTime.h"

#include <optional>
#include <string_view>

namespace sonadrift {

constexpr int lastDelayTimeEntry = lastEntryOf(delayNoteValues);
constexpr int lastLFORateEntry = lastEntryOf(noteLengths);

// The entry of the delay-time menu. Nothing unless the text begins with "1/".
std::optional<int> parseDelayTime(std::string_view text);

struct LFORate {
    int entry;
    NoteModifier modifier;

    bool operator==(const LFORate&) const = default;
};

// The text is a cycle's length in bars, whole or as a fraction. Nothing unless it starts with a digit, and nothing for
// zero over zero.
std::optional<LFORate> parseLFORate(std::string_view text);

} // namespace sonadrift
