// ParamCurve: how a normalised value, 0 to 1, maps to the plain quantity that the engine and the user see.
// The widths and the order of the arithmetic decide on which side of a step a stored value falls, so they are fixed.
#pragma once

namespace sonadrift {

enum ParamCurve : int {
    kCurveLinear,
    kCurveLog,
    kCurveSquare,
    kCurveCube,
    kCurveInteger,
    kCurveSixths,
    kCurveToggle,
    kCurveTwelfths,
    kCurveBipolarCube,
};

// Both hold their argument and their result to the range; not a number counts as its lower end.
float curveToPlain(float normalized, float min, float max, ParamCurve curve) noexcept;
float curveToNormalized(float plain, float min, float max, ParamCurve curve) noexcept;

// The distance between neighbouring plain values of a stepped curve, and the step count that hosts are given.
int curveStepSize(ParamCurve curve) noexcept;
int curveStepCount(float min, float max, ParamCurve curve) noexcept;

} // namespace sonadrift
