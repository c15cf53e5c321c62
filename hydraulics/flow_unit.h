// The unit in which the flow is typed and shown; the flow state itself always holds m³/h.
#pragma once

namespace hydraulics {

enum class FlowUnit { CubicMetresPerHour, LitresPerSecond };

} // namespace hydraulics
