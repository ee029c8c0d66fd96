#include "host/HostSteps.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

int hostStepCount(const ParamInfo& parameter, bool countsSteps) noexcept {
    switch (parameter.curve) {
    case kCurveInteger:
    case kCurveSixths:
    case kCurveTwelfths:
    case kCurveToggle: break;
    default: return 0;
    }
    // The effect counts every switch as one step, but the sequencer's note modifier switches between three values, and
    // a host told of one step would turn a dotted note into a triplet.
    const int steps = static_cast<int>(parameter.max - parameter.min) / curveStepSize(parameter.curve);
    return countsSteps || parameter.curve == kCurveToggle ? steps : steps + 1;
}

double hostStepValue(const ParamInfo& parameter, int stepCount, double plain) noexcept {
    const double entry = (plain - parameter.min) / curveStepSize(parameter.curve);
    if (!(entry > 0) || stepCount <= 0)
        return 0;
    return std::min(std::round(entry), static_cast<double>(stepCount)) / stepCount;
}

} // namespace sonadrift
