// ParamInfo: one parameter's description and its current value.
#pragma once

#include "framework/ParamCurve.h"
#include "framework/ParamId.h"
#include "platform/effect/Relaxed.h"

#include <array>
#include <string>
#include <string_view>

namespace sonadrift {

struct ParamInfo {
    std::string name;
    std::string_view label; // The unit, or the choices of a switch.
    Relaxed<float> plain;
    float min = 0;
    float max = 1;
    ParamCurve curve = kCurveLinear;
    Relaxed<float> value{}; // Normalised.

    float toPlain(float normalized) const noexcept { return curveToPlain(normalized, min, max, curve); }
    float toNormalized(float quantity) const noexcept { return curveToNormalized(quantity, min, max, curve); }

    std::string displayText(float quantity) const; // Such as "1.5 kHz", "-48.00 dB" or "On".
};

using ParamTable = std::array<ParamInfo, kNumParams>;

// Every parameter at its default, by identifier.
const ParamTable& defaultParameters();

} // namespace sonadrift
