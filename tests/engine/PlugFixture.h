// A Plug at 48 kHz under a recording host, and the few moves that its tests are made of.
#pragma once

#include "engine/Plug.h"
#include "tests/support/RecordingHost.h"

#include <gtest/gtest.h>

namespace sonadrift::test {

// One block's channels, processed in place. An empty channel is absent.
struct Block {
    std::vector<double> left;
    std::vector<double> right;
    std::vector<double> sidechain{};
};

class PlugFixture : public testing::Test {
protected:
    static constexpr int rateHz = 48'000;
    static constexpr int beatFrames = rateHz / 2;

    explicit PlugFixture(Plug::EditorFactory createEditor = nullptr)
        : owner(std::make_unique<Plug>(RecordingHost::callback, createEditor)) {
        plug.setSampleRate(rateHz);
        plug.resume();
        host.time = {.tempo = 120, .flags = kVstTransportPlaying | kVstTempoValid | kVstPpqPosValid};
        host.takeCalls();
    }

    void setPlain(int index, double plain) {
        plug.setParameter(index, plug.plainToNormalized(index, static_cast<float>(plain)));
    }

    Block process(Block block) {
        const auto channel = [](std::vector<double>& samples) { return samples.empty() ? nullptr : samples.data(); };
        double* const outputs[] = {channel(block.left), channel(block.right)};
        const double* const inputs[] = {outputs[0], outputs[1] ? outputs[1] : channel(block.sidechain),
                                        outputs[1] ? channel(block.sidechain) : nullptr, nullptr};
        const auto frames = static_cast<int>(block.left.size());
        plug.processDoubleReplacing(inputs, outputs, frames);
        if (host.time && host.time->has(kVstTransportPlaying))
            host.time->ppqPos += static_cast<double>(frames) / beatFrames;
        return block;
    }

    Block processLevel(int frames, double level = 0) {
        return process({std::vector(frames, level), std::vector(frames, level)});
    }

    void processAt(double beats, int frames) {
        host.time->ppqPos = beats;
        processLevel(frames);
    }

    RecordingHost host;
    std::unique_ptr<Plug> owner;
    Plug& plug = *owner;
};

} // namespace sonadrift::test
