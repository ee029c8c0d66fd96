// Pins the records to the sizes and offsets that hosts were compiled with. Our own host shares the declarations, so
// no test that runs through it could notice a field out of place.
#include "platform/vst3/Controller.h"
#include "platform/vst3/Factory.h"
#include "platform/vst3/View.h"

#include <cstddef>

namespace sonadrift::vst3 {

// An alignment of 1 lets an identifier stand at any offset without padding.
static_assert(sizeof(FUID) == 16 && alignof(FUID) == 1);
static_assert(sizeof(Result) == 4);

// The texts fill 64 + 256 + 128 = 448 bytes, a multiple of 4, so flags follows without a gap.
static_assert(sizeof(FactoryInfo) == 452);
static_assert(offsetof(FactoryInfo, url) == 64 && offsetof(FactoryInfo, email) == 320);
static_assert(offsetof(FactoryInfo, flags) == 448);

// 16 + 4 + 32 + 64 = 116, with no padding.
static_assert(sizeof(ClassInfo) == 116);
static_assert(offsetof(ClassInfo, cardinality) == 16 && offsetof(ClassInfo, category) == 20);
static_assert(offsetof(ClassInfo, name) == 52);

// classFlags begins at 116, where ClassInfo ends. The last three texts take 64 bytes each from 248
// on, which gives 248 + 192 = 440.
static_assert(sizeof(ClassInfo2) == 440);
static_assert(offsetof(ClassInfo2, cardinality) == 16 && offsetof(ClassInfo2, category) == 20);
static_assert(offsetof(ClassInfo2, name) == 52 && offsetof(ClassInfo2, classFlags) == 116);
static_assert(offsetof(ClassInfo2, subCategories) == 120 && offsetof(ClassInfo2, vendor) == 248);
static_assert(offsetof(ClassInfo2, version) == 312 && offsetof(ClassInfo2, sdkVersion) == 376);

// Each char16_t text of 64 units takes 128 bytes: name runs from 52 to 180, and the last three
// texts start at 312, 440 and 568 and end at 696.
static_assert(sizeof(ClassInfoW) == 696);
static_assert(offsetof(ClassInfoW, cardinality) == 16 && offsetof(ClassInfoW, category) == 20);
static_assert(offsetof(ClassInfoW, name) == 52 && offsetof(ClassInfoW, classFlags) == 180);
static_assert(offsetof(ClassInfoW, subCategories) == 184 && offsetof(ClassInfoW, vendor) == 312);
static_assert(offsetof(ClassInfoW, version) == 440 && offsetof(ClassInfoW, sdkVersion) == 568);

// The name is 128 units of UTF-16, 256 bytes, so busType stands at 12 + 256 = 268.
static_assert(sizeof(BusInfo) == 276);
static_assert(offsetof(BusInfo, direction) == 4 && offsetof(BusInfo, channelCount) == 8);
static_assert(offsetof(BusInfo, name) == 12 && offsetof(BusInfo, busType) == 268);
static_assert(offsetof(BusInfo, flags) == 272);

static_assert(sizeof(RoutingInfo) == 12);
static_assert(offsetof(RoutingInfo, bus) == 4 && offsetof(RoutingInfo, channel) == 8);

// Three texts of 256 bytes follow the four-byte id. stepCount then ends at 776, a multiple of 8,
// so the double after it needs no padding.
static_assert(sizeof(ParameterInfo) == 792);
static_assert(offsetof(ParameterInfo, title) == 4 && offsetof(ParameterInfo, shortTitle) == 260);
static_assert(offsetof(ParameterInfo, units) == 516 && offsetof(ParameterInfo, stepCount) == 772);
static_assert(offsetof(ParameterInfo, defaultValue) == 776 && offsetof(ParameterInfo, unitId) == 784);
static_assert(offsetof(ParameterInfo, flags) == 788);

static_assert(sizeof(UnitInfo) == 268);
static_assert(offsetof(UnitInfo, parentId) == 4 && offsetof(UnitInfo, name) == 8);
static_assert(offsetof(UnitInfo, programListId) == 264);

static_assert(sizeof(ProgramListInfo) == 264);
static_assert(offsetof(ProgramListInfo, name) == 4 && offsetof(ProgramListInfo, programCount) == 260);

static_assert(sizeof(ViewRect) == 16);
static_assert(offsetof(ViewRect, top) == 4 && offsetof(ViewRect, right) == 8);
static_assert(offsetof(ViewRect, bottom) == 12);

// Three four-byte fields end at 12, and the double's alignment leaves four unused bytes before 16.
static_assert(sizeof(ProcessSetup) == 24);
static_assert(offsetof(ProcessSetup, sampleSize) == 4 && offsetof(ProcessSetup, maxSamplesPerBlock) == 8);
static_assert(offsetof(ProcessSetup, sampleRate) == 16);

// The count is padded from 4 to 8 for the 64-bit flags. The total of 24 needs pointers of eight
// bytes.
static_assert(sizeof(BusBuffers) == 24);
static_assert(offsetof(BusBuffers, silenceFlags) == 8 && offsetof(BusBuffers, channels) == 16);

// Five four-byte fields end at 20 and the first pointer is aligned to 24. Seven pointers of eight
// bytes then give 24 + 56 = 80, so this holds for 64-bit builds only.
static_assert(sizeof(ProcessData) == 80);
static_assert(offsetof(ProcessData, sampleSize) == 4 && offsetof(ProcessData, numSamples) == 8);
static_assert(offsetof(ProcessData, numInputs) == 12 && offsetof(ProcessData, numOutputs) == 16);
static_assert(offsetof(ProcessData, inputs) == 24 && offsetof(ProcessData, outputs) == 32);
static_assert(offsetof(ProcessData, inputChanges) == 40 && offsetof(ProcessData, outputChanges) == 48);
static_assert(offsetof(ProcessData, inputEvents) == 56 && offsetof(ProcessData, outputEvents) == 64);
static_assert(offsetof(ProcessData, context) == 72);

// Four bytes of padding follow state. From 88 to 104 lie the chord fields (1 + 1 + 2 bytes) and
// three four-byte fields, which fixes samplesToNextClock. The record's content ends at 108 and is
// rounded up to 112 for its eight-byte members.
static_assert(sizeof(ProcessContext) == 112);
static_assert(offsetof(ProcessContext, sampleRate) == 8 && offsetof(ProcessContext, projectSamples) == 16);
static_assert(offsetof(ProcessContext, systemTimeNs) == 24 && offsetof(ProcessContext, position) == 40);
static_assert(offsetof(ProcessContext, barStart) == 48 && offsetof(ProcessContext, cycleStart) == 56);
static_assert(offsetof(ProcessContext, cycleEnd) == 64 && offsetof(ProcessContext, tempo) == 72);
static_assert(offsetof(ProcessContext, timeSigNumerator) == 80 && offsetof(ProcessContext, timeSigDenominator) == 84);
static_assert(offsetof(ProcessContext, samplesToNextClock) == 104);

// The type ends at 20, but the 64-bit payload aligns the union to 24, and its three words end at
// 48.
static_assert(sizeof(Event) == 48);
static_assert(offsetof(Event, sampleOffset) == 4 && offsetof(Event, position) == 8);
static_assert(offsetof(Event, flags) == 16 && offsetof(Event, type) == 18);
// The payload starts at 24 with a two-byte channel. A note-on has its tuning at 28, before the
// velocity, while a note-off has its velocity there, so neither can be read as the other.
static_assert(offsetof(Event, noteOn.pitch) == 26 && offsetof(Event, noteOn.velocity) == 32);
static_assert(offsetof(Event, noteOff.pitch) == 26 && offsetof(Event, noteOff.velocity) == 28);

} // namespace sonadrift::vst3
