#include "platform/number_text.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace numtext {

namespace {

const QString kNonFinite = QStringLiteral("---");

// ---------------------------------------------------------------------------------------------
// The exact decimal value of a double, as a digit string.

// |value| = 0.d1 d2 d3 ... × 10^exponent. `digits` has no leading or trailing zeros; it is empty
// for zero. `exponent` is therefore the number of integer digits when the value is 1 or more.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit that stands for 10^power.
    char digitAt(int power) const
    {
        const int index = exponent - 1 - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    // How many digits stand after the decimal separator.
    int fractionLength() const { return std::max(0, static_cast<int>(digits.size()) - exponent); }
};

void StripTrailingZeros(Decimal& d)
{
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.isZero()) {
        d.exponent = 0;
        d.negative = false;
    }
}

// A finite double with binary exponent e (|v| < 2^e) has at most max(0, 53 - e) fractional
// digits, so to_chars with that precision writes its value exactly.
Decimal ExactDecimal(double value)
{
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const int precision = std::max(0, 53 - binaryExponent);

    std::array<char, 1200> buffer{}; // at most 309 integer digits, or "0." and 1126 fractional digits
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, precision);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    Decimal d;
    d.negative = std::signbit(value);
    const auto point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    d.digits.assign(integerPart);
    if (point != std::string_view::npos)
        d.digits.append(text.substr(point + 1));
    d.exponent = static_cast<int>(integerPart.size());

    const auto first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first == std::string::npos ? d.digits.size() : first);
    d.exponent -= static_cast<int>(first == std::string::npos ? 0 : first);
    StripTrailingZeros(d);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Rounding: the last digit kept stands for 10^power; halves go away from zero.

void RoundAtPower(Decimal& d, int power)
{
    if (d.isZero())
        return;
    const long long kept = static_cast<long long>(d.exponent) - power;
    if (kept >= static_cast<long long>(d.digits.size()))
        return;
    if (kept < 0) {
        d.digits.clear(); // below half a unit of the last place
    } else if (kept == 0) {
        const bool up = d.digits.front() >= '5';
        d.digits = up ? "1" : "";
        d.exponent = power + 1;
    } else {
        const bool up = d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.digits.resize(static_cast<std::size_t>(kept));
        for (auto i = d.digits.size(); up && i-- > 0;) {
            if (d.digits[i] != '9') {
                ++d.digits[i];
                break;
            }
            d.digits[i] = '0';
            if (i == 0) { // 999.. carried into a new leading digit
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    StripTrailingZeros(d);
}

void RoundToSignificant(Decimal& d, int significant)
{
    if (!d.isZero())
        RoundAtPower(d, d.exponent - significant);
}

// ---------------------------------------------------------------------------------------------
// Writing digit strings.

// The integer digits, at least minDigits of them, optionally grouped by three.
QString IntegerText(const Decimal& d, int minDigits, bool grouped, QChar thousands)
{
    const int count = std::max(d.exponent, minDigits);
    QString text;
    text.reserve(count + count / 3);
    for (int power = count - 1; power >= 0; --power) {
        text += QChar::fromLatin1(d.digitAt(power));
        if (grouped && power > 0 && power % 3 == 0)
            text += thousands;
    }
    return text;
}

// The first maxDigits fractional digits, trailing zeros dropped down to minDigits.
QString FractionText(const Decimal& d, int minDigits, int maxDigits)
{
    std::string digits;
    for (int power = -1; power >= -maxDigits; --power)
        digits += d.digitAt(power);
    const auto last = digits.find_last_not_of('0');
    const std::size_t keep = last == std::string::npos ? 0 : last + 1;
    digits.resize(std::max(keep, static_cast<std::size_t>(std::max(minDigits, 0))));
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

QString SignText(const Decimal& d)
{
    return d.negative && !d.isZero() ? QStringLiteral("-") : QString();
}

// Integer digits, then the decimal separator and the fraction when there is one.
QString NumberText(const Decimal& d, int minInt, bool grouped, int minDec, int maxDec, const Separators& sep)
{
    QString text = SignText(d) + IntegerText(d, minInt, grouped, sep.thousands);
    const QString fraction = FractionText(d, minDec, maxDec);
    if (!fraction.isEmpty())
        text += sep.decimal + fraction;
    return text;
}

// ---------------------------------------------------------------------------------------------
// Pattern formats.

struct Pattern {
    std::string_view prefix; // copied before the number
    std::string_view suffix; // copied after the number (and exponent)
    int intPlaces = 0;       // '0' and '#' before the decimal point
    int minInt = 0;          // integer places from the first '0' on: always written
    int decPlaces = 0;       // '0' and '#' after the decimal point
    int minDec = 0;          // decimal places up to the last '0': always written
    bool grouped = false;    // a ',' among the integer places
    bool scientific = false; // "E+", "E-", "e+" or "e-" after the number
    char exponentLetter = 'E';
    bool exponentSignAlways = false;
    int exponentDigits = 1;
};

bool IsNumberChar(char c)
{
    return c == '0' || c == '#' || c == '.' || c == ',';
}

// Reads the placeholders of the number part: the integer places up to the first '.', the decimal
// places after it (further points and commas there are ignored).
void ReadPlaces(Pattern& p, std::string_view number)
{
    bool inFraction = false;
    for (const char c : number) {
        if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            p.grouped = p.grouped || !inFraction;
        } else if (inFraction) {
            ++p.decPlaces;
            if (c == '0')
                p.minDec = p.decPlaces;
        } else {
            ++p.intPlaces;
            if (c == '0' && p.minInt == 0)
                p.minInt = 1;
            else if (p.minInt > 0)
                ++p.minInt;
        }
    }
}

// Reads "E+00" / "E-00" at pattern[pos]; returns the position after it, or pos if there is none.
std::size_t ReadExponent(Pattern& p, std::string_view pattern, std::size_t pos)
{
    if (pos + 1 >= pattern.size() || (pattern[pos] != 'E' && pattern[pos] != 'e') ||
        (pattern[pos + 1] != '+' && pattern[pos + 1] != '-'))
        return pos;
    p.scientific = true;
    p.exponentLetter = pattern[pos];
    p.exponentSignAlways = pattern[pos + 1] == '+';
    pos += 2;
    int zeros = 0;
    for (; pos < pattern.size() && pattern[pos] == '0'; ++pos)
        ++zeros;
    p.exponentDigits = std::max(zeros, 1);
    return pos;
}

// Literal text before the first placeholder and after the number; literals inside the number
// are not supported (they end it and go to the suffix).
Pattern ParsePattern(std::string_view pattern)
{
    Pattern p;
    const std::size_t begin = std::min(pattern.find_first_of("0#."), pattern.size());
    std::size_t end = begin;
    while (end < pattern.size() && IsNumberChar(pattern[end]))
        ++end;
    p.prefix = pattern.substr(0, begin);
    ReadPlaces(p, pattern.substr(begin, end - begin));
    if (begin < end)
        end = ReadExponent(p, pattern, end);
    p.suffix = pattern.substr(end);
    return p;
}

QString ExponentText(const Pattern& p, int exponent)
{
    QString text(QChar::fromLatin1(p.exponentLetter));
    if (exponent < 0)
        text += u'-';
    else if (p.exponentSignAlways)
        text += u'+';
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent));
    const auto length = static_cast<int>(result.ptr - buffer.data());
    return text + QString(std::max(0, p.exponentDigits - length), u'0') +
           QString::fromLatin1(buffer.data(), length);
}

// The mantissa has exactly intPlaces integer digits (all written, also for zero, so zero comes
// out as "0,000E00" with "#,000E-00") and the exponent makes up the value.
QString ScientificText(Decimal d, const Pattern& p, const Separators& sep)
{
    RoundToSignificant(d, std::max(1, p.intPlaces + p.decPlaces));
    const int exponent = d.isZero() ? 0 : d.exponent - p.intPlaces;
    d.exponent = d.isZero() ? 0 : p.intPlaces;
    return NumberText(d, p.intPlaces, p.grouped, p.minDec, p.decPlaces, sep) + ExponentText(p, exponent);
}

QString FixedPatternText(Decimal d, const Pattern& p, const Separators& sep)
{
    RoundAtPower(d, -p.decPlaces);
    return NumberText(d, p.minInt, p.grouped, p.minDec, p.decPlaces, sep);
}

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// ---------------------------------------------------------------------------------------------
// Text to number.

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the text against the number grammar and writes it as ASCII with '.' as the decimal
// point, ready for from_chars. A lone decimal separator (blanks around it allowed, nothing else)
// reads as "0"; a sign or exponent with no mantissa digit is not a number.
std::optional<std::string> NormalisedNumber(const QString& text, QChar decimal)
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    auto skipBlanks = [&] {
        while (pos < size && IsBlank(text[pos]))
            ++pos;
    };
    auto at = [&](QChar c) { return pos < size && text[pos] == c; };

    std::string ascii;
    skipBlanks();
    const bool signed_ = at(u'+') || at(u'-');
    if (at(u'-'))
        ascii += '-'; // from_chars takes no '+' before the number
    if (signed_)
        ++pos;

    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; pos < size; ++pos) {
        if (IsAsciiDigit(text[pos])) {
            ascii += text[pos].toLatin1();
            ++mantissaDigits;
        } else if (text[pos] == decimal && !seenSeparator) {
            ascii += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        skipBlanks();
        if (seenSeparator && !signed_ && pos == size)
            return std::string("0");
        return std::nullopt;
    }

    if (at(u'E') || at(u'e')) {
        ascii += 'e';
        ++pos;
        if (at(u'+') || at(u'-'))
            ascii += text[pos++].toLatin1();
        int exponentDigits = 0;
        for (; pos < size && IsAsciiDigit(text[pos]); ++pos, ++exponentDigits)
            ascii += text[pos].toLatin1();
        if (exponentDigits == 0)
            return std::nullopt;
    }
    skipBlanks();
    if (pos != size)
        return std::nullopt;
    return ascii;
}

// The power of ten of the leading digit, roughly: below 0 for values under 1. Saturates for
// absurd exponents. Only used to tell an underflow from an overflow.
long long DecimalMagnitude(const std::string& ascii)
{
    const auto e = ascii.find('e');
    const std::string mantissa = ascii.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool negative = ascii[e + 1] == '-';
        for (auto i = e + 1; i < ascii.size(); ++i) {
            if (ascii[i] >= '0' && ascii[i] <= '9')
                exponent = std::min(exponent * 10 + (ascii[i] - '0'), 1'000'000'000LL);
        }
        if (negative)
            exponent = -exponent;
    }
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return -1; // all zeros
    auto point = mantissa.find('.');
    if (point == std::string::npos)
        point = mantissa.size();
    const long long position =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return position + exponent;
}

// The float rounding boundary: |v| >= 2^128 - 2^103 rounds to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

} // namespace

// ---------------------------------------------------------------------------------------------

Separators Separators::current()
{
    const QLocale locale;
    Separators sep;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    sep.decimal = decimal.isEmpty() ? QChar(u'.') : decimal.front();
    if (!group.isEmpty())
        sep.thousands = group.front();
    else
        sep.thousands = sep.decimal == u',' ? QChar(u'.') : QChar(u',');
    return sep;
}

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(("'" + text + "' is not a valid floating point value").toStdString()), text_(text)
{
}

QString ConversionError::message() const
{
    return QString::fromUtf8(what());
}

QString FormatPattern(double value, std::string_view pattern, const Separators& sep)
{
    if (!std::isfinite(value))
        return kNonFinite;
    const Pattern p = ParsePattern(pattern);
    const Decimal d = ExactDecimal(value);
    const QString number = p.scientific ? ScientificText(d, p, sep) : FixedPatternText(d, p, sep);
    return Latin1(p.prefix) + number + Latin1(p.suffix);
}

QString FormatPattern(double value, std::string_view pattern)
{
    return FormatPattern(value, pattern, Separators::current());
}

QString FormatFixed(double value, int decimals, const Separators& sep)
{
    if (!std::isfinite(value))
        return kNonFinite;
    decimals = std::max(decimals, 0);
    Decimal d = ExactDecimal(value);
    RoundAtPower(d, -decimals);
    return NumberText(d, 1, false, decimals, decimals, sep);
}

QString FormatFixed(double value, int decimals)
{
    return FormatFixed(value, decimals, Separators::current());
}

QString FormatGeneral(double value, int digits, const Separators& sep)
{
    if (!std::isfinite(value))
        return kNonFinite;
    Decimal d = ExactDecimal(value);
    RoundToSignificant(d, std::clamp(digits, 1, 800)); // no double has more than 767 digits
    return NumberText(d, 1, false, 0, d.fractionLength(), sep);
}

QString FormatGeneral(double value, int digits)
{
    return FormatGeneral(value, digits, Separators::current());
}

QString FormatShortest(double value, const Separators& sep)
{
    return FormatGeneral(value, 15, sep);
}

QString FormatShortest(double value)
{
    return FormatShortest(value, Separators::current());
}

double StrToFloat(const QString& text, const Separators& sep)
{
    const std::optional<std::string> ascii = NormalisedNumber(text, sep.decimal);
    if (!ascii)
        throw ConversionError(text);
    double value = 0.0;
    const char* begin = ascii->data();
    const char* end = begin + ascii->size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range && DecimalMagnitude(*ascii) < 0)
        return ascii->front() == '-' ? -0.0 : 0.0; // below the smallest double
    if (ec != std::errc() || ptr != end)
        throw ConversionError(text);
    return value;
}

double StrToFloat(const QString& text)
{
    return StrToFloat(text, Separators::current());
}

float StrToFloat32(const QString& text, const Separators& sep)
{
    const double value = StrToFloat(text, sep);
    if (std::fabs(value) >= kFloatOverflow)
        throw ConversionError(text);
    return static_cast<float>(value);
}

float StrToFloat32(const QString& text)
{
    return StrToFloat32(text, Separators::current());
}

} // namespace numtext
