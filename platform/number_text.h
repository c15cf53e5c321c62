// Number text: the program's own formatter and parser for numbers shown and typed in the windows.
//
// Separators come from the user's locale at the moment of the call (QLocale(), which tests set with
// QLocale::setDefault); every function also has an overload that takes them explicitly. Digits come
// from std::to_chars / std::from_chars only, never from the C library's locale-dependent printf/strtod.
#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

namespace numtext {

struct Separators {
    QChar decimal = u',';
    QChar thousands = u'.';
    // The user's separators as QLocale() gives them now.
    static Separators current();
};

// Raised when a text is not a number. what() reads "'<text>' is not a valid floating point value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    const QString& text() const { return text_; }
    QString message() const; // the same as what(), as a QString
private:
    QString text_;
};

// Pattern formats: '0' a digit always written, '#' a digit written when significant, '.' the decimal
// separator, ',' between digit placeholders asks for thousands separators, "E-00"/"E+00" an exponent
// (minus only when negative / sign always, at least as many digits as zeros), a space copied.
// The value is rounded at the pattern's last digit, halves away from zero, on the exact decimal value
// of the double passed. Examples with a decimal comma: "0.00"(0.1) "0,10"; "#0.0  "(3.16) "3,2  ";
// "  #0.00"(7.0686) "  7,07"; "#,000E-00"(1500) "1.500E00" with a full stop as thousands separator.
// Literal text is copied only before the first placeholder and after the number (a literal inside
// the number ends it). A minus sign stands directly before the first digit; a value that rounds to
// zero has none ("-0,00" never appears). With an exponent every integer place is written and the
// exponent makes up the value; zero is written with zero digits and exponent 0 ("0.000E00").
// Every formatter writes "---" for NaN and infinities.
QString FormatPattern(double value, std::string_view pattern, const Separators& sep);
QString FormatPattern(double value, std::string_view pattern);

// Fixed-point with k decimals: nearest value with k decimals, halves away from zero; optional minus
// sign, at least one integer digit, the decimal separator and exactly k decimals when k > 0; no
// thousands separator. A result that would be "-0" is written without the sign.
QString FormatFixed(double value, int decimals, const Separators& sep);
QString FormatFixed(double value, int decimals);

// General form with p significant digits: rounded to p significant digits, halves away from zero,
// trailing zeros and a trailing separator dropped, no exponent, no thousands separator. p < 1
// counts as 1.
// 0.59947 -> "0,599"; 2.1585 -> "2,16"; 1.9 -> "1,9"; 1234.5 (p = 3) -> "1230".
QString FormatGeneral(double value, int digits, const Separators& sep);
QString FormatGeneral(double value, int digits);

// Shortest form: up to 15 significant digits, trailing zeros and separator dropped, no exponent.
// 0.02 -> "0,02"; 900 -> "900"; 2.5 -> "2,5".
QString FormatShortest(double value, const Separators& sep);
QString FormatShortest(double value);

// Strict text-to-number conversion. Accepted: optional blanks, an optional sign, digits with at most
// one decimal separator, an optional exponent (E or e, optional sign, digits), optional blanks.
// A lone decimal separator reads as 0. Anything else throws ConversionError.
// Blanks are spaces and tabs; digits are ASCII 0-9 only; no thousands separator is accepted. "Lone"
// means nothing but blanks around it: "-,", "+," and ",e5" are not numbers. The value is the double
// nearest the exact decimal value; one below the smallest double reads as 0 (keeping the sign), one
// beyond the largest throws.
double StrToFloat(const QString& text, const Separators& sep);
double StrToFloat(const QString& text);
// The same for a value stored as a 32-bit float: a number beyond the float range (e.g. "1e39",
// "1e999") is not a valid floating point value either. Values below the smallest float become 0.
float StrToFloat32(const QString& text, const Separators& sep);
float StrToFloat32(const QString& text);

} // namespace numtext
