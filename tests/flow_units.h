// The two flow units under short names, for tables of cases, and a unit's name for failure messages.
// Shared by tests and benchmarks.
#pragma once

#include "hydraulics/flow_unit.h"

#include <ostream>

inline constexpr hydraulics::FlowUnit M3h = hydraulics::FlowUnit::CubicMetresPerHour;
inline constexpr hydraulics::FlowUnit Ls = hydraulics::FlowUnit::LitresPerSecond;
inline constexpr hydraulics::FlowUnit BothFlowUnits[] = {M3h, Ls};

// " m3/h" or " l/s", to follow a number in a failure message.
inline const char* UnitName(hydraulics::FlowUnit unit)
{
    return unit == M3h ? " m3/h" : " l/s";
}

namespace hydraulics {
// How GoogleTest prints a unit in a failed expectation.
inline void PrintTo(FlowUnit unit, std::ostream* out)
{
    *out << (unit == M3h ? "m3/h" : "l/s");
}
} // namespace hydraulics
