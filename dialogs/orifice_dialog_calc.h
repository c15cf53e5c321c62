// The orifice arithmetic: the loss coefficient of a wanted head loss at the pipe's mean velocity and
// the bore of the orifice plate that causes it. No widgets.
//
// Units: flow Q in m³/h, diameters in mm, head loss Δh in m, velocity in m/s. Intermediate results are
// computed in extended precision (long double); a value the dialog stores is narrowed to the width it is
// stored with (32-bit float, the start bore 64-bit).
#pragma once

#include <QString>

namespace orifice {

// Mean velocity 4·Q/3.6/(D/100)²/π/10, i.e. Q/3600 over the area π·(D/1000)²/4, stored as a float.
float MeanVelocity(float flow, float diameter);

// Loss coefficient Δh·2·9.81/v² referred to the velocity v, stored as a float. A velocity of 0 (one too
// small for a float) or a quotient beyond the float range gives infinity.
float LossCoefficient(float headLoss, float velocity);

// Start value of the bore: D/10 for ζ ≥ 300, otherwise D·√(0.65·(1 − log10 ζ / log10 300)).
double StartBore(float zeta, float diameter);

// The orifice formula, evaluated once at the area ratio m = (start bore / D)² of the start bore, with m
// and the flow coefficient α = 0.6 + 0.41·m² stored as floats:
//   d = 1000·√(4/α/π)·((1 − m)/2)^¼·√(Q/3600)/(9.81·Δh)^¼, returned as a float in mm.
float ComputeOrificeBore(double startBore, float diameter, float flow, float headLoss);

enum class Outcome {
    Cleared,  // an input of 0 or less: the result is cleared without a message
    Rejected, // ζ ≤ 1 (or too large to store): the result is cleared with the out-of-range message
    Valid,
};

struct OrificeResult {
    Outcome outcome = Outcome::Cleared;
    float zeta = 0;       // unless Cleared
    double startBore = 0; // when Valid
    float bore = 0;       // when Valid
};

// Sizes the orifice for the three inputs as the dialog stores them.
OrificeResult SizeOrifice(float flow, float diameter, float headLoss);

// The readout form of ζ and the bore: fixed-point with one decimal and a trailing blank ("9,8 ").
QString ReadoutText(float value);

} // namespace orifice
