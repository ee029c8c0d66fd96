/*
 * Converts between normalised and plain values along the curve of a parameter. Both public
 * functions limit the argument, apply the curve's formula and limit the result, so the formulas
 * may overshoot the range and rely on the last step to bring them back.
 */
#include "framework/ParamCurve.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

float limit(float value, float min, float max) {
    // Not a number fails the comparison and so becomes the minimum; std::clamp would let it
    // through.
    return value > min ? std::min(value, max) : min;
}

float towardZero(float whole, int stepSize) {
    // The remainder has the sign of the value, so with steps of 6 both 20 and -20 move inward, to
    // 18 and -18.
    return whole - static_cast<float>(static_cast<int>(whole) % stepSize);
}

float unlimitedPlain(float m, float min, float max, ParamCurve curve) {
    const float range = max - min;
    // The added 1 gives each whole value an equal share: from 0 to 9, 0.35 gives 3.5 and so step
    // 3. At 1 it gives 10, which the caller limits to 9.
    const float stepped = (range + 1) * m + min;

    switch (curve) {
    case kCurveLinear: return min + range * m;
    // Needs both ends above zero. Halfway from 20 to 22000 is about 663.
    case kCurveLog: return std::exp(m * std::log(max / min)) * min;
    case kCurveSquare: return min + range * (m * m);
    case kCurveCube: return min + range * (m * m * m);
    // The margin keeps a step that was saved with six decimals from falling back to the one before it.
    case kCurveInteger: return static_cast<float>(std::floor(stepped + 0.00001));
    case kCurveSixths: return towardZero(static_cast<float>(std::floor(stepped + 0.5)), curveStepSize(curve));
    // Without the added 1, a range of 0 to 1 switches on only at 1 itself.
    case kCurveToggle: return std::floor(range * m + min);
    case kCurveTwelfths: return towardZero(std::floor(stepped), curveStepSize(curve));
    case kCurveBipolarCube: {
        // The middle of the range lies at 0.5, with the finest control around it: from -200 to
        // 200, 0.75 gives 25.
        const double bipolar = 2.0 * m - 1;
        return static_cast<float>(min + range * (bipolar * bipolar * bipolar * 0.5 + 0.5));
    }
    }
    return 0;
}

float unlimitedNormalized(float plain, float min, float max, ParamCurve curve) {
    const float range = max - min;
    const double share = static_cast<double>(plain - min) / range;

    switch (curve) {
    case kCurveLinear:
    case kCurveToggle: return (plain - min) / range;
    case kCurveLog: return std::log(plain / min) / std::log(max / min);
    case kCurveSquare: return static_cast<float>(std::sqrt(share));
    case kCurveCube: return static_cast<float>(std::cbrt(share));
    // Answers the lower edge of the step's share, so from 0 to 9 the top step is 0.9, not 1.
    case kCurveInteger:
    case kCurveSixths:
    case kCurveTwelfths: return (plain - min) / (range + 1);
    case kCurveBipolarCube: {
        const double bipolar = static_cast<float>(2 * share - 1);
        return static_cast<float>(0.5 + 0.5 * std::cbrt(bipolar));
    }
    }
    return 0;
}

} // namespace

float curveToPlain(float normalized, float min, float max, ParamCurve curve) noexcept {
    return limit(unlimitedPlain(limit(normalized, 0, 1), min, max, curve), min, max);
}

float curveToNormalized(float plain, float min, float max, ParamCurve curve) noexcept {
    return limit(unlimitedNormalized(limit(plain, min, max), min, max, curve), 0, 1);
}

int curveStepSize(ParamCurve curve) noexcept {
    switch (curve) {
    case kCurveSixths: return 6;
    case kCurveTwelfths: return 12;
    default: return 1;
    }
}

int curveStepCount(float min, float max, ParamCurve curve) noexcept {
    switch (curve) {
    case kCurveLinear:
    case kCurveLog:
    case kCurveSquare:
    case kCurveCube: return 0;
    case kCurveToggle: return 1;
    // Both ends count: 0 to 24 in twelfths gives 24 / 12 + 1 = 3 steps.
    default: return static_cast<int>(max - min) / curveStepSize(curve) + 1;
    }
}

} // namespace sonadrift
