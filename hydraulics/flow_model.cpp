#include "hydraulics/flow_model.h"

#include "hydraulics/units.h"

#include <cmath>

namespace hydraulics {

double FrictionConstant(int roughnessClass)
{
    switch (roughnessClass) {
    case 1: return 0.188;
    case 2: return 0.22;
    case 3: return 0.27;
    case 4: return 0.3;
    default: return 0;
    }
}

double VelocityFromFlow(const FlowState& state, double flow)
{
    const double d = state.Diameter / 100.0;
    return flow * 4 / (d * d * LitresPerSecondToM3h<double> * Pi<double>) / 10;
}

double FlowFromVelocity(const FlowState& state, double velocity)
{
    const double d = state.Diameter / 100.0;
    return d * d * LitresPerSecondToM3h<double> * Pi<double> * velocity / 4 * 10;
}

ReynoldsBand JudgeReynolds(double reynolds)
{
    // The bands are closed at their limits: a limit belongs to the inner band.
    if (reynolds >= TrustedReynoldsLow && reynolds <= TrustedReynoldsHigh)
        return ReynoldsBand::Trusted;
    if (reynolds >= UsableReynoldsLow && reynolds <= UsableReynoldsHigh)
        return ReynoldsBand::Inaccurate;
    return ReynoldsBand::Unusable; // NaN lands here too
}

HeadLossResult HeadLoss(const FlowState& state, bool report, double velocity)
{
    const double diameter = state.Diameter;
    HeadLossResult r;
    r.reynolds = velocity * diameter / state.Viscosity * 1000;
    const double c = FrictionConstant(state.RoughnessClass);
    if (c != 0)
        r.lambda = c / std::exp(FrictionExponent * std::log(r.reynolds));
    const double v2 = velocity * velocity;
    const double friction = v2 * (r.lambda * 1000 / diameter / 2 / Gravity<double>)*state.PipeLength;
    const double local = v2 * state.ZetaSum / 2 / Gravity<double>;
    r.headLoss = local + friction;
    if (report)
        r.band = JudgeReynolds(r.reynolds);
    return r;
}

bool IsComputable(const FlowState& state)
{
    return std::isfinite(state.Diameter) && state.Diameter > 0 && std::isfinite(state.Viscosity) &&
           state.Viscosity > 0;
}

} // namespace hydraulics
