// One call of process: the host's time, changes, notes and buses, each turned into what the effect understands.
#include "host/VST3Wrap.h"

#include <cmath>

namespace sonadrift {

using namespace vst3;

namespace {

// The two records give these flags the same bits.
constexpr std::uint32_t sharedTimeFlags = kPlaying | kCycleActive | kRecording | kSystemTimeValid | kPositionValid |
                                          kTempoValid | kBarStartValid | kCycleValid | kTimeSigValid | kClockValid;

void readContext(const ProcessContext& context, VstTimeInfo& time) {
    time.flags = context.state & sharedTimeFlags;
    time.samplePos = static_cast<double>(context.projectSamples);
    time.sampleRate = context.sampleRate;
    if (time.has(kVstNanosValid))
        time.nanoSeconds = static_cast<double>(context.systemTimeNs);
    if (time.has(kVstPpqPosValid))
        time.ppqPos = context.position;
    if (time.has(kVstBarsValid))
        time.barStartPos = context.barStart;
    if (time.has(kVstCyclePosValid)) {
        time.cycleStartPos = context.cycleStart;
        time.cycleEndPos = context.cycleEnd;
    }
    if (time.has(kVstTempoValid))
        time.tempo = context.tempo;
    if (time.has(kVstTimeSigValid)) {
        time.timeSigNumerator = context.timeSigNumerator;
        time.timeSigDenominator = context.timeSigDenominator;
    }
    if (time.has(kVstClockValid))
        time.samplesToNextClock = context.samplesToNextClock;
}

bool hasPlayableLayout(const ProcessData& data) {
    if (!data.inputs || !data.outputs || data.numInputs < 1 || data.numInputs > 2 || data.numOutputs != 1)
        return false;
    const int channelCount = data.inputs[0].numChannels;
    return (channelCount == 1 || channelCount == 2) && data.outputs[0].numChannels == channelCount;
}

template <class Sample>
Sample* channelOf(const BusBuffers& bus, int channel) {
    return bus.channels && channel < bus.numChannels ? static_cast<Sample**>(bus.channels)[channel] : nullptr;
}

// The effect's view of the buses: the sidechain begins where the main input ends.
template <class Sample>
struct Channels {
    explicit Channels(const ProcessData& data)
        : inputs{channelOf<Sample>(data.inputs[0], 0), channelOf<Sample>(data.inputs[0], 1)},
          outputs{channelOf<Sample>(data.outputs[0], 0), channelOf<Sample>(data.outputs[0], 1)} {
        if (data.numInputs == 2) {
            inputs[data.inputs[0].numChannels] = channelOf<Sample>(data.inputs[1], 0);
            inputs[3] = channelOf<Sample>(data.inputs[1], 1);
        }
    }

    const Sample* inputs[4];
    Sample* outputs[2];
};

// Truncates to one of the whole numbers from 0 to the highest; what is not a number is 0.
int toMidiRange(double value, int highest) {
    return value > 0 ? static_cast<int>(std::min<double>(value, highest)) : 0;
}

} // namespace

// Hosts deliver changes in calls without sound too, so a layout that cannot be played skips nothing but the audio.
Result VST3Wrap::process(ProcessData* data) {
    if (!data)
        return Result::invalidArgument;

    outputChanges = data->outputChanges;
    threadInProcess = os::currentThreadId();
    const Result result = guarded([&] {
        if (data->context)
            readContext(*data->context, timeInfo);
        takeRequestedProgram();
        if (data->inputChanges)
            applyChanges(*data->inputChanges, Point::first);
        if (data->inputEvents)
            applyEvents(*data->inputEvents);
        if (hasPlayableLayout(*data))
            processAudio(*data);
        if (data->inputChanges)
            applyChanges(*data->inputChanges, Point::last);
    });
    threadInProcess = os::ThreadId::none;
    return result;
}

// A queue's first point shapes the block, and its last is the value that stays. An only point is not applied again,
// or it would land in the program that the sequencer may have moved on to.
void VST3Wrap::applyChanges(IParameterChanges& changes, Point point) {
    const std::int32_t queueCount = changes.getParameterCount();
    for (std::int32_t index = 0; index < queueCount; ++index) {
        IParamValueQueue* queue = changes.getParameterData(index);
        const std::int32_t pointCount = queue ? queue->getPointCount() : 0;
        if (pointCount < (point == Point::first ? 1 : 2))
            continue;

        std::int32_t sampleOffset = 0;
        double value = 0;
        if (queue->getPoint(point == Point::first ? 0 : pointCount - 1, &sampleOffset, &value) != Result::ok)
            continue;
        if (const ParamID id = queue->getParameterId(); id == kPitchBendParamId)
            sendPitchBend(value);
        else if (id == kProgramParamId)
            requestProgram(value);
        else if (isEffectParameterId(id))
            takeHostValue(static_cast<int>(id), static_cast<float>(value));
    }
}

// A host value that names the entry that a menu or a switch holds already leaves its value as it was. A host sends back
// every value that it is told, a menu's at the host's own step for its entry, and the program, and what the effect
// saves, stay as they were.
void VST3Wrap::takeHostValue(int index, float value) {
    if (hostSteps(index) > 0 && effect->normalizedToPlain(index, value) == effect->getPlainValue(index))
        return;
    effect->setParameter(index, value);
}

// Hosts give a program change to the controller as well, and which of the two comes first is theirs to choose. The
// later one finds its program current already, and so does not undo what came in between.
void VST3Wrap::requestProgram(double value) {
    const auto program = programAt(value);
    if (!program)
        return;
    requestedProgram = *program == effect->getProgram() ? noProgram : *program;
    takeRequestedProgram();
}

// A choice that waited lands without a word: the host holds it already, or was told of a change in between, which it
// then sends back and so changes the program once more.
void VST3Wrap::takeRequestedProgram() {
    if (requestedProgram == noProgram)
        return;
    programKnownToHost = requestedProgram;
    if (effect->trySetProgram(requestedProgram))
        requestedProgram = noProgram;
}

void VST3Wrap::applyEvents(IEventList& events) {
    constexpr int highestVelocity = 127;
    const auto sendNote = [this](MidiStatus status, const auto& note) {
        sendMidi(status, note.pitch, toMidiRange(note.velocity * highestVelocity, highestVelocity));
    };

    const std::int32_t eventCount = events.getEventCount();
    for (std::int32_t index = 0; index < eventCount; ++index) {
        Event event{};
        if (events.getEvent(index, &event) != Result::ok)
            continue;
        if (event.type == EventType::noteOn)
            sendNote(kMidiNoteOn, event.noteOn);
        else if (event.type == EventType::noteOff)
            sendNote(kMidiNoteOff, event.noteOff);
    }
}

void VST3Wrap::processAudio(const ProcessData& data) {
    if (data.sampleSize == SampleSize::float32) {
        const Channels<float> channels(data);
        effect->processReplacing(channels.inputs, channels.outputs, data.numSamples);
    } else if (data.sampleSize == SampleSize::float64) {
        const Channels<double> channels(data);
        effect->processDoubleReplacing(channels.inputs, channels.outputs, data.numSamples);
    }
    data.outputs[0].silenceFlags = 0; // Echoes outlast a silent input, whose flags a host may have left here.
}

void VST3Wrap::sendPitchBend(double value) {
    if (std::isnan(value))
        return;
    const int bend = toMidiRange(value * pitchBendValues, pitchBendValues - 1);
    sendMidi(kMidiPitchBend, bend >> 7, bend & 0x7F); // The effect reads the high bits first.
}

void VST3Wrap::sendMidi(MidiStatus status, int data1, int data2) {
    const VstEvent event{.midiData = {status, static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2)}};
    effect->processEvents({&event, 1});
}

} // namespace sonadrift
