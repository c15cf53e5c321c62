#include "scale/geometry.h"

#include "platform/number_text.h"

#include <array>
#include <cmath>
#include <limits>

namespace scale {

namespace {

// A value narrowed to 32 bits, or nullopt when it is no finite 32-bit number.
std::optional<float> Narrowed(long double value)
{
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

// The row through the quantity a at x = 10 and b at x = 2 · W + 10.
std::optional<RowScale> RowFromAnchors(long double a, long double b, int decadeWidth)
{
    if (!(std::isfinite(a) && a > 0 && std::isfinite(b) && b > 0))
        return std::nullopt;
    const long double logA = Log10(a);
    const long double logB = Log10(b);
    if (logA == logB)
        return std::nullopt;
    const std::optional<float> s = Narrowed(-2.0L * decadeWidth / (logA - logB));
    if (!s || *s == 0)
        return std::nullopt;
    const std::optional<float> o = Narrowed(static_cast<long double>(*s) * logA - 10);
    if (!o)
        return std::nullopt;
    return RowScale{*s, *o};
}

} // namespace

long double TickLog10(int n)
{
    constexpr int TickDecades = 4; // 10^0 … 10^3
    static const auto table = [] {
        std::array<std::array<long double, 10>, TickDecades> logs{};
        for (int j = 0, decade = 1; j < TickDecades; ++j, decade *= 10)
            for (int i = 1; i <= 9; ++i)
                logs[j][i] = Log10(static_cast<long double>(i * decade));
        return logs;
    }();
    int mantissa = n;
    int j = 0;
    while (mantissa != 0 && mantissa % 10 == 0 && j < TickDecades - 1) {
        mantissa /= 10;
        ++j;
    }
    if (mantissa >= 1 && mantissa <= 9)
        return table[j][mantissa];
    return Log10(n);
}

long double Log10(long double a)
{
    return std::log(a) / std::log(10.0L);
}

int XFromVelocity(double velocity, int decadeWidth)
{
    const long double v = velocity;
    if (!(v > 0))
        return -PixelLimit;
    const std::optional<int> x = RoundPixel((Log10(v) + 1) * decadeWidth);
    return x ? *x + 10 : -PixelLimit;
}

double VelocityFromX(int x, int decadeWidth)
{
    const long double decades = (static_cast<long double>(x) - 10) / decadeWidth;
    return static_cast<double>(std::exp(std::log(10.0L) * decades) / 10);
}

std::optional<RowScale> FlowRowScale(const hydraulics::FlowState& state, hydraulics::FlowUnit unit,
                                     int decadeWidth)
{
    // In l/s the anchors are 0.1 / 3.6 and 10 / 3.6 m/s: the flow in m³/h there is the flow in l/s at
    // 0.1 and 10 m/s.
    const bool m3h = unit == hydraulics::FlowUnit::CubicMetresPerHour;
    const double lo = m3h ? 0.1 : 1.0 / 36;
    const double hi = m3h ? 10.0 : 25.0 / 9;
    return RowFromAnchors(hydraulics::FlowFromVelocity(state, lo), hydraulics::FlowFromVelocity(state, hi),
                          decadeWidth);
}

std::optional<RowScale> HeadLossRowScale(const hydraulics::FlowState& state, int decadeWidth)
{
    return RowFromAnchors(hydraulics::HeadLoss(state, 0.1).headLoss, hydraulics::HeadLoss(state, 10).headLoss,
                          decadeWidth);
}

RowScale VelocityRowScale(int decadeWidth)
{
    return RowScale{static_cast<float>(decadeWidth), -10.0f};
}

bool LabelInsideBox(int x, int textWidth, int boxWidth)
{
    const long long left = static_cast<long long>(x) - textWidth / 2;
    return left >= 0 && left + textWidth <= boxWidth;
}

std::optional<int> TickX(const RowScale& row, int n, int shift)
{
    return RoundPixel((TickLog10(n) - shift) * static_cast<long double>(row.s) - row.o);
}

QString HeadLossText(double headLoss)
{
    // A loss below 0 (a pasted negative loss coefficient or length outweighing the friction) is no loss
    // a pipe can have.
    if (!std::isfinite(headLoss) || headLoss < 0)
        return QStringLiteral("---");
    return numtext::FormatPattern(headLoss, headLoss >= 100 ? "##0   " : "#0.0  ");
}

QString VelocityText(double velocity)
{
    return numtext::FormatPattern(velocity, "  #0.00 ");
}

QString FlowText(double flowM3h, hydraulics::FlowUnit unit)
{
    const double f = hydraulics::CubicMetresPerHourPer(unit);
    if (!(flowM3h < 10 * f))
        return numtext::FormatPattern(flowM3h / f, " ###0.0");
    // Below 1 of its unit two decimals would keep fewer than three significant digits, and the flow read
    // back from the box would drift from the one entered (0,05 m³/h shown as 0,01 l/s is 0,036 m³/h): the
    // flow takes the decimals its third significant digit needs, trailing zeros dropped down to two.
    const double shown = flowM3h / f;
    const char* pattern = shown >= 1      ? "  #0.00"
                          : shown >= 0.1  ? "  #0.00#"
                          : shown >= 0.01 ? "  #0.00##"
                                          : "  #0.00###";
    return numtext::FormatPattern(shown, pattern);
}

QStringList FlowTexts(double flowM3h, hydraulics::FlowUnit unit)
{
    const double shown = flowM3h / hydraulics::CubicMetresPerHourPer(unit);
    QStringList texts{FlowText(flowM3h, unit)};
    if (!std::isfinite(shown))
        return texts;
    if (shown < 10) {
        // A small flow with all its decimals may be too wide for the box: the same digits without the
        // leading blanks, which read back the same.
        texts << texts.front().trimmed();
        return texts;
    }
    for (const char* pattern : {"0", "0.000E-0", "0.00E-0", "0.0E-0", "0E-0"})
        texts << numtext::FormatPattern(shown, pattern);
    return texts;
}

bool HasResults(const hydraulics::FlowState& state, double headLoss)
{
    if (!hydraulics::IsComputable(state))
        return false;
    const std::optional<float> velocity = Narrowed(hydraulics::VelocityFromFlow(state, state.flow));
    return velocity && *velocity > 0 && state.velocity > 0 && std::isfinite(state.velocity) &&
           std::isfinite(headLoss);
}

QString ReynoldsText(double reynolds)
{
    return QStringLiteral(" Re = ") + numtext::FormatPattern(reynolds, "#,000E-00");
}

} // namespace scale
