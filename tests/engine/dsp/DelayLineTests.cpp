#include "engine/dsp/DelayLine.h"
#include "tests/engine/dsp/Signals.h"

#include <gtest/gtest.h>

namespace sonadrift::test {
namespace {

struct Reader {
    const char* name;
    double (*read)(DelayLine&);
    double minDelay;
};

constexpr Reader bit{"Bit", [](DelayLine& line) { return line.readAllpass(); }, 1};
constexpr Reader crunchy{"Crunchy", [](DelayLine& line) { return line.readLinear(true); }, 1};
constexpr Reader modern{"Modern", [](DelayLine& line) { return line.readSinc(true); }, 5};

Signal play(DelayLine& line, const Reader& reader, double delay, Signal signal) {
    for (double& sample : signal) {
        line.approach(delay);
        const double delayed = reader.read(line);
        line.write(sample);
        sample = delayed;
    }
    return signal;
}

// The line is short, so the reads cross its end many times.
TEST(DelayLine, EveryReaderDelaysAToneByTheFractionAskedFor) {
    constexpr double toneHz = 100;
    for (const Reader& reader : {bit, crunchy, modern}) {
        for (const double delay : {0.0, 1.25, 5.0, 17.5, 90.75}) {
            DelayLine line;
            line.reset(101);
            line.setStep(0.05);
            const Signal output = play(line, reader, delay, sine(toneHz, 4000, 1));
            double worstError = 0;
            for (int i = 3000; i < 4000; ++i) {
                const double expected = std::sin(radiansPerSample(toneHz) * (i - std::max(delay, reader.minDelay)));
                worstError = std::max(worstError, std::abs(output[i] - expected));
            }
            EXPECT_LT(worstError, 3e-4) << reader.name << " at " << delay;
        }
    }
}

TEST(DelayLine, BetweenSamplesOnlyCrunchyDullsTheTreble) {
    const std::pair<Reader, double> gainsDb[] = {{bit, 0}, {crunchy, -1.25}, {modern, -0.1}};
    for (const auto& [reader, gainDb] : gainsDb) {
        DelayLine line;
        line.setStep(0.05);
        play(line, reader, 20.5, Signal(2000));
        const Signal response = play(line, reader, 20.5, impulse(200));
        EXPECT_NEAR(decibels(std::abs(spectrumAt(response, radiansPerSample(8000)))), gainDb, 0.1) << reader.name;
    }
}

TEST(DelayLine, ACrossfadeEndsBeforeTheNextDelayIsTaken) {
    for (const Reader& reader : {crunchy, modern}) {
        DelayLine line;
        line.setStep(0.0099);
        int now = 0;
        const auto heardDelayAfter = [&](int samples, double delay) {
            Signal ramp(samples);
            std::ranges::generate(ramp, [&] { return ++now; });
            const double heard = play(line, reader, delay, ramp).back();
            return now - heard;
        };
        EXPECT_NEAR(heardDelayAfter(1000, 10), 10, 1e-6) << reader.name;
        EXPECT_NEAR(heardDelayAfter(50, 110), 59.5, 1e-6) << reader.name;
        EXPECT_NEAR(heardDelayAfter(50, 500), 109, 1e-6) << reader.name;
        EXPECT_NEAR(heardDelayAfter(200, 30), 30, 1e-6) << reader.name;
    }
}

// After the input stops, the allpass of "Bit" keeps a fraction c of its last output each sample, and 0.99 at a whole
// delay. Among the subnormal numbers that product rounds back to what it was, so without a flush the tail would
// linger there for ever, and each of its samples would cost the processor a hundred times more.
TEST(DelayLine, TheTailOfBitEndsInZeroNotInSubnormals) {
    constexpr int enoughSamples = 100000; // 0.99 ^ 100000 is far below the smallest normal number.
    for (const double delay : {10.0, 10.5}) {
        DelayLine line;
        line.setStep(1);
        play(line, bit, delay, noise(1000));
        const Signal tail = play(line, bit, delay, Signal(2 * enoughSamples));
        EXPECT_LT(lengthUntilSilent(tail), enoughSamples) << "at a delay of " << delay << " the tail has not died away";
        EXPECT_LE(std::ranges::count_if(tail, isSubnormal), 1)
            << "at a delay of " << delay << " the tail lingers among the subnormal numbers";
    }
}

TEST(DelayLine, WithoutTheCrossfadeItReadsWhereItIsTold) {
    DelayLine line;
    for (int i = 1; i <= 20; ++i)
        line.write(i);
    EXPECT_DOUBLE_EQ(line.readLinear(false, 2.25), 18.75);
    EXPECT_NEAR(line.readSinc(false, 7), 14, 1e-12);
}

} // namespace
} // namespace sonadrift::test
