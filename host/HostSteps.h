// HostSteps: a stepped parameter as a VST 3 host counts it, and the value at which the host finds each of its entries.
//
// A host takes step k of s as the value k / s. The effect keeps entry k of its s + 1 entries as k / (s + 1), which its
// floor reads back as entry k, but a host that shows a value by its nearest step would show the upper half of a menu
// one entry low. So the host is told k / s, which the same floor reads as entry k, and the effect, its editor and its
// files keep the values that they hold.
#pragma once

#include "framework/ParamInfo.h"

namespace sonadrift {

// The steps between the parameter's plain values; 0 for one that takes any value in its range, the pitch's cube
// among them. When countsSteps is false (the module's entry never ran) a menu is counted by its entries, as such a
// host always was told; a switch's floor finds its entries only at k / steps, so it is counted by its steps either way.
int hostStepCount(const ParamInfo& parameter, bool countsSteps) noexcept;

// [any thread] k / stepCount, for the entry k that the plain value names: the nearest whole step, held to the range,
// and the first for what is not a number. No allocation, as hosts convert values on their audio thread.
double hostStepValue(const ParamInfo& parameter, int stepCount, double plain) noexcept;

} // namespace sonadrift
