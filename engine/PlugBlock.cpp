// The road of one block, from the host's channels through the modulation sources and the chains and back.
#include "engine/Plug.h"

#include "engine/dsp/ScopedFlushToZero.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sonadrift {

namespace {

// Takes one block from the host through the effect in double precision. processBlock sorts the
// channels and cuts the block into slices that fit the buffers, and processSlice takes each slice
// through all the stages. The order of those stages matters: LFOs, sequencer and envelope fill the
// source buffers before the chains read them, and the inputs are all read before an output is
// written, since they may share memory. The slices of one block share a copy of the host's time,
// which moves on between them.
template <class Sample>
Sample finiteOrSilent(Sample sample) {
    // NaN fails the comparison and so becomes 0, as infinities do. The limit is float's for
    // doubles too: an input of 1e39 is silenced.
    return std::abs(sample) <= std::numeric_limits<float>::max() ? sample : 0;
}

// An absent input is silence. The two may be the same memory.
template <class Sample, class Target>
void readInput(const Sample* input, Target* target, int frames) {
    if (input)
        std::transform(input, input + frames, target, finiteOrSilent<Sample>);
    else
        std::fill_n(target, frames, 0);
}

template <class Sample>
void addInput(const Sample* input, std::span<double> sum) {
    // A null channel adds nothing, so the sum keeps what it held.
    for (std::size_t i = 0; input && i < sum.size(); ++i)
        sum[i] += finiteOrSilent(input[i]);
}

template <class Sample>
void writeOutput(std::span<const double> samples, Sample* output) {
    if (output)
        std::ranges::transform(samples, output, [](double sample) { return static_cast<Sample>(sample); });
}

// With a weight of 1 this turns left and right into mid and side, and with a half it turns them back.
void sumAndDifference(std::span<double> first, std::span<double> second, double weight) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Both products are taken before either span is written, because the second result still
        // needs the old first value. With a weight of 1, 0.6 and 0.2 become 0.8 and 0.4; a half
        // turns those back into 0.6 and 0.2.
        const double a = weight * first[i];
        const double b = weight * second[i];
        first[i] = a + b;
        second[i] = a - b;
    }
}

} // namespace

// The host's channels by what they carry. Any of them may be null.
template <class Sample>
struct Plug::Channels {
    // The outputs decide what the inputs mean. With a second output, inputs 0 and 1 are the main
    // pair and 2 and 3 the sidechain; without one, input 1 is the sidechain.
    Channels(const Sample* const* inputs, Sample* const* outputs) : output{outputs[0], outputs[1]} {
        main[0] = output[0] ? inputs[0] : nullptr;
        if (output[1]) {
            main[1] = inputs[1];
            sidechain = {inputs[2], inputs[3]};
        } else {
            sidechain[0] = inputs[1];
        }
    }

    // A null channel has to stay null, or the next slice would take it for a connected one.
    void advance(int frames) {
        const auto step = [frames](auto& pair) {
            for (auto& channel : pair)
                channel = channel ? channel + frames : nullptr;
        };
        step(main);
        step(sidechain);
        step(output);
    }

    std::array<const Sample*, 2> main{};
    std::array<const Sample*, 2> sidechain{};
    std::array<Sample*, 2> output;
};

void Plug::doProcessReplacing(const float* const* inputs, float* const* outputs, int frames, bool /*accumulate*/) {
    processBlock<float>({inputs, outputs}, frames);
}

void Plug::doProcessDoubleReplacing(const double* const* inputs, double* const* outputs, int frames,
                                    bool /*accumulate*/) {
    processBlock<double>({inputs, outputs}, frames);
}

template <class Sample>
void Plug::processBlock(Channels<Sample> channels, int frames) {
    if (frames <= 0)
        return;
    // Bypass only copies the main inputs, so the LFOs, the envelope and the chains keep their
    // state until it ends.
    if (bypassed()) {
        for (const int side : {0, 1}) {
            if (channels.output[side])
                readInput(channels.main[side], channels.output[side], frames);
        }
        return;
    }

    const ScopedFlushToZero flushToZero;
    const VstTimeInfo* hostTime = getTimeInfo(kVstPpqPosValid | kVstTempoValid | kVstTimeSigValid);
    VstTimeInfo time = hostTime ? *hostTime : VstTimeInfo{};

    // The buffers may not grow here, so a block larger than the host announced is played as several.
    for (; frames > blockCapacity; frames -= blockCapacity) {
        // With a capacity of 512, a block of 1100 frames is played as 512, 512 and 76.
        processSlice(channels, blockCapacity, time);
        channels.advance(blockCapacity);
        if (time.has(kVstTransportPlaying))
            time.ppqPos += blockCapacity / samplesPerBeat(getSampleRate(), tempoBpm(time).value_or(defaultTempoBpm));
    }
    processSlice(channels, frames, time);
}

template <class Sample>
void Plug::processSlice(const Channels<Sample>& channels, int frames, const VstTimeInfo& time) {
    const Samples left = buffer(leftBuffer, frames);
    const Samples right = buffer(rightBuffer, frames);
    readInput(channels.main[0], left.data(), frames);
    readInput(channels.main[1], right.data(), frames);

    // The LFOs need their smoothing and freshly rendered tables, so both are brought up to date
    // first.
    deriveSettings();
    updateLFOTables();
    for (int lfo = 0; lfo < numLFOs; ++lfo)
        runLFO(lfo, time, buffer(firstSourceBuffer + lfo, frames));

    // A step's new program shapes the whole of this block, but for the LFOs above.
    runSequencer(time, frames);
    // A sequencer step may have changed the parameters. When nothing has changed, this returns at
    // once.
    deriveSettings();

    // The envelope has to be gathered before runChains, which overwrites left and right in place.
    const Samples envelope = buffer(envelopeBuffer, frames);
    gatherEnvelopeInput(channels, envelope);
    runEnvelope(envelope);
    writeDisplayHistory(envelope);

    // Without a right output, chain A alone plays, whatever the chosen mode.
    runChains(left, right, channels.output[1] ? stereoMode : kModeStereo, tempoBpm(time).value_or(defaultTempoBpm));
    writeOutput(left, channels.output[0]);
    writeOutput(right, channels.output[1]);
}

template <class Sample>
void Plug::gatherEnvelopeInput(const Channels<Sample>& channels, Samples sum) const noexcept {
    const EnvelopeSource source = entryOf(envelopeSources, getChoice(kEnvSource)).source;
    if (source == kSidechainOnly) {
        std::ranges::fill(sum, 0);
    } else {
        // Reads the cleaned copies in the block buffers, not the host's channels. The samples are
        // added with their signs, so opposite channels cancel out.
        const double* left = blockBuffers[leftBuffer].data();
        std::transform(left, left + sum.size(), blockBuffers[rightBuffer].data(), sum.begin(), std::plus());
    }

    if (source != kMainOnly) {
        for (const Sample* channel : channels.sidechain)
            addInput(channel, sum);
    }
}

void Plug::runChains(Samples left, Samples right, StereoMode mode, double tempo) noexcept {
    const int frames = static_cast<int>(left.size());
    if (mode == kModeStereo) {
        shifterA.process(left.data(), right.data(), frames, buildCurves(kSetA, frames, tempo));
        return;
    }

    if (mode == kModeMidSide)
        sumAndDifference(left, right, 1);
    // Both sets build their curves in the same buffers, so chain A must have finished before the
    // curves of set B are built.
    shifterA.process(left.data(), nullptr, frames, buildCurves(kSetA, frames, tempo));
    shifterB.process(right.data(), nullptr, frames, buildCurves(kSetB, frames, tempo));
    if (mode == kModeMidSide)
        sumAndDifference(left, right, 0.5);
}

// Buffers only ever grow. The capacity is raised last, so if an allocation throws, it still
// describes what every buffer can hold.
void Plug::ensureBlockBuffers(int frames) {
    if (frames <= blockCapacity)
        return;
    for (std::vector<double>& samples : blockBuffers)
        samples.resize(frames);
    blockCapacity = frames;
}

} // namespace sonadrift
