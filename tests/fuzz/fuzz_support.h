// What the fuzz targets share: finite inputs drawn from the fuzzer's bytes, the locale a case runs in, and
// the checks that stop a run with a message and a crash the fuzzer records.
#pragma once

#include "platform/number_text.h"

#include <QLocale>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace fuzz {

// Stops the run: the fuzzer keeps the input that got here as a finding.
[[noreturn]] inline void Fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "property broken: %s %s\n", what, qPrintable(detail));
    std::fflush(stderr);
    __builtin_trap();
}

inline void Check(bool holds, const char* what, const QString& detail = QString())
{
    if (!holds)
        Fail(what, detail);
}

// A number as a description of the case, with all the digits a double has.
inline QString Num(double value)
{
    return QString::number(value, 'g', 17);
}

// A text that spells a value that is no number, as the C library or Qt would write it.
inline bool SaysNonFinite(const QString& text)
{
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

inline void CheckNoNonFinite(const QString& text, const char* what)
{
    Check(!SaysNonFinite(text), what, QStringLiteral("\"%1\"").arg(text));
}

// Any finite float: now from its raw bits (every exponent and subnormals), now a value of a size a user
// types, now one spread over the whole range. A non-finite bit pattern becomes the largest float.
inline float FiniteFloat(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: {
        const float raw = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
        if (std::isfinite(raw))
            return raw;
        return std::signbit(raw) ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
    }
    case 1: return static_cast<float>(std::pow(10.0, in.ConsumeFloatingPointInRange<double>(-4, 6)));
    case 2: return static_cast<float>(in.ConsumeIntegralInRange<int>(0, 1000));
    default: return in.ConsumeFloatingPoint<float>();
    }
}

// The same for a double, for the formulas' arguments.
inline double FiniteDouble(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) {
        const double raw = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        if (std::isfinite(raw))
            return raw;
        return std::signbit(raw) ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    }
    return FiniteFloat(in);
}

// The case runs under a German (decimal comma) or an English locale (decimal point), as the program would
// for a user there; returns the separators in force.
inline numtext::Separators UseLocale(FuzzedDataProvider& in)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(in.ConsumeBool() ? german : english);
    return numtext::Separators::current();
}

// The value a text shows, read as the program reads a box; NaN when the text is no number.
inline double ReadBack(const QString& text, const numtext::Separators& sep)
{
    try {
        return numtext::StrToFloat(text, sep);
    } catch (const numtext::ConversionError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// a ≤ b, allowing for rounding in the last bits of b's size.
inline bool NotAbove(double a, double b, double relative = 1e-12)
{
    return a <= b + std::fabs(b) * relative;
}

// Half a unit in the place of the last of `digits` significant digits of `value`.
inline double HalfLastDigit(double value, int digits)
{
    if (value == 0)
        return 0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
}

} // namespace fuzz
