// Any bytes, taken as a preset and as a bank with the editor open, leave an effect that plays and can be saved.
#include "engine/Plug.h"
#include "gui/product/PlugEd.h"
#include "tests/fuzz/Fuzzer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sonadrift::test {

namespace {

// Every block crosses a boundary of the sequencer and of the LFOs.
std::intptr_t hostCallback(AEffect&, AudioMasterOpcode opcode, int, std::intptr_t, void*, float) {
    static VstTimeInfo time{
        .ppqPos = -0.001, .tempo = 120, .flags = kVstTransportPlaying | kVstTempoValid | kVstPpqPosValid};
    if (opcode != audioMasterGetTime)
        return 0;
    time.ppqPos += 192;
    return std::bit_cast<std::intptr_t>(&time);
}

void play(Plug& effect) {
    std::array<float, 128> samples{0.5F, -1, 0.25F};
    const float* const inputs[] = {samples.data(), samples.data(), nullptr, nullptr};
    std::array<float, samples.size()> right{};
    float* const outputs[] = {samples.data(), right.data()};
    effect.processReplacing(inputs, outputs, samples.size());

    const auto isFinite = [](float sample) { return std::isfinite(sample); };
    require(std::ranges::all_of(samples, isFinite) && std::ranges::all_of(right, isFinite), "the output is finite");
}

// Making an effect takes a hundred times as long as a load, so one serves for all inputs.
Plug& effectWithOpenEditor() {
    static Plug effect(hostCallback, PlugEd::create);
    if (!effect.getEditor()->isOpen())
        effect.getEditor()->open(nullptr);
    return effect;
}

} // namespace

void fuzz(std::string_view bytes) {
    Plug& effect = effectWithOpenEditor();
    for (const bool isPreset : {true, false}) {
        if (!effect.loadChunk(bytes, isPreset))
            continue;
        play(effect);
        effect.getEditor()->idle();

        // A whole bank is these steps 64 times over, and would slow the search down as much.
        const StateChunk saved = effect.getChunk(true);
        require(effect.loadChunk(saved, true), "what was saved can be loaded");
        require(effect.getChunk(true) == saved, "saving a loaded state gives the same bytes");
    }
}

} // namespace sonadrift::test
