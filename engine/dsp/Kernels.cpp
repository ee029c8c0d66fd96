/*
 * Keeps the splice search's running sums up to date and mixes weighted stereo frames for the
 * resampler. The loops are templates on vector width, instantiated for two and for four doubles,
 * and each set is gathered in a constant table of function pointers. The two accessors at the end
 * hand out a table, one of them after asking the processor what it supports. Nothing is kept here
 * between calls: sums live in the caller's arrays, which the tracking loops read, update and write
 * back.
 */
#include "engine/dsp/Kernels.h"

#include <cstring>

namespace sonadrift {
namespace {

// Enough sums at a time to hide the latency of an addition, and few enough to stay in registers.
constexpr int unroll = 4;

// Each lane is a lag of its own, and takes its samples in time order.
template <int lanes>
struct Loops {
    using Lanes [[gnu::vector_size(lanes * sizeof(double)), gnu::aligned(sizeof(double)), gnu::may_alias]] = double;

    // Lanes is declared with the alignment of one double and may alias, so a vector can start at
    // any element, as sliding ages require.
    [[gnu::always_inline]] static const Lanes* vectors(const double& first) {
        return reinterpret_cast<const Lanes*>(&first);
    }

    [[gnu::always_inline]] static void trackCorrelation(const SearchBatch& batch, double* correlations) {
        // Sums are handled in whole groups of 8 or 16, so a lag count that is no multiple of the
        // group still touches the arrays up to the next multiple.
        for (int first = 0; first < batch.lags; first += unroll * lanes) {
            const int lag = batch.lags + first;
            Lanes correlation[unroll];
            std::memcpy(correlation, correlations + first, sizeof correlation);
            // Oldest fresh sample first. Rounding depends on this order, so it must be the same at
            // both widths.
            for (int age = batch.freshSamples - 1; age >= 0; --age) {
                const double entering = batch.byAge[age];
                const double leaving = batch.byAge[age + batch.lags];
                const Lanes* beforeEntering = vectors(batch.byAge[age + lag]);
                const Lanes* beforeLeaving = vectors(batch.byAge[age + batch.lags + lag]);
                for (int i = 0; i < unroll; ++i)
                    correlation[i] += entering * beforeEntering[i] - leaving * beforeLeaving[i];
            }
            std::memcpy(correlations + first, correlation, sizeof correlation);
        }
    }

    // For lag L, the energy window spans 2L samples and the correlation window L. The sample at
    // age + L enters one product and leaves another, so both corrections share it as a factor.
    [[gnu::always_inline]] static void trackMatch(const SearchBatch& batch, double* energies, double* correlations) {
        for (int first = 0; first < batch.lags; first += unroll * lanes) {
            const int lag = batch.lags + first;
            Lanes energy[unroll];
            Lanes correlation[unroll];
            std::memcpy(energy, energies + first, sizeof energy);
            std::memcpy(correlation, correlations + first, sizeof correlation);
            for (int age = batch.freshSamples - 1; age >= 0; --age) {
                const double entering = batch.byAge[age];
                const Lanes* middle = vectors(batch.byAge[age + lag]);
                // The leaving sample has age + 2 * lag. With age 5 and lag 300 that is 605, found
                // in the odd array at 5 / 2 + 300 = 302; the next element is 607, which suits lag
                // 301.
                const Lanes* leaving = vectors(batch.byHalfAge[age % 2][age / 2 + lag]);
                for (int i = 0; i < unroll; ++i) {
                    energy[i] += entering * entering - leaving[i] * leaving[i];
                    correlation[i] += (entering - leaving[i]) * middle[i];
                }
            }
            std::memcpy(energies + first, energy, sizeof energy);
            std::memcpy(correlations + first, correlation, sizeof correlation);
        }
    }
};

void convolveGroup(const Convolution* group, Frame* sums) noexcept {
    Frame sum[Convolution::groupSize]{};
    for (int tap = 0; tap < Convolution::taps; ++tap)
        for (int i = 0; i < Convolution::groupSize; ++i)
            sum[i] += group[i].weights[tap] * group[i].newest[-tap];
    std::ranges::copy(sum, sums);
}

// Multiplies two taps of one convolution at a time, then regroups the products as one tap of two convolutions. The
// earlier tap belongs to the newer frame, so it lies in the upper half.
[[gnu::target("avx2")]] void convolveGroupAvx2(const Convolution* group, Frame* sums) noexcept {
    using TwoFrames = Loops<4>::Lanes;
    TwoFrames sum[Convolution::groupSize / 2]{};
    for (int tap = 0; tap < Convolution::taps; tap += 4) {
        for (const int half : {0, 2}) {
            TwoFrames products[Convolution::groupSize];
            for (int i = 0; i < Convolution::groupSize; ++i) {
                const TwoFrames w = *reinterpret_cast<const TwoFrames*>(&group[i].weights[tap]);
                // Loads two frames in memory order, older first. For tap 4 and half 2 these are
                // newest[-7] and newest[-6], so the weights are paired as 7, 7, 6, 6.
                const TwoFrames frames = *reinterpret_cast<const TwoFrames*>(&group[i].newest[-tap - half - 1]);
                products[i] = frames * TwoFrames{w[half + 1], w[half + 1], w[half], w[half]};
            }
            for (int i = 0; i < Convolution::groupSize; i += 2) {
                // The upper halves are added before the lower ones, so each sum takes its taps in
                // the order 0, 1, 2 as in convolveGroup, and rounds alike.
                sum[i / 2] += __builtin_shufflevector(products[i], products[i + 1], 2, 3, 6, 7);
                sum[i / 2] += __builtin_shufflevector(products[i], products[i + 1], 0, 1, 4, 5);
            }
        }
    }
    for (int i = 0; i < Convolution::groupSize; i += 2)
        *reinterpret_cast<TwoFrames*>(&sums[i]) = sum[i / 2];
}

// The loops are inlined here, and so compiled for the instruction set of their caller.
template <auto loop, class... Arguments>
void forBaseline(Arguments... arguments) noexcept {
    loop(arguments...);
}

template <auto loop, class... Arguments>
[[gnu::target("avx2")]] void forAvx2(Arguments... arguments) noexcept {
    loop(arguments...);
}

constexpr Kernels baseline{convolveGroup, forBaseline<Loops<2>::trackCorrelation>, forBaseline<Loops<2>::trackMatch>};
// These entries may be called only where the processor has AVX2.
constexpr Kernels avx2{convolveGroupAvx2, forAvx2<Loops<4>::trackCorrelation>, forAvx2<Loops<4>::trackMatch>};

} // namespace

const Kernels& baselineKernels() noexcept {
    return baseline;
}

const Kernels& fastestKernels() noexcept {
    return __builtin_cpu_supports("avx2") ? avx2 : baseline;
}

} // namespace sonadrift
