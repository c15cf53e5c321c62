// The flow model: water in a full circular pipe. Velocity from flow and back, head loss by
// Darcy–Weisbach with a power-law friction factor, and the judgement of the Reynolds number.
//
// Units: flow Q in m³/h, diameter D in mm, velocity v in m/s, viscosity ν in mm²/s, length L in m,
// head loss h in metres of water column. The state holds 32-bit floats; every formula computes in
// double precision and the caller narrows when it stores a result back into the state.
#pragma once

#include <cstdint>

namespace hydraulics {

struct FlowState {
    float diameter = 0;              // mm
    float viscosity = 0;             // mm²/s
    float pipeLength = 0;            // m
    float zetaSum = 0;               // sum of local loss coefficients
    float velocity = 0;              // m/s
    float flow = 0;                  // m³/h, whatever unit the screen shows
    float fullFlow = 0;              // m³/h, the 100 % of the partial-flow buttons
    std::uint8_t roughnessClass = 0; // 1 (smoothest) to 4 (roughest)
};

constexpr double FrictionExponent = 0.2;
constexpr double TrustedReynoldsLow = 8000;
constexpr double TrustedReynoldsHigh = 3000000;
constexpr double UsableReynoldsLow = 2300;
constexpr double UsableReynoldsHigh = 10000000;

// 0.188, 0.22, 0.27, 0.3 for classes 1 to 4; 0 for any other class, so only local losses count.
double FrictionConstant(int roughnessClass);

double VelocityFromFlow(const FlowState& state, double flow);
double FlowFromVelocity(const FlowState& state, double velocity);

enum class ReynoldsBand {
    Trusted,    // 8000 ≤ Re ≤ 3 000 000
    Inaccurate, // 2300 ≤ Re < 8000 or 3 000 000 < Re ≤ 10 000 000
    Unusable,   // below 2300, above 10 000 000, or not a number at all
};

ReynoldsBand JudgeReynolds(double reynolds);

struct HeadLossResult {
    double headLoss = 0; // m
    double reynolds = 0;
    double lambda = 0; // friction factor
};

// Head loss over pipeLength plus the local losses zetaSum at velocity v; JudgeReynolds(result.reynolds)
// tells how far it can be trusted. The model itself changes nothing outside.
HeadLossResult HeadLoss(const FlowState& state, double velocity);

// True when the formulas give finite, meaningful results for this state: a positive, finite
// diameter and viscosity. A rejected input can leave a zero or negative value in the state.
bool IsComputable(const FlowState& state);

} // namespace hydraulics
