// VST3Wrap's life, its buses and its state, and the callback through which the effect speaks to the host.
#include "host/VST3Wrap.h"

#include "platform/os/MouseWheelHook.h"
#include "platform/vst3/Streams.h"

#include <bit>

namespace sonadrift {

using namespace vst3;

VST3Wrap::VST3Wrap(Plug::EditorFactory createEditor) : effect(std::make_unique<Plug>(wrapAudioMaster, createEditor)) {
    effect->getAeffect().user = this;
    os::gMouseWheelHookEnabled = false; // A VST 3 host passes wheel turns on by itself.
}

Result VST3Wrap::initialize(FUnknown* context) {
    const Result result = SingleComponentEffect::initialize(context);
    if (result == Result::ok) {
        hasMidiInput = receivesMidi();
        setBuses(stereoBuses);
    }
    return result;
}

BusList VST3Wrap::describeBuses(SpeakerArrangement arrangement) const {
    const bool mono = arrangement == SpeakerArrangement::mono;
    BusList list{
        {MediaType::audio, BusDirection::input, BusType::main, mono ? "Mono In" : "Stereo In", arrangement},
        {MediaType::audio, BusDirection::output, BusType::main, mono ? "Mono Out" : "Stereo Out", arrangement}};

    if (const AEffect& record = effect->getAeffect(); record.numInputs > record.numOutputs)
        list.push_back({MediaType::audio, BusDirection::input, BusType::auxiliary, "Sidechain", arrangement});
    if (receivesMidi())
        list.push_back({MediaType::event, BusDirection::input, BusType::main, "MIDI In", SpeakerArrangement::mono});
    return list;
}

Result VST3Wrap::setBusArrangements(const SpeakerArrangement* inputs, std::int32_t numInputs,
                                    const SpeakerArrangement* outputs, std::int32_t numOutputs) {
    if (!inputs || !outputs || numInputs < 1 || numInputs > 2 || numOutputs != 1 ||
        getBusCount(MediaType::audio, BusDirection::input) == 0)
        return Result::no;

    const SpeakerArrangement wanted = inputs[0];
    if (outputs[0] != wanted || (wanted != SpeakerArrangement::mono && wanted != SpeakerArrangement::stereo))
        return Result::no;
    setBuses(wanted == SpeakerArrangement::mono ? monoBuses : stereoBuses);

    // The sidechain follows the main bus. A host that wanted otherwise must be told, so that it reads back what it got.
    return okIf(numInputs == 1 || inputs[1] == wanted);
}

Result VST3Wrap::canProcessSampleSize(SampleSize size) {
    const bool takesDoubles = (effect->getAeffect().flags & effFlagsCanDoubleReplacing) != 0;
    return okIf(size == SampleSize::float32 || (size == SampleSize::float64 && takesDoubles));
}

Result VST3Wrap::setupProcessing(const ProcessSetup* setup) {
    if (!setup)
        return Result::invalidArgument;
    return guarded([&] {
        effect->setSampleRate(static_cast<float>(setup->sampleRate));
        effect->setBlockSize(setup->maxSamplesPerBlock);
        announceStartingValues();
    });
}

// A new instance holds the first program of the default bank before any host listens, while a host fills its own copy
// of the values with the defaults that the list announces. The first set-up comes after the host has listed the
// parameters, outside any program change or state load, and on Linux it needs no run loop. Once is enough: after a
// state load hosts read the values by themselves.
void VST3Wrap::announceStartingValues() {
    if (!componentHandler() || startingValuesAnnounced.exchange(true))
        return;
    if (valuesDifferFromDefaults())
        restartComponent(kParamValuesChanged);
}

bool VST3Wrap::valuesDifferFromDefaults() const {
    for (int index = 0; index < numParams; ++index) {
        if (effect->getParameter(index) != effect->getParameterValue(index))
            return true;
    }
    return false;
}

Result VST3Wrap::setProcessing(Bool8 processing) {
    return guarded([&] { processing != 0 ? effect->resume() : effect->suspend(); });
}

// To a VST 3 host a tail of 0 means that the echoes may be cut off as soon as the input falls silent, where to the
// effect it means that it does not know.
std::uint32_t VST3Wrap::getTailSamples() {
    const int tailSamples = effect->getGetTailSize();
    return tailSamples == 0 ? kInfiniteTail : static_cast<std::uint32_t>(tailSamples);
}

Result VST3Wrap::getState(IBStream* stream) {
    if (!stream)
        return Result::invalidArgument;
    return guarded([&] { return writeStream(*stream, effect->getChunk(false)); });
}

Result VST3Wrap::setState(IBStream* stream) {
    if (!stream)
        return Result::invalidArgument;
    threadLoadingState = os::currentThreadId();
    const Result result = guarded([&] {
        const auto chunk = readStream(*stream, maxInflatedBytes);
        return okIf(chunk && effect->loadChunk(*chunk, false));
    });
    threadLoadingState = os::ThreadId::none;
    return result;
}

Result VST3Wrap::restartComponent(std::int32_t flags) {
    const auto host = componentHandler();
    return host ? host->restartComponent(flags) : Result::no;
}

std::intptr_t VST3Wrap::wrapAudioMaster(AEffect& record, AudioMasterOpcode opcode, int index, std::intptr_t /*value*/,
                                        void* /*pointer*/, float opt) {
    auto* const wrap = static_cast<VST3Wrap*>(record.user.get());
    if (!wrap)
        return 0;
    if (opcode == audioMasterGetTime)
        return std::bit_cast<std::intptr_t>(&wrap->timeInfo);

    const auto id = static_cast<ParamID>(index);
    if (opcode == audioMasterIOChanged) {
        wrap->restartComponent(kLatencyChanged);
    } else if (opcode == audioMasterUpdateDisplay) {
        wrap->reportProgram();
    } else if (opcode == audioMasterIdle) {
        wrap->reportProgramNames();
    } else if (wrap->isEffectParameterId(id)) {
        switch (opcode) {
        case audioMasterBeginEdit: wrap->beginEdit(id); break;
        case audioMasterAutomate: wrap->reportAutomation(id, opt); break;
        case audioMasterEndEdit: wrap->endEdit(id); break;
        default: break;
        }
    }
    return 0;
}

void VST3Wrap::reportAutomation(ParamID id, float normalized) {
    reportChange(id, hostValue(static_cast<int>(id), normalized));
}

// The handler is meant for the user-interface thread, so a change that the audio thread makes, such as a sequencer's
// step, goes with the block, and to the handler only when the host offers no other way.
void VST3Wrap::reportChange(ParamID id, double value) {
    if (threadInProcess == os::currentThreadId() && outputChanges) {
        std::int32_t index = 0;
        IParamValueQueue* queue = outputChanges->addParameterData(&id, &index);
        if (queue && queue->addPoint(0, value, &index) == Result::ok)
            return;
    }
    performEdit(id, value);
}

} // namespace sonadrift
