/*
 * Implements the pipe-flow formulas as free functions that only read a FlowState. These cover the
 * conversions between flow and velocity, the Reynolds number, a power-law friction factor and the
 * head loss. Nothing here checks the state; IsComputable tells the caller whether its diameter and
 * viscosity keep the divisions meaningful.
 */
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
    // D/100 is in dm; together with the 3.6 and the /10, this equals Q/3600 over π·(D/1000)²/4.
    const double d = state.diameter / 100.0;
    return flow * 4 / (d * d * LitresPerSecondToM3h<double> * Pi<double>) / 10;
}

double FlowFromVelocity(const FlowState& state, double velocity)
{
    const double d = state.diameter / 100.0;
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

HeadLossResult HeadLoss(const FlowState& state, double velocity)
{
    const double diameter = state.diameter;
    HeadLossResult r;
    // Example: v = 1 m/s, D = 100 mm and ν = 1 mm²/s give Re = 100 000.
    r.reynolds = velocity * diameter / state.viscosity * 1000;
    const double c = FrictionConstant(state.roughnessClass);
    // λ = c·Re^−0.2. Example: class 2 at Re = 100 000 gives 0.22/10 = 0.022. A zero constant
    // leaves λ at 0.
    if (c != 0)
        r.lambda = c / std::exp(FrictionExponent * std::log(r.reynolds));
    const double v2 = velocity * velocity;
    // λ·L/D, with D turned into metres by the factor 1000.
    const double friction = v2 * (r.lambda * 1000 / diameter / 2 / Gravity<double>)*state.pipeLength;
    const double local = v2 * state.zetaSum / 2 / Gravity<double>;
    r.headLoss = local + friction;
    return r;
}

bool IsComputable(const FlowState& state)
{
    return std::isfinite(state.diameter) && state.diameter > 0 && std::isfinite(state.viscosity) &&
           state.viscosity > 0;
}

} // namespace hydraulics
