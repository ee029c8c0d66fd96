// Times every case against the yardstick and prints the ratios. Each figure is the least processor time of many
// interleaved runs, so other work on the machine hardly shows in it.
#include "bench/Cases.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <random>

namespace sonadrift::bench {
namespace {

// Two seconds of sound: 2 * 48000 / 256 is 375 blocks, with no remainder.
constexpr int blocksPerRun = 2 * sampleRateHz / blockFrames;
constexpr int runsPerCase = 40;

// Two notes and a little noise, different in each channel.
std::vector<Block> makeInput() {
    // The default seed makes the noise the same each time the program runs.
    std::minstd_rand random;
    std::uniform_real_distribution noise(-0.02, 0.02);
    std::vector<Block> input(blocksPerRun);
    for (int frame = 0; frame < blocksPerRun * blockFrames; ++frame) {
        const double radiansPerHz = 2 * std::numbers::pi * frame / sampleRateHz;
        // The channel number shifts the second note by one radian. Frame 300 lands in block 1 at
        // offset 44.
        for (int channel = 0; channel < 2; ++channel)
            input[frame / blockFrames][channel][frame % blockFrames] = static_cast<float>(
                0.3 * std::sin(220 * radiansPerHz) + 0.2 * std::sin(331 * radiansPerHz + channel) + noise(random));
    }
    return input;
}

void timeCase(benchmark::State& state, const Case& timed) {
    // Made once, before any timing starts, and shared by all cases.
    static const std::vector<Block> input = makeInput();
    // Each repetition enters timeCase anew, so it gets a fresh effect and warms it up untimed.
    const Effect effect = timed.make();
    const auto run = [&effect] {
        // A copy, because the effect overwrites its block and the next run needs the input
        // unchanged. The copying counts in every case's time alike.
        for (Block block : input) {
            effect(block);
            benchmark::DoNotOptimize(block);
        }
    };
    run(); // Fills the histories and the caches.
    while (state.KeepRunning())
        run();
}

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    // Prints no header; answering false would stop the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as the mean, which are not runs of their own.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // One iteration is a whole run of 96000 frames, so 960000 ns come to 10 ns per frame.
            const double nanoseconds = run.GetAdjustedCPUTime() / (blocksPerRun * blockFrames);
            // The first run of a name stores its figure and later ones can only lower it: 12, 10,
            // 11 leaves 10.
            double& least = nanosecondsPerFrame.try_emplace(run.run_name.function_name, nanoseconds).first->second;
            least = std::min(least, nanoseconds);
        }
    }

    // The ratios wait until here because they need the least figures of all runs. A yardstick of
    // 60 ns against a case of 8 gives 7.5, which meets a required 6.
    void Finalize() override {
        printCost(yardstick) << '\n';
        for (const Case& each : cases) {
            const double ratio = nanosecondsPerFrame[yardstick.name] / nanosecondsPerFrame[each.name];
            printCost(each) << std::setw(7) << ratio << " times cheaper, "
                            << (ratio >= each.requiredRatio ? "needs " : "SHORT of ") << each.requiredRatio << '\n';
        }
    }

private:
    // The fixed format with one decimal stays set on std::cout, and the ratios printed after it
    // rely on that.
    std::ostream& printCost(const Case& timed) {
        return std::cout << std::left << std::setw(32) << timed.name << std::right << std::fixed << std::setprecision(1)
                         << std::setw(7) << nanosecondsPerFrame[timed.name] << " ns per frame";
    }

    // Keyed by the case's name, so two cases must not share one.
    std::map<std::string, double> nanosecondsPerFrame;
};

void add(const Case& timed) {
    benchmark::RegisterBenchmark(timed.name, timeCase, timed)->Iterations(1)->Repetitions(runsPerCase);
}

} // namespace
} // namespace sonadrift::bench

int main(int argc, char** argv) {
    using namespace sonadrift::bench;
    benchmark::Initialize(&argc, argv);
    add(yardstick);
    for (const Case& each : cases)
        add(each);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
