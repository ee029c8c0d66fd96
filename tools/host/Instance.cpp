/*
 * Drives a plug-in as a small host would: it initialises the component, sets it up, feeds it
 * blocks and reads or changes its state. A sound passes from play through playBlocks, which cuts
 * it into blocks, to process, which adds the pending changes, events and transport. start has to
 * come before play, and it may be called again with another setup. A refusal mostly becomes a
 * std::runtime_error through require.
 */
#include "tools/host/Instance.h"

#include "tools/host/MemoryStream.h"
#include "tools/host/OfferedRunLoop.h"

#include <stdexcept>

namespace sonadrift::host {

using namespace vst3;

namespace {

constexpr int mostChannels = 2; // Of one bus.

template <class Base>
class Application final : public Extended<Base, IHostApplication> {
public:
    using Extended<Base, IHostApplication>::Extended;

    Result getName(Text name) override {
        copyText("Sonadrift's small host", wholeText(name));
        return Result::ok;
    }

    Result createInstance(const FUID* /*classId*/, const FUID* /*interfaceId*/, void** /*object*/) override {
        return Result::no;
    }
};

// With a loop, the context also offers the plug-in that loop to run on; without one, it is a plain
// host application.
Ref<IHostApplication> makeContext(EventLoop* loop) {
    if (loop)
        return Ref<IHostApplication>::adopt(new Application<OfferedRunLoop>(*loop));
    return Ref<IHostApplication>::adopt(new Application<Counted>);
}

void require(Result result, const char* action) {
    if (result != Result::ok)
        throw std::runtime_error(std::string("the plug-in refuses to ") + action);
}

} // namespace

Instance::Instance(Ref<IComponent> newComponent, EventLoop* loop) : component(std::move(newComponent)) {
    require(okIf(processor && controller), "be processor and controller in one");
    // The context is a temporary, so after this statement it lives on only through references that
    // the plug-in has taken.
    require(component->initialize(makeContext(loop).get()), "be initialised");
    controller->setComponentHandler(&handler);

    ProcessContext& context = transport.emplace();
    context.state = kPlaying | kPositionValid | kTempoValid | kTimeSigValid;
    context.tempo = 120;
    context.timeSigNumerator = 4;
    context.timeSigDenominator = 4;
}

Instance::~Instance() {
    stop();
    // The handler is withdrawn before the component terminates, as it belongs to this instance and
    // goes with it.
    controller->setComponentHandler(nullptr);
    component->terminate();
}

void Instance::start(const Setup& newSetup) {
    // Buses and processing may only be set up while the component is inactive, so a running one is
    // stopped first.
    stop();
    setup = newSetup;
    // Room for two buses of two channels each, one block long. With blocks of 512 frames that is
    // 2048 samples: the main channels start at 0 and 512, the sidechain's at 1024 and 1536.
    floatRoom.resize(2 * mostChannels * setup.blockFrames);
    doubleRoom.resize(floatRoom.size());

    const auto arrangement = setup.channels == 1 ? SpeakerArrangement::mono : SpeakerArrangement::stereo;
    // Main input and sidechain get the same arrangement, and the one output takes the first entry
    // of the same array.
    const SpeakerArrangement buses[] = {arrangement, arrangement};
    const ProcessSetup processing{ProcessMode::realTime, setup.sampleSize, setup.blockFrames, setup.rateHz};
    require(processor->setBusArrangements(buses, 2, buses, 1), "take these channels");
    require(processor->canProcessSampleSize(setup.sampleSize), "take samples of this size");
    require(processor->setupProcessing(&processing), "be set up");
    require(component->setActive(1), "be activated");
    require(processor->setProcessing(1), "start");
    started = true;
}

void Instance::stop() {
    // The exchange makes a second stop do nothing, so start and the destructor can call it freely.
    // The steps undo those of start in reverse order.
    if (std::exchange(started, false)) {
        processor->setProcessing(0);
        component->setActive(0);
    }
}

void Instance::play(Sound& sound, const Sound& sidechain) {
    if (!started || sound.empty() || sound.size() > mostChannels || sidechain.size() > mostChannels)
        throw std::runtime_error("only a started effect plays, and only one or two channels");
    if (setup.sampleSize == SampleSize::float32)
        playBlocks(sound, sidechain, floatRoom);
    else
        playBlocks(sound, sidechain, doubleRoom);
}

// Input and output share their memory, as they do in most hosts.
template <class Sample>
void Instance::playBlocks(Sound& sound, const Sound& sidechain, std::vector<Sample>& room) {
    Sample* channels[2 * mostChannels];
    for (int channel = 0; channel < std::ssize(channels); ++channel)
        channels[channel] = &room[channel * setup.blockFrames];
    // The sidechain's bus is there even without a sidechain, then with 0 channels.
    BusBuffers inputs[] = {{static_cast<int>(sound.size()), 0, channels},
                           {static_cast<int>(sidechain.size()), 0, channels + mostChannels}};
    BusBuffers output = inputs[0];

    ProcessData data{};
    data.numInputs = 2;
    data.numOutputs = 1;
    data.inputs = inputs;
    data.outputs = &output;

    // The first channel sets the length, so the other channels and those of the sidechain have to
    // be at least as long.
    const std::size_t length = sound[0].size();
    for (std::size_t start = 0; start < length; start += data.numSamples) {
        // The last block may be shorter: 1000 samples in blocks of 512 make one of 512 and one of
        // 488.
        data.numSamples = static_cast<int>(std::min<std::size_t>(setup.blockFrames, length - start));
        for (std::size_t channel = 0; channel < sound.size(); ++channel)
            std::copy_n(&sound[channel][start], data.numSamples, channels[channel]);
        for (std::size_t channel = 0; channel < sidechain.size(); ++channel)
            std::copy_n(&sidechain[channel][start], data.numSamples, channels[mostChannels + channel]);
        process(data);
        for (std::size_t channel = 0; channel < sound.size(); ++channel)
            std::copy_n(channels[channel], data.numSamples, &sound[channel][start]);
    }
}

// Works on its own copy of data, so the caller's stays as it was. A block of 0 samples, such as
// makeBank sends, delivers the pending changes without any sound and leaves the transport where it
// is.
void Instance::process(ProcessData data) {
    data.sampleSize = setup.sampleSize;
    data.inputChanges = &inputChanges;
    data.inputEvents = &inputEvents;
    data.outputChanges = offersOutputChanges ? &outputChanges : nullptr;
    if (transport) {
        transport->sampleRate = setup.rateHz;
        data.context = &*transport;
    }

    require(processor->process(&data), "process a block");
    // Cleared once the block is accepted, so that no change or event reaches the plug-in twice.
    inputChanges.clear();
    inputEvents.clear();
    if (transport && (transport->state & kPlaying) != 0) {
        transport->projectSamples += data.numSamples;
        // The position counts quarter notes: 24000 samples at 48 kHz last 0.5 s, which at a tempo
        // of 120 is 1.
        transport->position += data.numSamples / setup.rateHz * transport->tempo / 60;
    }
}

std::string Instance::saveState() const {
    MemoryStream stream;
    require(component->getState(&stream), "save its state");
    return std::move(stream.bytes);
}

// Unlike saveState, this answers a refusal instead of throwing, so the caller decides what it
// means.
bool Instance::loadState(std::string_view bytes) const {
    MemoryStream stream(bytes);
    return component->setState(&stream) == Result::ok;
}

ParameterInfo Instance::parameterTitled(std::string_view title) const {
    ParameterInfo info{};
    // The first index that the controller refuses ends the search.
    for (std::int32_t index = 0; controller->getParameterInfo(index, &info) == Result::ok; ++index) {
        if (asciiFromText(info.title) == title)
            return info;
    }
    throw std::runtime_error("the plug-in has no parameter " + std::string(title));
}

std::vector<std::u16string> Instance::programNames() const {
    const auto units = query<IUnitInfo>(controller.get());
    ProgramListInfo list{};
    // A plug-in without IUnitInfo is treated like one that refuses to give its first list.
    require(units ? units->getProgramListInfo(0, &list) : Result::no, "list its programs");

    std::vector<std::u16string> names;
    for (std::int32_t program = 0; program < list.programCount; ++program) {
        Text name{};
        units->getProgramName(list.id, program, name);
        names.emplace_back(name);
    }
    return names;
}

void Instance::selectProgram(int program) const {
    const ParamID id = parameterTitled("Program").id;
    // Goes straight to the controller and leaves nothing in inputChanges. The controller itself
    // turns the program's number into the normalized value.
    controller->setParamNormalized(id, controller->plainParamToNormalized(id, program));
}

} // namespace sonadrift::host
