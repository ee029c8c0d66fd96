// The menus of the engine's settings, each once. A table lists a menu's entries in menu order, each with the label
// that the menu shows and what choosing it sets, so that the engine, the editor's menus, the typed note values and the
// factory programs all follow the same list. The parameters' ranges are part of saved projects and keep their own
// numbers; a test holds each of them against its list.
//
// tools/art draws the labels into the interface description from here. It takes the first text of every row between
// a table's "({" and its "});", so every row begins with its label.
#pragma once

#include "engine/dsp/EQ.h"
#include "engine/dsp/Shifter.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace sonadrift {

enum StereoMode : int { kModeStereo, kModeLeftRight, kModeMidSide };
enum NoteModifier : int { kNoteStraight, kNoteDotted, kNoteTriplet };
enum EnvelopeSource : int { kMainAndSidechain, kSidechainOnly, kMainOnly };

struct PitchModeChoice {
    std::string_view label;
    PitchMode mode;
};

struct DelayReaderChoice {
    std::string_view label;
    Shifter::DelayMode reader;
};

struct FilterChoice {
    std::string_view label;
    EQ::Type response;
    int order;
};

struct TopologyChoice {
    std::string_view label;
    Shifter::Topology topology;
};

struct FxMixChoice {
    std::string_view label;
    bool mixesToFilter;
};

struct GainPointChoice {
    std::string_view label;
    Shifter::GainPoint point;
};

struct StereoModeChoice {
    std::string_view label;
    StereoMode mode;
};

struct NoteModifierChoice {
    std::string_view label;
    NoteModifier modifier;
    double lengthFactor; // How much longer than the straight note the modified one lasts.
};

struct NoteLengthChoice {
    std::string_view label;
    double bars;
};

struct DelayNoteChoice {
    std::string_view label;
    float divisor; // Of a whole note.
    NoteModifier modifier;
};

struct EnvelopeSourceChoice {
    std::string_view label;
    EnvelopeSource source;
};

// The menu of kMode.
inline constexpr auto pitchModes = std::to_array<PitchModeChoice>({
    {"Sync Fwd New", {.sync = true}},
    {"Sync Rev New", {.reverse = true, .sync = true}},
    {"Sync Fwd Old", {.old = true, .sync = true}},
    {"Sync Rev Old", {.old = true, .reverse = true, .sync = true}},
    {"Async Fwd", {}},
    {"Async Rev", {.reverse = true}},
    {"Async Fwd Geo", {.geo = true}},
    {"Async Rev Geo", {.reverse = true, .geo = true}},
    {"SemiSynch Fwd", {.sync = true, .semi = true}},
    {"SemiSynch Rev", {.reverse = true, .sync = true, .semi = true}},
});

// The menu of kDelayMode: how the delay line is read between its samples.
inline constexpr auto delayReaders = std::to_array<DelayReaderChoice>({
    {"Bit", Shifter::kBit},
    {"Crunchy", Shifter::kCrunchy},
    {"Modern", Shifter::kModern},
});

// The menu of kFiltType.
inline constexpr auto filterResponses = std::to_array<FilterChoice>({
    {"12dB LPF", EQ::Type::lowPass, 2},
    {"24dB LPF", EQ::Type::lowPass, 4},
    {"48dB LPF", EQ::Type::lowPass, 8},
    {"12dB HPF", EQ::Type::highPass, 2},
    {"24dB HPF", EQ::Type::highPass, 4},
    {"48dB HPF", EQ::Type::highPass, 8},
    {"12dB BPF", EQ::Type::bandPass, 2},
    {"24dB BPF", EQ::Type::bandPass, 4},
    {"12dB Notch", EQ::Type::notch, 2},
});

// The menu of kTopology. (FB) marks what sits in the feedback loop.
inline constexpr auto topologies = std::to_array<TopologyChoice>({
    {"Delay (FB), Filter", Shifter::kFilterAfterLoop},
    {"Delay, Filter (FB)", Shifter::kFilterAfterDelay},
    {"Filter, Delay (FB)", Shifter::kFilterBeforeDelay},
    {"Delay (FB) | Filter", Shifter::kFilterBesideLoop},
});

// The menu of kFXMixPoint: whose output the output mix takes as the effect.
inline constexpr auto fxMixPoints = std::to_array<FxMixChoice>({
    {"Delay", false},
    {"Filter", true},
});

// The menu of kGainPoint.
inline constexpr auto gainPoints = std::to_array<GainPointChoice>({
    {"Input", Shifter::kGainAtInput},
    {"Shifter", Shifter::kGainAtShifter},
    {"Delay", Shifter::kGainAtDelay},
    {"Filter", Shifter::kGainAtFilter},
    {"Mix", Shifter::kGainAtMix},
});

// The menu of kStereoMode: how the two chains meet the channels.
inline constexpr auto stereoModes = std::to_array<StereoModeChoice>({
    {"Stereo", kModeStereo},
    {"L+R", kModeLeftRight},
    {"M+S", kModeMidSide},
});

// The menus of kTrip1 to kTrip3 and of kSequenceRateDot.
inline constexpr auto noteModifiers = std::to_array<NoteModifierChoice>({
    {"None", kNoteStraight, 1},
    {"Dotted", kNoteDotted, 1.5},
    {"Triplet", kNoteTriplet, 2.0 / 3},
});

// The menus of kSync1 to kSync3, the length of an LFO's cycle. Each entry halves it; between two entries the rate
// lies between theirs.
inline constexpr auto noteLengths = std::to_array<NoteLengthChoice>({
    {"16 bars", 16},
    {"8 bars", 8},
    {"4 bars", 4},
    {"2 bars", 2},
    {"1 bar", 1},
    {"1/2", 1.0 / 2},
    {"1/4", 1.0 / 4},
    {"1/8", 1.0 / 8},
    {"1/16", 1.0 / 16},
    {"1/32", 1.0 / 32},
    {"1/64", 1.0 / 64},
});

// The menu of kSequenceRate, the time between two steps of the preset sequencer: the first of the note lengths.
inline constexpr int sequenceRateCount = 7;
inline constexpr auto sequenceRates = std::span(noteLengths).first<sequenceRateCount>();

// The menu of kDelaySynchTime: the echo's distance as a note value.
// clang-format off
inline constexpr auto delayNoteValues = std::to_array<DelayNoteChoice>({
                                                {"1/2", 2, kNoteStraight},   {"1/2t", 2, kNoteTriplet},
    {"1/4.", 4, kNoteDotted},   {"1/4", 4, kNoteStraight},   {"1/4t", 4, kNoteTriplet},
    {"1/8.", 8, kNoteDotted},   {"1/8", 8, kNoteStraight},   {"1/8t", 8, kNoteTriplet},
    {"1/16.", 16, kNoteDotted}, {"1/16", 16, kNoteStraight}, {"1/16t", 16, kNoteTriplet},
    {"1/32.", 32, kNoteDotted}, {"1/32", 32, kNoteStraight}, {"1/32t", 32, kNoteTriplet},
});
// clang-format on

// The menu of kEnvSource: what the envelope follower listens to. "Int" is the main input, "Ext" the sidechain.
inline constexpr auto envelopeSources = std::to_array<EnvelopeSourceChoice>({
    {"Int+Ext", kMainAndSidechain},
    {"Ext", kSidechainOnly},
    {"Int", kMainOnly},
});

template <class Menu>
constexpr int lastEntryOf(const Menu& menu) {
    return static_cast<int>(std::size(menu)) - 1;
}

// The row of an entry. An index beyond either end, which a saved value may hold, takes the nearer end's row.
template <class Menu>
constexpr const auto& entryOf(const Menu& menu, int entry) noexcept {
    return menu[static_cast<std::size_t>(std::clamp(entry, 0, lastEntryOf(menu)))];
}

// The entry of a label, as the menu shows it. A label that no entry has does not compile.
template <class Menu>
consteval int entryLabelled(const Menu& menu, std::string_view label) {
    const auto found = std::ranges::find_if(menu, [label](const auto& row) { return row.label == label; });
    if (found == std::end(menu))
        throw std::invalid_argument("no entry has this label");
    return static_cast<int>(found - std::begin(menu));
}

inline constexpr int oneBarEntry = entryLabelled(noteLengths, "1 bar");

} // namespace sonadrift
