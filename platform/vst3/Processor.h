// The processor's part of the binary interface: a block of audio, with the changes, notes and time that go with it.
#pragma once

#include "platform/vst3/Component.h"

namespace sonadrift::vst3 {

using ParamID = std::uint32_t;

enum class SpeakerArrangement : std::uint64_t { empty = 0, stereo = 3, mono = 0x80000 }; // One bit for each channel.
enum class SampleSize : std::int32_t { float32, float64 };
enum class ProcessMode : std::int32_t { realTime, prefetch, offline };
enum class EventType : std::uint16_t { noteOn, noteOff, data, polyPressure };

enum ContextState : std::uint32_t {
    kPlaying = 1U << 1,
    kCycleActive = 1U << 2,
    kRecording = 1U << 3,
    kSystemTimeValid = 1U << 8,
    kPositionValid = 1U << 9,
    kTempoValid = 1U << 10,
    kBarStartValid = 1U << 11,
    kCycleValid = 1U << 12,
    kTimeSigValid = 1U << 13,
    kClockValid = 1U << 15,
};

struct ProcessSetup {
    ProcessMode processMode;
    SampleSize sampleSize;
    std::int32_t maxSamplesPerBlock;
    double sampleRate;
};

// Musical positions count quarter notes.
struct ProcessContext {
    std::uint32_t state;
    double sampleRate;
    std::int64_t projectSamples;
    std::int64_t systemTimeNs;
    std::int64_t continuousSamples;
    double position;
    double barStart;
    double cycleStart;
    double cycleEnd;
    double tempo;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    std::uint8_t chordKey;
    std::uint8_t chordRoot;
    std::int16_t chordMask;
    std::int32_t smpteOffset;
    std::uint32_t framesPerSecond;
    std::uint32_t frameFlags;
    std::int32_t samplesToNextClock;
};

struct NoteOn {
    std::int16_t channel;
    std::int16_t pitch;
    float tuningCents;
    float velocity;
    std::int32_t length;
    std::int32_t noteId;
};

struct NoteOff {
    std::int16_t channel;
    std::int16_t pitch;
    float velocity;
    std::int32_t noteId;
    float tuningCents;
};

struct Event {
    std::int32_t bus;
    std::int32_t sampleOffset;
    double position;
    std::uint16_t flags;
    EventType type;
    union {
        std::uint64_t otherPayload[3]; // The types that are not declared here need this much room.
        NoteOn noteOn;
        NoteOff noteOff;
    };
};

struct IEventList : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("3A2C4214346349FEB2C4F397B9695A44");

    virtual std::int32_t getEventCount() = 0;
    virtual Result getEvent(std::int32_t index, Event* event) = 0;
    virtual Result addEvent(const Event* event) = 0;
};

// One parameter's points within a block, in time order.
struct IParamValueQueue : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("01263A18ED074F6F98C9D3564686F9BA");

    virtual ParamID getParameterId() = 0;
    virtual std::int32_t getPointCount() = 0;
    virtual Result getPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) = 0;
    virtual Result addPoint(std::int32_t sampleOffset, double value, std::int32_t* index) = 0;
};

// The queues that it answers are lent, and may be null.
struct IParameterChanges : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("A47796630BB64A56B44384A8466FEB9D");

    virtual std::int32_t getParameterCount() = 0;
    virtual IParamValueQueue* getParameterData(std::int32_t index) = 0;
    virtual IParamValueQueue* addParameterData(const ParamID* id, std::int32_t* index) = 0;
};

struct BusBuffers {
    std::int32_t numChannels;
    std::uint64_t silenceFlags;
    void* channels; // An array of pointers to float or to double, as the block's sample size says.
};

// The two counts count buses. Any pointer may be null, down to those of single channels.
struct ProcessData {
    ProcessMode processMode;
    SampleSize sampleSize;
    std::int32_t numSamples;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    BusBuffers* inputs;
    BusBuffers* outputs;
    IParameterChanges* inputChanges;
    IParameterChanges* outputChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* context;
};

struct IAudioProcessor : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("42043F99B7DA453CA569E79D9AAEC33D");

    virtual Result setBusArrangements(const SpeakerArrangement* inputs, std::int32_t numInputs,
                                      const SpeakerArrangement* outputs, std::int32_t numOutputs) = 0;
    virtual Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement* arrangement) = 0;
    virtual Result canProcessSampleSize(SampleSize size) = 0;
    virtual std::uint32_t getLatencySamples() = 0;
    virtual Result setupProcessing(const ProcessSetup* setup) = 0;
    virtual Result setProcessing(Bool8 processing) = 0;
    virtual Result process(ProcessData* data) = 0;
    virtual std::uint32_t getTailSamples() = 0;
};

constexpr std::uint32_t kInfiniteTail = 0xFFFFFFFF; // Of getTailSamples; 0 is none.

} // namespace sonadrift::vst3
