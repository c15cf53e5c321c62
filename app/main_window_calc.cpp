#include "app/main_window_calc.h"

#include "hydraulics/units.h"
#include "platform/number_text.h"
#include "scale/geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace inputs {

InputFault FirstFault(const hydraulics::FlowState& state, bool unitsM3h)
{
    if (state.Diameter < MinDiameter)
        return InputFault::Diameter;
    if (state.Flow < MinFlow || !FlowIsReadable(state.Flow, unitsM3h))
        return InputFault::Flow;
    if (state.Viscosity < MinViscosity)
        return InputFault::Viscosity;
    return InputFault::None;
}

float FlowReadBack(float flowM3h, bool unitsM3h)
{
    if (!std::isfinite(flowM3h))
        return 0; // the readout shows no number
    double typed = 0;
    try {
        typed = numtext::StrToFloat(scale::FlowText(flowM3h, unitsM3h));
    } catch (const numtext::ConversionError&) {
        return flowM3h; // a readout that shows no number ("---") tells nothing about the flow's size
    }
    const double flow = unitsM3h ? typed : typed * hydraulics::LitresPerSecondToM3h<double>;
    return static_cast<float>(std::clamp(flow, double(-FLT_MAX), double(FLT_MAX)));
}

bool FlowIsReadable(float flowM3h, bool unitsM3h)
{
    return FlowReadBack(flowM3h, unitsM3h) >= MinFlow;
}

std::optional<float> PositiveNumber(const QString& text)
{
    try {
        const float value = numtext::StrToFloat32(text);
        if (value > 0 && std::isfinite(value))
            return value;
    } catch (const numtext::ConversionError&) {
    }
    return std::nullopt;
}

} // namespace inputs
