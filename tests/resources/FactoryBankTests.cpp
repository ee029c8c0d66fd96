/*
 * Loads the factory bank and sends the same input through each named program. The input is two
 * seconds of plucked notes, with another pitch on each channel, followed by silence. One rendering
 * per program serves all checks: level and change of sound over the played part, the peak over the
 * whole, and the decay in the last second.
 */
#include "platform/os/Files.h"
#include "tests/host/ModuleFixture.h"

namespace sonadrift::test {
namespace {

using FactoryBankTest = ModuleFixture;

// A plucked note with overtones, twice a second.
Signal plucks(double hz, int samples) {
    Signal signal(samples);
    for (int i = 0; i < samples; ++i) {
        const double level = 0.25 * std::exp(-8.0 * (i % (rateHz / 2)) / rateHz);
        for (int overtone = 1; overtone <= 8; ++overtone)
            signal[i] += level / overtone * std::sin(radiansPerSample(hz * overtone) * i);
    }
    return signal;
}

TEST_F(FactoryBankTest, EveryProgramIsHeardAtAboutTheInputsLevelAndDiesAway) {
    constexpr int playedFrames = 2 * rateHz;
    Sound input{plucks(220, playedFrames), plucks(277, playedFrames)};
    const double inputLevel = rms(input[0]);
    // Comes after the level is measured, since the ten seconds of silence would lower it.
    for (Signal& channel : input)
        channel.resize(12 * rateHz);

    ASSERT_TRUE(instance.loadState(os::readFile(SONADRIFT_FACTORY_BANK).value_or("")));
    const std::vector<std::u16string> names = instance.programNames();
    const auto programCount = std::ranges::find(names, u"-") - names.begin();
    ASSERT_EQ(programCount, 16);

    for (int program = 0; program < programCount; ++program) {
        SCOPED_TRACE(vst3::asciiFromText(names[program].c_str()));
        instance.selectProgram(program);
        instance.start();
        const Signal left = play(input)[0];
        // The output lags by latency frames, so the played part starts there.
        const auto heard = std::span(left).subspan(latency, playedFrames);

        EXPECT_NEAR(decibels(rms(heard) / inputLevel), 0, 6);
        EXPECT_LT(std::abs(left[peakIndex(left)]), 1);
        EXPECT_GT(largestDifference(heard, input[0]), 0.05) << "it leaves the sound as it was";
        EXPECT_LT(decibels(rms(std::span(left).last(rateHz)) / inputLevel), -40);
    }
}

} // namespace
} // namespace sonadrift::test
