// Plays the built module with every parameter jumping about. SONADRIFT_SOAK_SECONDS=600 makes it the long run.
#include "platform/os/Files.h"
#include "tests/host/ModuleFixture.h"
#include "tests/stress/Dice.h"
#include "tests/stress/Memory.h"

namespace sonadrift::test {
namespace {

constexpr double lowestRateHz = 1200;
constexpr double highestRateHz = 1'200'000;
constexpr int largestBlockFrames = 8192;

// All choices come from one sequence with a fixed seed, so adding or moving a single draw changes
// everything that follows it.
class SoakTest : public ModuleFixture {
protected:
    void restart(double rate) {
        channels = dice.oneIn(4) ? 1 : 2;
        const auto sampleSize = dice.oneIn(2) ? vst3::SampleSize::float32 : vst3::SampleSize::float64;
        instance.start({rate, largestBlockFrames, channels, sampleSize});
        instance.transport->tempo = dice.between(20, 999);
        // Runs from -8 up to 56, so playing before the start of the song is included.
        instance.transport->position = 64 * dice.fraction() - 8;
    }

    void shakeControls() {
        // In one call out of eight every parameter jumps, as oneIn(1) is always true. Otherwise
        // each has a chance of 1 in 40.
        const int oddsAgainstAJump = dice.oneIn(8) ? 1 : 40;
        for (int id = kBypass + 1; id < kNumParams; ++id) {
            if (dice.oneIn(oddsAgainstAJump))
                instance.set(id, dice.parameterValue());
        }
        instance.set(kBypass, dice.oneIn(20) ? 1 : 0);
        if (dice.oneIn(10))
            instance.set(pitchBendId, dice.parameterValue());
        if (dice.oneIn(10))
            instance.inputEvents.addNoteOn(static_cast<std::int16_t>(dice.below(128)));
    }

    // Answers the number of frames.
    int playBlock() {
        Sound& block = channels == 1 ? monoBlock : stereoBlock;
        // Half of the blocks have fewer than 40 frames, and either choice can give an empty one.
        const int frames = dice.oneIn(2) ? dice.below(largestBlockFrames + 1) : dice.below(40);
        const double level = dice.oneIn(5) ? 0 : dice.between(1e-3, 4);
        for (Signal& channel : block) {
            channel.resize(frames);
            std::ranges::generate(channel, [&] { return level * (2 * dice.fraction() - 1); });
        }

        if (frames == 0)
            sendChanges();
        // Input and output are the same buffers, so the count below sees the result and not the
        // noise.
        instance.play(block, block);
        instance.outputChanges.clear();
        // The cast makes a double that is too large for a float, such as 1e39, count as unusable
        // too.
        for (const Signal& channel : block)
            unusableSamples +=
                std::ranges::count_if(channel, [](double x) { return !std::isfinite(static_cast<float>(x)); });
        return frames;
    }

    void playHalfASecond(double rate) {
        restart(rate);
        // An empty block adds nothing, and the loop just draws again. The last block may
        // overshoot: at 1200 Hz the half second is 600 frames, and a block can have 8192.
        for (double frames = 0; frames < rate / 2; frames += playBlock())
            shakeControls();
    }

    Dice dice{1};
    int channels = 2;
    Sound monoBlock{Signal(largestBlockFrames)}; // Kept, so that the test itself takes no more memory.
    Sound stereoBlock = stereo(monoBlock[0]);
    std::ptrdiff_t unusableSamples = 0;
};

TEST_F(SoakTest, EverySampleIsFiniteAndMemoryStaysFlat) {
    const char* wantedSeconds = std::getenv("SONADRIFT_SOAK_SECONDS");
    // A round is half a second, so the default 30 seconds make 60 rounds. Text that is no number
    // gives 0 and skips them.
    const int rounds = 2 * (wantedSeconds ? std::atoi(wantedSeconds) : 30);
    ASSERT_TRUE(instance.loadState(os::readFile(SONADRIFT_FACTORY_BANK).value_or("")));

    playHalfASecond(highestRateHz); // From here on the buffers are as large as they will ever be.
    playHalfASecond(lowestRateHz);
    const double megabytesBefore = residentMegabytes();
    ASSERT_GT(megabytesBefore, 0);

    for (int round = 0; round < rounds; ++round) {
        playHalfASecond(dice.between(lowestRateHz, highestRateHz));
        // The count is never reset, so stopping here names the first round that went wrong.
        ASSERT_EQ(unusableSamples, 0) << "in round " << round;
    }

    const double growthMegabytes = residentMegabytes() - megabytesBefore;
    std::cout << "Memory grew by " << growthMegabytes << " MB in " << rounds / 2 << " seconds of sound.\n";
    EXPECT_LT(growthMegabytes, 2);
}

} // namespace
} // namespace sonadrift::test
