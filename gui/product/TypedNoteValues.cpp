// From a typed note value to the entry of its menu. Each halving of the note is one step, or three for the delay.
#include "gui/product/TypedNoteValues.h"

#include "framework/NumberText.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

constexpr int entriesPerNoteValue = 3; // Dotted, straight and triplet, in that order.

// The delay-time entry of a note that halves the whole note this many times, before the menu's ends are applied: a
// dotted half note lies before the first entry.
constexpr int delayTimeEntry(int halvings, NoteModifier modifier) {
    const int shift = modifier == kNoteTriplet ? 1 : modifier == kNoteDotted ? -1 : 0;
    return (halvings - 1) * entriesPerNoteValue + shift;
}

// Whether each row of the menu is where delayTimeEntry puts its note, so that the arithmetic can stand in for a search.
consteval bool delayTimeEntriesFollowTheirNotes() {
    for (int entry = 0; entry <= lastDelayTimeEntry; ++entry) {
        const DelayNoteChoice& note = delayNoteValues[entry];
        int halvings = 0;
        float whole = 1;
        for (; whole < note.divisor; whole *= 2)
            ++halvings;
        if (whole != note.divisor || delayTimeEntry(halvings, note.modifier) != entry)
            return false;
    }
    return true;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

int takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return parseInteger(digits);
}

// Where a keyboard's decimal key types a comma, a musician reaching for the point gets one: both mean dotted.
NoteModifier modifierOf(std::string_view suffix) {
    if (suffix.starts_with('t'))
        return kNoteTriplet;
    return suffix.starts_with('.') || suffix.starts_with(',') ? kNoteDotted : kNoteStraight;
}

bool startsWithDigit(std::string_view text) {
    return text.find_first_of("0123456789") == 0;
}

} // namespace

std::optional<int> parseDelayTime(std::string_view text) {
    if (!takePrefix(text, "1/"))
        return std::nullopt;
    const int denominator = takeDigits(text);
    if (denominator == 0)
        return 0;

    static_assert(delayTimeEntriesFollowTheirNotes());
    return std::clamp(delayTimeEntry(std::ilogb(denominator), modifierOf(text)), 0, lastDelayTimeEntry);
}

std::optional<LFORate> parseLFORate(std::string_view text) {
    if (!startsWithDigit(text))
        return std::nullopt;
    const int numerator = takeDigits(text);
    const int denominator = takePrefix(text, "/") ? takeDigits(text) : 1;
    if (numerator == 0 && denominator == 0)
        return std::nullopt;

    const NoteModifier modifier = modifierOf(text);
    if (numerator == 0 || denominator == 0)
        return LFORate{numerator == 0 ? lastLFORateEntry : 0, modifier};

    const float bars = static_cast<float>(numerator) / static_cast<float>(denominator);
    static_assert(noteLengthsHalveFromOneBar());
    return LFORate{std::clamp(oneBarEntry - std::ilogb(bars), 0, lastLFORateEntry), modifier};
}

} // namespace sonadrift
