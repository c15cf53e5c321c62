// The unit in which the flow is typed and shown; the flow state itself always holds m³/h.
#pragma once

#include "hydraulics/units.h"

namespace hydraulics {

enum class FlowUnit { CubicMetresPerHour, LitresPerSecond };

// m³/h per one of the unit: 1 for m³/h, 3.6 for l/s. A flow in m³/h divided by it is the flow in the unit.
constexpr double CubicMetresPerHourPer(FlowUnit unit)
{
    return unit == FlowUnit::CubicMetresPerHour ? 1.0 : LitresPerSecondToM3h<double>;
}

} // namespace hydraulics
