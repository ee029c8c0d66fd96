// Plug's life cycle, and the small things that a host or the editor asks of it.
#include "engine/Plug.h"

#include "framework/InstanceTimer.h"
#include "framework/ParamNameTable.h"
#include "framework/SetupOptions.h"
#include "platform/os/Resources.h"

#include <algorithm>

namespace sonadrift {

namespace {

// A host's word decides how much memory is taken, so it is believed only within reason.
constexpr float lowestRateHz = 1;
constexpr float highestRateHz = 1e7F;
constexpr int largestBlockFrames = 1 << 20;

} // namespace

Plug::Plug(AudioMasterCallback audioMaster, EditorFactory createEditor) : PlugBaseJSON(audioMaster) {
    parseParamEnum();
    getAeffect().numInputs = 4; // The main pair and the sidechain pair.
    for (BezierCurve& curve : lfoCurves)
        curve.fromString(sineCurveText);
    updateLFOTables();
    ensureBlockBuffers(getBlockSize());

    if (createEditor)
        plugEditor = createEditor(*this);
    setupOptions().setDefaults(os::findResource("json", "defaults"));
    defaultBankPath = SetupOptions::loadDefaultBank("Default Bank.sdb", "Factory Bank.sdb", *this);

    resume();
    registerPlug(*this);
}

Plug::~Plug() {
    unregisterPlug(*this);
}

// The delay buffers are sized here already, because some hosts resume on the audio thread and others not at all.
void Plug::setSampleRate(float rateHz) {
    const bool usable = rateHz >= lowestRateHz && rateHz <= highestRateHz;
    if (!usable || rateHz == getSampleRate())
        return;
    PlugBaseJSON::setSampleRate(rateHz);
    resetChains();
}

void Plug::setBlockSize(int frames) {
    PlugBaseJSON::setBlockSize(frames);
    ensureBlockBuffers(std::min(frames, largestBlockFrames));
}

void Plug::resume() {
    wantEvents();
    applySetupOptions();

    historyIndex = 0;
    displayHistory.fill(0);
    for (std::vector<double>& samples : blockBuffers)
        std::ranges::fill(samples, 0);

    lfoPhase.fill(0);
    lfoLastIndex = {};
    lfoOutput = {};
    lfoRenewalDue = {};
    updateLFOTables();
    lfoCurvesChanged = true;

    envState = {};
    stepClock = {};
    stepDue = false;
    midiNoteOffset = 0;
    pitchBend = pitchBendCentre;

    for (const ParameterSet set : {kSetA, kSetB})
        showModulatedValues(set, knobValues(set));
    resetChains();
    PlugBaseJSON::resume();
}

void Plug::resetChains() {
    for (const ParameterSet set : {kSetA, kSetB})
        shifter(set).setSampleRate(static_cast<int>(getSampleRate()));
}

void Plug::applySetupOptions() {
    extraSyncRange = setupOptions().getValue("Sync New Extra Range") != 0;
    onParametersChanged(false);
    if (plugEditor)
        plugEditor->applySetupOptions();
}

bool Plug::setBypass(bool on) {
    setParameter(kBypass, on ? 1 : 0);
    return true;
}

// A host that is changing the program or loading a state may hold the very lock that it needs to take the news.
void Plug::updateLatency() {
    const int latency = getLatency();
    if (!isLoading() && getAeffect().initialDelay.exchange(latency) != latency)
        ioChanged();
}

int Plug::canDo(std::string_view capability) const {
    return capability == "bypass" || capability == "receiveVstEvents" || capability == "receiveVstMidiEvent" ? 1 : 0;
}

} // namespace sonadrift
