/*
 * Computes table entries as a sinc times a Kaiser window, which is itself a ratio of two Bessel
 * functions. The Bessel function is approximated by one polynomial for small arguments and another
 * for large ones.
 */
#include "engine/dsp/WindowedSinc.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace sonadrift {
namespace {

constexpr double kaiserBeta = 12;

// Abramowitz and Stegun 9.8.1 and 9.8.2, lowest power first.
constexpr double besselSplit = 3.75;
constexpr std::array besselBelowSplit{1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813};
constexpr std::array besselAboveSplit{0.39894228,  0.01328592, 0.00225319,  -0.00157565, 0.00916281,
                                      -0.02057706, 0.02635537, -0.01647633, 0.00392377};

// Horner's scheme, from the highest power down: 1, 2, 3 at t = 2 gives (3 * 2 + 2) * 2 + 1 = 17.
double polynomial(std::span<const double> coefficients, double t) {
    return std::accumulate(coefficients.rbegin(), coefficients.rend(), 0.0,
                           [t](double sum, double coefficient) { return sum * t + coefficient; });
}

} // namespace

double besselI0(double x) noexcept {
    x = std::abs(x);
    if (x < besselSplit)
        return polynomial(besselBelowSplit, (x / besselSplit) * (x / besselSplit));
    return std::exp(x) / std::sqrt(x) * polynomial(besselAboveSplit, besselSplit / x);
}

double kaiserWindow(double beta, int point, int points) noexcept {
    const double centre = (points - 1) / 2.0;
    // Runs from -1 to 1 over the points, so the root stays real. It needs at least two points.
    const double offset = (point - centre) / centre;
    return besselI0(beta * std::sqrt(1 - offset * offset)) / besselI0(beta);
}

double windowedSinc(int entry, int taps) noexcept {
    const double angle = (static_cast<double>(entry) / sincPhases - taps / 2.0) * std::numbers::pi;
    // The peak is set apart because sin(0) / 0 is NaN.
    return angle == 0 ? 1 : std::sin(angle) / angle * kaiserWindow(kaiserBeta, entry, taps * sincPhases);
}

} // namespace sonadrift
