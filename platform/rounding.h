// Rounding to a whole number, halves to even: the one rounding of pixel positions and window metrics.
#pragma once

#include <cmath>
#include <optional>

namespace platform {

// x rounded to the nearest integer, halves to even, clamped to ±limit; NaN gives nullopt.
inline std::optional<int> RoundHalfEven(long double x, int limit = 1 << 30)
{
    if (std::isnan(x))
        return std::nullopt;
    if (x >= limit)
        return limit;
    if (x <= -limit)
        return -limit;
    // The default rounding mode rounds halves to even; rint does it without saving the FP environment.
    return static_cast<int>(std::rint(x));
}

} // namespace platform
