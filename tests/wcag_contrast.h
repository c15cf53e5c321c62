// The contrast of two colours as the Web Content Accessibility Guidelines (WCAG 2) define it, from the
// relative luminance of each sRGB colour; the tests judge the program's colours with it.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace wcag {

// Level AA for text of normal size.
inline constexpr double TextContrast = 4.5;

inline double LinearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

// From 1 (the same luminance) to 21 (black and white), whichever colour is the lighter.
inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace wcag
