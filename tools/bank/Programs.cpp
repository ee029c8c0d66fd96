// After a change here, "make bank" writes the factory bank anew.
#include "tools/bank/Programs.h"

#include "engine/Menus.h"

namespace sonadrift::bank {

namespace {

// The plain value of a switch that is turned on, as PitchLock and Delay Synch take it.
constexpr double on = 1;

// These count from 1 because depth prints them into a parameter's title. Another order here would
// address other parameters. The follower comes out as 4.
enum Source { lfo1 = 1, lfo2, lfo3, follower };
// Printed behind the arrow of the same titles: toPitch is 2, so depth(follower, toPitch, -14) sets
// "Mod 4->2".
enum Target { toWetDry = 1, toPitch, toDelay, toFeedback, toFrequency };

// Pages count from 0 and sources from 1, so the follower is page 3 but source 4.
constexpr int followerPage = 3;

// Shift is a percentage in which 100 is one octave: 7 semitones become 58.33, and -12 become -100.
// Fractions detune, as 0.07 of a semitone, or 7 cents, becomes 0.583.
Setting semitones(double shift) {
    return {"Shift", shift * 100 / 12};
}

// On the pitch, 100 % is two octaves.
Setting depth(Source source, Target target, double percent) {
    // The percentage may be negative, which turns the modulation round. With 24 semitones as the
    // whole, 50 on the pitch is 12 semitones, -14 is 3.36 downwards, and 0.6 is 0.144, or about 14
    // cents.
    return {"Mod " + std::to_string(source) + "->" + std::to_string(target), percent};
}

// Addresses the second set of effect parameters, which have the titles of the first with a 2
// behind them: setB({"Delay", 21}) sets "Delay 2" to 21. The value passes unchanged, so it wraps
// semitones as well. The programs that use it also choose a Stereo Mode, "L+R" or "M+S".
Setting setB(const Setting& setting) {
    return {setting.title + " 2", setting.plain};
}

// The number is the choice that the editor's menu shows, and the string is the curve itself; the
// two are saved separately, so they have to be changed together. The bank's writer puts the curve
// between quotes as it stands, so it must contain no quote or backslash.
const Shape sine{4, "0,0.5,0.5,0.5,0.2,0.0,0.3,0,0.5,0.5,1,0.5,0.7,1,0.8,1"};
// Random Arpeggio gives this to LFO 1, whose depth of 50 on the pitch is one octave.
const Shape newLevelEachCycle{7, "0,0.5,1,0.5,0,0.5,1,0.5"};
// Worn Tape lists this second, after the sine, so it belongs to LFO 2. The bank's writer counts
// curves from 0 and menu choices from 1, so it is saved under "LFO1" and "kGUILFOShape2".
const Shape flutter{
    8, "0,0.5,0.3,0.35,0.08,0.05,0.2,0.1,0.3,0.35,0.62,0.6,0.4,0.6,0.5,1,0.62,0.6,1,0.5,0.74,0.2,0.9,0.95"};

} // namespace

// A bank that comes back from a file is sorted by name, so the programs stand in the order of their names, and the
// sequencer steps through them in that order too. The first, which a new instance starts with, is a gentle one.
// clang-format off
std::vector<Program> factoryPrograms() {
    // A program's place here is its number: makeBank writes the names and shapes in this order,
    // then selects each program by its index to dial in its settings. The settings are applied one
    // by one in the order listed, and a title that the plug-in does not have ends the run with an
    // exception. Titles are whole names, so "Synch 2" and "Trip 2" are written out for LFO 2
    // without setB. An empty pair of braces before followerPage stands for no shapes, so that the
    // page lands in its own field.
    return {
        {"Airy Doubler", {
            {"Stereo Mode", entryLabelled(stereoModes, "L+R")}, semitones(-0.07), {"Delay", 14},
            {"DelayMode", entryLabelled(delayReaders, "Modern")}, {"Wet/Dry", 35}, {"Gain", 140},
            setB(semitones(0.07)), setB({"Delay", 21}), setB({"DelayMode", entryLabelled(delayReaders, "Modern")}),
            setB({"Wet/Dry", 35}), setB({"Gain", 140})}},
        {"Barber Pole", {
            semitones(0.2), {"Delay", 4}, {"DelayMode", entryLabelled(delayReaders, "Modern")}, {"Feedback", 88},
            {"Freq", 9000}, {"Q", 0.6}, {"Wet/Dry", 50}}},
        {"Bend On Attack", {
            depth(follower, toPitch, -14), {"Env Attack", 4}, {"Env Release", 160}, {"Env Thresh", -24},
            {"Env Scale", 6}, {"Delay", 90}, {"Feedback", 35}, {"OutputMix", 35}, {"Wet/Dry", 70}, {"Gain", 130}},
            {}, followerPage},
        {"Crystal Rain", {
            {"Stereo Mode", entryLabelled(stereoModes, "L+R")}, semitones(12), {"PitchLock", on},
            {"Mode", entryLabelled(pitchModes, "Async Rev")}, {"Delay", 190}, {"Feedback", 70}, {"Wet/Dry", 35},
            {"Gain", 190},
            setB(semitones(7)), setB({"PitchLock", on}), setB({"Mode", entryLabelled(pitchModes, "Async Rev")}),
            setB({"Delay", 310}), setB({"Feedback", 70}), setB({"Wet/Dry", 35}), setB({"Gain", 190})}},
        {"Dub Delay", {
            {"Delay Synch", on}, {"Delay Time", entryLabelled(delayNoteValues, "1/8.")},
            {"DelayMode", entryLabelled(delayReaders, "Crunchy")}, {"Feedback", 82},
            {"FiltType", entryLabelled(filterResponses, "12dB BPF")}, {"Freq", 900}, {"Q", 0.5},
            {"FX Mix", entryLabelled(fxMixPoints, "Filter")}, {"Synch 1", entryLabelled(noteLengths, "4 bars")},
            depth(lfo1, toFrequency, 9), {"Wet/Dry", 40}, {"Gain", 190}}},
        {"Ducking Echo", {
            {"Delay Synch", on}, {"Delay Time", entryLabelled(delayNoteValues, "1/4")},
            {"DelayMode", entryLabelled(delayReaders, "Modern")}, {"Feedback", 55}, {"Freq", 4200}, {"Q", 0.7},
            {"FX Mix", entryLabelled(fxMixPoints, "Filter")}, {"Wet/Dry", 55}, {"Gain", 130},
            depth(follower, toWetDry, -60), {"Env Release", 300}, {"Env Scale", 10}},
            {}, followerPage},
        {"Falling Stairs", {
            semitones(-2), {"PitchLock", on}, {"Delay Synch", on},
            {"Delay Time", entryLabelled(delayNoteValues, "1/8")}, {"DelayMode", entryLabelled(delayReaders, "Modern")},
            {"Feedback", 72}, {"FiltType", entryLabelled(filterResponses, "12dB HPF")}, {"Freq", 120}, {"Q", 0.7},
            {"Wet/Dry", 40}, {"Gain", 130}}},
        {"Fifth Harmony", {
            semitones(7), {"PitchLock", on}, {"Wet/Dry", 40}, {"Gain", 140}}},
        {"Octave Below", {
            semitones(-12), {"PitchLock", on}, {"Wet/Dry", 45}, {"Gain", 150},
            {"Topology", entryLabelled(topologies, "Filter, Delay (FB)")},
            {"FiltType", entryLabelled(filterResponses, "24dB LPF")}, {"Freq", 2500}}},
        {"Random Arpeggio", {
            {"Synch 1", entryLabelled(noteLengths, "1/8")}, {"Smooth 1", 2}, depth(lfo1, toPitch, 50),
            {"PitchLock", on}, {"Delay Synch", on}, {"Delay Time", entryLabelled(delayNoteValues, "1/8.")},
            {"Feedback", 25}, {"OutputMix", 35}, {"Wet/Dry", 55}, {"Gain", 160}},
            {newLevelEachCycle}},
        {"Reverse Echo", {
            {"Mode", entryLabelled(pitchModes, "Async Rev")}, {"Delay", 120}, {"Feedback", 40}, {"Freq", 7000},
            {"Q", 0.7}, {"Wet/Dry", 50}, {"Gain", 160}}},
        {"Shimmer", {
            semitones(12), {"PitchLock", on}, {"Mode", entryLabelled(pitchModes, "Async Fwd")}, {"Smoothing", 45},
            {"Delay", 280}, {"DelayMode", entryLabelled(delayReaders, "Modern")}, {"Feedback", 85}, {"Freq", 6500},
            {"Q", 0.7}, {"FX Mix", entryLabelled(fxMixPoints, "Filter")}, {"OutputMix", 65}, {"Wet/Dry", 40},
            {"Gain", 190}}},
        {"Touch Wah", {
            {"FiltType", entryLabelled(filterResponses, "24dB LPF")}, {"Freq", 320}, {"Q", 1.8},
            {"FX Mix", entryLabelled(fxMixPoints, "Filter")}, {"Gain", 60}, depth(follower, toFrequency, 55),
            {"Env Attack", 18}, {"Env Release", 220}, {"Env Scale", 6}},
            {}, followerPage},
        {"Two Voices", {
            {"Stereo Mode", entryLabelled(stereoModes, "L+R")}, semitones(-5), {"PitchLock", on}, {"Delay", 12},
            {"Wet/Dry", 45}, {"Gain", 140},
            setB(semitones(7)), setB({"PitchLock", on}), setB({"Delay", 18}), setB({"Wet/Dry", 45}),
            setB({"Gain", 130})}},
        {"Wide Sides", {
            {"Stereo Mode", entryLabelled(stereoModes, "M+S")},
            {"Topology", entryLabelled(topologies, "Filter, Delay (FB)")}, semitones(-0.04), {"Delay", 9},
            {"Wet/Dry", 12},
            setB(semitones(0.09)), setB({"Delay", 13}), setB({"FiltType", entryLabelled(filterResponses, "12dB HPF")}),
            setB({"Freq", 180}), setB({"Q", 0.7}), setB({"Wet/Dry", 60}), setB({"Gain", 200})}},
        {"Worn Tape", {
            {"Synch 1", entryLabelled(noteLengths, "1/2")}, depth(lfo1, toPitch, 0.6),
            {"Synch 2", entryLabelled(noteLengths, "1/4")}, {"Trip 2", entryLabelled(noteModifiers, "Triplet")},
            depth(lfo2, toPitch, 0.4), {"Aliasing", 15}, {"Freq", 4800}, {"Q", 0.8},
            {"FX Mix", entryLabelled(fxMixPoints, "Filter")}},
            {sine, flutter}},
    };
}
// clang-format on

} // namespace sonadrift::bank
