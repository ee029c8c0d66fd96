// From a typed note value to the entry of its menu. Each halving of the note is one step, or three for the delay.
#include "gui/product/TypedNoteValues.h"

#include "framework/NumberText.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

constexpr int entriesPerNoteValue = 3; // Dotted, straight and triplet, in that order.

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

    const int straightEntry = (std::ilogb(denominator) - 1) * entriesPerNoteValue;
    const NoteModifier modifier = modifierOf(text);
    const int shift = modifier == kNoteTriplet ? 1 : modifier == kNoteDotted ? -1 : 0;
    return std::clamp(straightEntry + shift, 0, lastDelayTimeEntry);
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
    return LFORate{std::clamp(oneBarEntry - std::ilogb(bars), 0, lastLFORateEntry), modifier};
}

} // namespace sonadrift
