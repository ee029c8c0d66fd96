/*
 * Drives one started instance block by block and checks what comes out: bus layouts, latency,
 * automation, the tail, and odd buffers, rates and transports. Whole sounds go through the
 * fixture's play, while layouts that no proper host would send are built by hand and go through
 * process. Changes and notes are put on the instance first and reach the effect with the next
 * block. Tests that need another format stop or restart the instance themselves.
 */
#include "tests/host/ModuleFixture.h"

namespace sonadrift::test {
namespace {

using namespace vst3;

class ProcessTest : public ModuleFixture {
protected:
    // Asks for indexes until one is refused, so the text pins down the number of buses as well as
    // their names and channels. A stereo effect gives "Stereo In 2; Sidechain aux 2; Stereo Out 2;
    // MIDI In 1; ", with no event output at the end.
    std::string describeBuses() const {
        std::string text;
        for (const MediaType media : {MediaType::audio, MediaType::event}) {
            for (const BusDirection direction : {BusDirection::input, BusDirection::output}) {
                BusInfo bus{};
                for (int index = 0; instance.component->getBusInfo(media, direction, index, &bus) == Result::ok;
                     ++index) {
                    EXPECT_EQ(instance.component->activateBus(media, direction, index, 1), Result::ok);
                    EXPECT_EQ(bus.flags, kDefaultActive);
                    text += asciiFromText(bus.name) + (bus.busType == BusType::main ? " " : " aux ") +
                            std::to_string(bus.channelCount) + "; ";
                }
            }
        }
        return text;
    }

    // Takes the buses by value, as data only points into the vectors and they must last until the
    // call returns. Changes and notes waiting on the instance still go along with these buffers.
    void process(std::vector<BusBuffers> inputs, std::vector<BusBuffers> outputs, int frames) {
        ProcessData data{};
        data.numSamples = frames;
        data.numInputs = static_cast<int>(inputs.size());
        data.numOutputs = static_cast<int>(outputs.size());
        data.inputs = inputs.data();
        data.outputs = outputs.data();
        instance.process(data);
    }
};

TEST_F(ProcessTest, TurnsMonoOrStereoAndSaysWhetherEveryBusDid) {
    constexpr auto one = SpeakerArrangement::mono;
    constexpr auto two = SpeakerArrangement::stereo;
    // One bit stands for one speaker, and 0x3F has six.
    constexpr auto six = SpeakerArrangement{0x3F};
    struct Case {
        const char* name;
        std::vector<SpeakerArrangement> inputs, outputs;
        Result result;
        // What the sidechain is expected to have after the call; it follows the main buses even
        // when the host asks otherwise. The cases share one instance, so a refused layout may
        // leave what the case before it set.
        SpeakerArrangement afterwards;
    };
    const Case cases[] = {
        {"mono into stereo", {one}, {two}, Result::no, two},
        {"mono", {one, one}, {one}, Result::ok, one},
        {"surround", {six}, {six}, Result::no, one},
        {"three inputs", {two, two, two}, {two}, Result::no, one},
        {"two outputs", {two}, {two, two}, Result::no, one},
        {"stereo, the sidechain unmentioned", {two}, {two}, Result::ok, two},
        {"mono with a stereo sidechain", {one, two}, {one}, Result::no, one},
        {"stereo with an empty sidechain", {two, SpeakerArrangement::empty}, {two}, Result::no, two},
    };

    // VST 3 lets a host change the arrangement only while the component is inactive.
    instance.stop();
    for (const auto& [name, inputs, outputs, result, afterwards] : cases) {
        SCOPED_TRACE(name);
        // A refusal means that some bus did not get what was asked, not that nothing changed. The
        // last case finds the effect in mono, asks for stereo with an empty sidechain, and is told
        // no, yet all the buses end up stereo.
        EXPECT_EQ(processor.setBusArrangements(inputs.data(), int(inputs.size()), outputs.data(), int(outputs.size())),
                  result);
        SpeakerArrangement sidechain{};
        processor.getBusArrangement(BusDirection::input, 1, &sidechain);
        EXPECT_EQ(sidechain, afterwards);
        EXPECT_EQ(describeBuses(), afterwards == one ? "Mono In 1; Sidechain aux 1; Mono Out 1; MIDI In 1; "
                                                     : "Stereo In 2; Sidechain aux 2; Stereo Out 2; MIDI In 1; ");
    }
}

TEST_F(ProcessTest, DelaysTheDrySoundByItsLatencyInEveryFormat) {
    for (const int channels : {1, 2}) {
        // Samples are rounded on their way through 32-bit buffers, which the tolerance allows for;
        // in 64 bits the dry sound must come back exactly.
        for (const auto& [size, tolerance] : {std::pair{SampleSize::float32, 2e-8}, {SampleSize::float64, 0}}) {
            // The latency of 288 is no multiple of 100, so the delay has to carry over from block
            // to block: two whole blocks and 88 frames.
            instance.start({.blockFrames = 100, .channels = channels, .sampleSize = size});
            instance.setPlain(kWetDry, 0);
            // The channels differ, so a swap would show, and so does the sidechain below, which
            // must not leak into the output.
            Sound input{noise(2000, 1), noise(2000, 2)};
            input.resize(channels);

            const Sound output = play(input, Sound(channels, noise(2000, 3)));
            // Frame 288 of the output is held against frame 0 of the input. The comparison ends
            // with the shorter span, after 1712 of the 2000 frames.
            for (int channel = 0; channel < channels; ++channel)
                EXPECT_LE(largestDifference(std::span(output[channel]).subspan(latency), input[channel]), tolerance);
        }
    }
    EXPECT_EQ(processor.canProcessSampleSize(SampleSize{2}), Result::no);
}

TEST_F(ProcessTest, TakesChangesAndNotesButLeavesTheSoundAloneWhenItCannotPlayTheLayout) {
    std::vector<float> samples(64, 0.5);
    // The channels of inputs and outputs share one buffer, so a write to any output would disturb
    // the samples checked below.
    float* channels[] = {samples.data(), samples.data(), samples.data(), samples.data()};
    const auto bus = [&](int channelCount) { return BusBuffers{channelCount, 0, channels}; };
    const std::pair<std::vector<BusBuffers>, std::vector<BusBuffers>> layouts[] = {
        {{}, {}},
        {{bus(0)}, {bus(0)}},
        {{bus(2)}, {bus(1)}},
        {{bus(4)}, {bus(4)}},
        {{bus(2), bus(2), bus(2)}, {bus(2)}},
        {{bus(2)}, {bus(2), bus(2)}},
    };

    double gain = 0.125;
    // Sent once, so it arrives with the first layout, which has no buses at all.
    instance.inputEvents.addNoteOn(72);
    for (const auto& [inputs, outputs] : layouts) {
        // A new value for each layout, so a change that was missed cannot pass for the one before.
        // Sixteenths are exact in binary, which lets the values be compared for equality.
        instance.set(kGain, gain += 0.0625);
        process(inputs, outputs, 64);
        EXPECT_EQ(valueOf(kGain), gain);
        EXPECT_THAT(samples, testing::Each(0.5F)) << gain;
    }
    // Note 72 is an octave above 60, so 440 Hz comes out as 880. The note was taken in a block
    // that could not be played, and must still hold in one that can.
    EXPECT_NEAR(measureHz(settled(play(stereo(sine(440, rateHz / 2)))[0])), 880, 2);
}

TEST_F(ProcessTest, PlaysWhicheverChannelsAreReallyThere) {
    const std::vector<float> input(512, 0.25);
    std::vector<float> output(512);
    // The bus claims two channels, but only the first has memory behind it.
    const float* inputs[] = {input.data(), nullptr};
    float* outputs[] = {output.data(), nullptr};
    float* nothing[] = {nullptr, nullptr};

    instance.setPlain(kWetDry, 0);
    // Buses without a channel array, then arrays without channels, then a block of no frames; none
    // of them may crash the effect or put anything into the delay.
    process({{2, 0, nullptr}, {2, 0, nothing}}, {{2, 0, nullptr}}, 512);
    process({{2, 0, nothing}}, {{2, 0, nothing}}, 512);
    process({{2, 0, inputs}, {2, 0, nullptr}}, {{2, 0, outputs}}, 0);
    process({{2, 0, inputs}, {2, 0, nothing}}, {{2, 0, outputs}}, 512);
    // Silence up to frame 287 and the input from frame 288 on: the real channel is played with the
    // usual latency although its neighbour is missing.
    EXPECT_EQ(output[latency - 1], 0);
    EXPECT_EQ(output[latency], 0.25);
}

TEST_F(ProcessTest, AQueuesFirstPointShapesTheBlockAndItsLastPointStays) {
    const Sound level = stereo(Signal(512, 0.25));
    // The point at frame 100 bypasses the block from its very start, and the 0 at frame 300 does
    // not end that early, or the output would not equal the input from the first frame on. Only
    // afterwards does the 0 count, as the value that stays.
    instance.inputChanges.add(kBypass, 1, 100);
    instance.inputChanges.add(kBypass, 1, 200);
    instance.inputChanges.add(kBypass, 0, 300);
    EXPECT_EQ(play(level), level);
    EXPECT_EQ(valueOf(kBypass), 0);
}

// A host may stop calling process soon after the input falls silent, unless the tail says otherwise.
TEST_F(ProcessTest, AsksForAnEndlessTailAsItsEchoesOutlastTheInput) {
    EXPECT_EQ(processor.getTailSamples(), 0xFFFFFFFFU);
    instance.setPlain(kDelay, 100);
    instance.set(kFeedback, 0.8);
    play(stereo(noise(4800)));
    // The input is now pure silence, so whatever is heard can only be echoes of the noise before
    // it.
    EXPECT_GT(rms(play(stereo(Signal(48'000)))[0]), 1e-3);
}

TEST_F(ProcessTest, StaysFiniteAtAnyRateAndWithoutAnyTime) {
    for (const ParamID id : {kDelaySynch, kPresetSequence, kMod12, kMod42, kMod45})
        instance.set(id, 1);

    // First no transport at all, then one whose fields are left at their defaults, so that the
    // effect cannot count on a usable tempo or position.
    for (const auto& transport : {std::optional<ProcessContext>(), {ProcessContext{}}}) {
        for (const double rate : {1234.5678, 22'050.0, 1'234'567.8}) {
            instance.transport = transport;
            instance.start({.rateHz = rate, .blockFrames = 8192});
            instance.setPlain(kOutMix, 50);
            const double level = rms(play(stereo(noise(3 * 8192)))[0]);
            // NaN fails both comparisons and infinity the second, while the lower bound catches an
            // effect that merely fell silent.
            EXPECT_TRUE(level > 0.01 && level < 1) << level << " at " << rate;
        }
    }
}

} // namespace
} // namespace sonadrift::test
