// The constants the program's formulas share, each written once: π, the gravitational acceleration and
// the factor from l/s to m³/h. Each is a variable template, so that double and long double arithmetic
// take the constant rounded once to their own precision.
#pragma once

namespace hydraulics {

template <typename T>
inline constexpr T Pi = static_cast<T>(3.141592653589793238462643383279502884L);

template <typename T>
inline constexpr T Gravity = static_cast<T>(9.81L); // m/s²

// m³/h per l/s: 3600 s per hour over 1000 l per m³.
template <typename T>
inline constexpr T LitresPerSecondToM3h = static_cast<T>(3.6L);

static_assert(Gravity<double> == 9.81 && LitresPerSecondToM3h<double> == 3.6);

} // namespace hydraulics
