/*
 * Judges the main window's inputs: FirstFault checks diameter, flow and viscosity in turn, and
 * FlowIsReadable, through FlowReadBack, tests the flow as its readout text would parse back;
 * PositiveNumber reads a number handed over as text.
 */
#include "app/main_window_calc.h"

#include "platform/number_text.h"
#include "scale/geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace inputs {

InputFault FirstFault(const hydraulics::FlowState& state, hydraulics::FlowUnit unit)
{
    if (state.diameter < MinDiameter)
        return InputFault::Diameter;
    // A flow at or above MinFlow is still at fault when its rounded readout reads back below it.
    if (state.flow < MinFlow || !FlowIsReadable(state.flow, unit))
        return InputFault::Flow;
    if (state.viscosity < MinViscosity)
        return InputFault::Viscosity;
    return InputFault::None;
}

float FlowReadBack(float flowM3h, hydraulics::FlowUnit unit)
{
    if (!std::isfinite(flowM3h))
        return 0; // the readout shows no number
    double typed = 0;
    try {
        typed = numtext::StrToFloat(scale::FlowText(flowM3h, unit));
    } catch (const numtext::ConversionError&) {
        return flowM3h; // a readout that shows no number ("---") tells nothing about the flow's size
    }
    const double flow = typed * hydraulics::CubicMetresPerHourPer(unit);
    // The clamp keeps a huge product within float range before the cast.
    return static_cast<float>(std::clamp(flow, double(-FLT_MAX), double(FLT_MAX)));
}

bool FlowIsReadable(float flowM3h, hydraulics::FlowUnit unit)
{
    return FlowReadBack(flowM3h, unit) >= MinFlow;
}

std::optional<float> PositiveNumber(const QString& text)
{
    try {
        const float value = numtext::StrToFloat32(text);
        // NaN fails the comparison, and isfinite turns away infinity.
        if (value > 0 && std::isfinite(value))
            return value;
    } catch (const numtext::ConversionError&) {
    }
    return std::nullopt;
}

} // namespace inputs
