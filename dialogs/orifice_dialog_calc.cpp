/*
 * Sizes an orifice plate in a fixed chain. SizeOrifice rejects non-positive inputs, turns flow and
 * diameter into the mean velocity, then that velocity and the head loss into ζ, then ζ into a
 * start bore, and finally the start bore into the bore. Each step computes in long double and
 * narrows through Stored, so an overflow reaches SizeOrifice as an infinity, which it reports as
 * Rejected.
 */
#include "dialogs/orifice_dialog_calc.h"

#include "hydraulics/units.h"
#include "platform/number_text.h"

#include <cmath>
#include <limits>

namespace orifice {

namespace {

using hydraulics::Gravity;
using hydraulics::LitresPerSecondToM3h;
using hydraulics::Pi;

// At ζ = 300 the log quotient in StartBore reaches 1 and the formula would give a bore of 0; above
// 300 it would take the root of a negative number.
constexpr float LargeZeta = 300; // from here on the start bore is D/10

// Narrows to a float; a value beyond the float range becomes an infinity instead of undefined behaviour.
float Stored(long double x)
{
    constexpr long double max = std::numeric_limits<float>::max();
    if (x > max)
        return std::numeric_limits<float>::infinity();
    if (x < -max)
        return -std::numeric_limits<float>::infinity();
    // A NaN fails both comparisons and is narrowed as NaN.
    return static_cast<float>(x);
}

long double Squared(long double x)
{
    return x * x;
}

long double FourthRoot(long double x)
{
    return std::sqrt(std::sqrt(x));
}

} // namespace

float MeanVelocity(float flow, float diameter)
{
    const long double q = flow;
    // Dividing mm by 100 gives dm, and with the final /10 the result is in m/s. Example: Q = 36
    // m³/h and D = 100 mm give 4·36/3.6/1/π/10 ≈ 1.27 m/s.
    const long double d = static_cast<long double>(diameter) / 100;
    return Stored(4 * q / LitresPerSecondToM3h<long double> / Squared(d) / Pi<long double> / 10);
}

float LossCoefficient(float headLoss, float velocity)
{
    const long double v2 = Squared(velocity);
    if (v2 == 0)
        return std::numeric_limits<float>::infinity();
    // Example: Δh = 1 m at v ≈ 1.273 m/s gives ζ = 19.62/1.621 ≈ 12.1.
    return Stored(static_cast<long double>(headLoss) * 2 * Gravity<long double> / v2);
}

double StartBore(float zeta, float diameter)
{
    const long double d = diameter;
    if (zeta >= LargeZeta)
        return static_cast<double>(d / 10);
    // SizeOrifice calls this only with ζ > 1, so the quotient lies between 0 and 1. Example: ζ =
    // 12.1 and D = 100 give 100·√(0.65·(1 − 1.083/2.477)) ≈ 60.5 mm.
    return static_cast<double>(d *
                               std::sqrt(0.65L * (1 - std::log10(static_cast<long double>(zeta)) /
                                                          std::log10(static_cast<long double>(LargeZeta)))));
}

float ComputeOrificeBore(double startBore, float diameter, float flow, float headLoss)
{
    const float m = Stored(Squared(static_cast<long double>(startBore) / diameter));
    const float alpha = Stored(0.6L + 0.41L * Squared(m));
    const long double q = flow;
    // Q/3600 is in m³/s and the factor 1000 turns metres into mm. Example: start bore 60.5 mm, D =
    // 100, Q = 36 and Δh = 1 give m ≈ 0.366, α ≈ 0.655 and d ≈ 59.1 mm.
    const long double d = 1000 * std::sqrt(4 / static_cast<long double>(alpha) / Pi<long double>) *
                          FourthRoot((1 - static_cast<long double>(m)) / 2) * std::sqrt(q / 3600) /
                          FourthRoot(Gravity<long double> * headLoss);
    return Stored(d);
}

OrificeResult SizeOrifice(float flow, float diameter, float headLoss)
{
    OrificeResult r;
    // Any input of 0 or less returns the default: Cleared, with every value 0.
    if (flow <= 0 || diameter <= 0 || headLoss <= 0)
        return r;
    r.zeta = LossCoefficient(headLoss, MeanVelocity(flow, diameter));
    // A coefficient that does not fit a float (a velocity too small to store) is out of range as well.
    if (r.zeta <= 1 || !std::isfinite(r.zeta)) {
        r.outcome = Outcome::Rejected;
        return r;
    }
    r.startBore = StartBore(r.zeta, diameter);
    r.bore = ComputeOrificeBore(r.startBore, diameter, flow, headLoss);
    // A bore that is infinite or NaN rejects the result, but zeta and startBore keep their values.
    r.outcome = std::isfinite(r.bore) ? Outcome::Valid : Outcome::Rejected;
    return r;
}

QString ReadoutText(float value)
{
    return numtext::FormatFixed(value, 1) + u' ';
}

} // namespace orifice
