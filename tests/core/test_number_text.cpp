/*
 * Tests numtext's conversion between doubles and text. It covers pattern formats with optional and
 * mandatory digits, grouping and exponents, the fixed, general and shortest forms, and the strict
 * parsers StrToFloat and StrToFloat32. Each case runs with explicit separators, a decimal comma
 * and a decimal point, while the overloads without separators are checked to follow the default
 * QLocale at each call. Rounding works on the exact binary value of the double, so cases whose
 * decimal spelling sits on a half show where the stored value falls. Non-finite values format as
 * dashes, and text outside the grammar throws ConversionError holding that text.
 */
#include "platform/number_text.h"
#include "tests/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace numtext;

namespace {

const Separators kComma{u',', u'.'}; // German
const Separators kPoint{u'.', u','}; // English

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Pattern formats

struct PatternCase {
    // Each value is formatted once per separator pair. The expected strings fix the whole output,
    // leading and trailing spaces included.
    double value;
    const char* pattern;
    const char* withComma; // decimal comma, full stop between thousands
    const char* withPoint; // decimal point, comma between thousands
};

// In a pattern, 0 is a mandatory digit, # an optional one, a comma turns on grouping and spaces
// are copied as they stand. The pattern always uses '.' and ',' whatever the separators. With
// "#.##", 0.5 gives ",5" because an optional digit writes no leading zero.
TEST(FormatPattern, ReadoutAndTablePatterns)
{
    const std::vector<PatternCase> cases = {
        // Velocity readout "  #0.00 " and flow readout "  #0.00" / " ###0.0".
        {7.0686, "  #0.00", "  7,07", "  7.07"},
        {-7.0686, "  #0.00", "  -7,07", "  -7.07"},
        {1.0, "  #0.00 ", "  1,00 ", "  1.00 "},
        {0.1415, "  #0.00 ", "  0,14 ", "  0.14 "},
        {9.995, "  #0.00", "  9,99", "  9.99"},    // 9.99499999... as a double
        {9.9951, "  #0.00", "  10,00", "  10.00"}, // carries into a new digit
        {12.5, " ###0.0", " 12,5", " 12.5"},
        {10.0, " ###0.0", " 10,0", " 10.0"},
        {1234.56, " ###0.0", " 1234,6", " 1234.6"},    // no grouping without ','
        {12345.67, " ###0.0", " 12345,7", " 12345.7"}, // more digits than places
        // Head-loss readout "#0.0  " below 100 and "##0   " from 100 on.
        {3.1616, "#0.0  ", "3,2  ", "3.2  "},
        {0.5, "#0.0  ", "0,5  ", "0.5  "},
        {99.96, "#0.0  ", "100,0  ", "100.0  "},
        {99.95, "#0.0  ", "100,0  ", "100.0  "}, // 99.950000000000003 as a double
        {99.94, "#0.0  ", "99,9  ", "99.9  "},
        {0.25, "#0.0  ", "0,3  ", "0.3  "}, // an exact half goes up
        {0.35, "#0.0  ", "0,3  ", "0.3  "}, // 0.34999999999999998 as a double
        {100.4, "##0   ", "100   ", "100   "},
        {100.5, "##0   ", "101   ", "101   "},
        {-100.5, "##0   ", "-101   ", "-101   "},
        {5.0, "##0   ", "5   ", "5   "},
        {0.4, "##0   ", "0   ", "0   "},
        // Roughness list "0.00" and load-unit table "0.0".
        {0.0, "0.00", "0,00", "0.00"},
        {0.05, "0.00", "0,05", "0.05"},
        {0.1, "0.00", "0,10", "0.10"},
        {0.2, "0.00", "0,20", "0.20"},
        {0.25, "0.00", "0,25", "0.25"},
        {0.125, "0.00", "0,13", "0.13"},                       // exact half, away from zero
        {-0.125, "0.00", "-0,13", "-0.13"},                    // exact half, away from zero
        {2.675, "0.00", "2,67", "2.67"},                       // 2.67499999... as a double
        {0.005, "0.00", "0,01", "0.01"},                       // 0.00500000000000000010 as a double
        {static_cast<double>(0.005f), "0.00", "0,00", "0.00"}, // 0.00499999988...
        {-0.001, "0.00", "0,00", "0.00"},                      // no "-0,00"
        {-0.0, "0.00", "0,00", "0.00"},
        {1.0, "0.0", "1,0", "1.0"},
        {2.5, "0.0", "2,5", "2.5"},
        {6.0, "0.0", "6,0", "6.0"},
        // Grouping and optional decimals.
        {1234567.891, "#,##0.00", "1.234.567,89", "1,234,567.89"},
        {999.999, "#,##0.00", "1.000,00", "1,000.00"},
        {-1234.5, "#,##0", "-1.235", "-1,235"},
        {1.25, "0.0#", "1,25", "1.25"},
        {1.2, "0.0#", "1,2", "1.2"},
        {1.0, "0.##", "1", "1"},
        {0.5, "#.##", ",5", ".5"},
    };
    // SCOPED_TRACE names the pattern and value on any failure inside the loop.
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + std::to_string(c.value));
        EXPECT_EQ(Utf8(FormatPattern(c.value, c.pattern, kComma)), c.withComma);
        EXPECT_EQ(Utf8(FormatPattern(c.value, c.pattern, kPoint)), c.withPoint);
    }
}

// "#,000E-00" writes a four-digit mantissa grouped after its first digit: 12345678 becomes
// 1234.5678 × 10⁴, which rounds to 1235 and prints as 1.235E04. "E-00" shows a sign only for
// negative exponents, while "E+00" always does. A rounding carry to 10000 renormalises to 1000 and
// raises the exponent, as with 9999.6.
TEST(FormatPattern, ReynoldsNumber)
{
    // clang-format off
    const std::vector<PatternCase> cases = {
        {1500, "#,000E-00", "1.500E00", "1,500E00"},
        {2299, "#,000E-00", "2.299E00", "2,299E00"},
        {150, "#,000E-00", "1.500E-01", "1,500E-01"},
        {12345678, "#,000E-00", "1.235E04", "1,235E04"},
        {12345, "#,000E-00", "1.235E01", "1,235E01"}, // exact half goes up
        {12344.99, "#,000E-00", "1.234E01", "1,234E01"},
        {9999.4, "#,000E-00", "9.999E00", "9,999E00"},
        {9999.6, "#,000E-00", "1.000E01", "1,000E01"}, // the carry moves the exponent
        {1000, "#,000E-00", "1.000E00", "1,000E00"},
        {1.0, "#,000E-00", "1.000E-03", "1,000E-03"},
        {0.0, "#,000E-00", "0.000E00", "0,000E00"},
        {-1500, "#,000E-00", "-1.500E00", "-1,500E00"},
        {10000000, "#,000E-00", "1.000E04", "1,000E04"},
        {1e300, "#,000E-00", "1.000E297", "1,000E297"},
        {1e-20, "#,000E-00", "1.000E-23", "1,000E-23"},
        {12345, "0.00E+00", "1,23E+04", "1.23E+04"},
        {0.00012, "0.00E+00", "1,20E-04", "1.20E-04"},
        {5e-324, "0.00E+000", "4,94E-324", "4.94E-324"},
    };
    // clang-format on
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + std::to_string(c.value));
        EXPECT_EQ(Utf8(FormatPattern(c.value, c.pattern, kComma)), c.withComma);
        EXPECT_EQ(Utf8(FormatPattern(c.value, c.pattern, kPoint)), c.withPoint);
    }
}

// ---------------------------------------------------------------------------------------------
// Fixed, general and shortest forms (decimal comma; the separator itself is covered above)

struct FormCase {
    double value;
    int digits;
    const char* expected;
};

// Halves go away from zero, judged on the exact double. 2.675 and 5.55 lie just below the half,
// while -0.05 lies just above it. A negative value that rounds to zero loses its sign.
TEST(FormatFixed, RoundsHalvesAwayFromZero)
{
    // clang-format off
    const std::vector<FormCase> cases = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.4999, 0, "2"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {2.675, 2, "2,67"}, // below the half as a double
        {1.005, 2, "1,00"},                          // below the half as a double
        {5.55, 1, "5,5"},                            // below the half as a double
        {-0.05, 1, "-0,1"},                          // just above the half as a double
        {0.999, 2, "1,00"},
        {7.0686, 2, "7,07"},
        {0.0, 3, "0,000"},
        {-0.0, 1, "0,0"},
        {-0.04, 1, "0,0"},                                      // never "-0,0"
        {-0.4, 0, "0"},
        {12345678.9, 1, "12345678,9"}, // no thousands separator, no exponent
        {1e7, 2, "10000000,00"},
        {1e20, 0, "100000000000000000000"},
        {-1e-300, 2, "0,00"},
        {0.1, 20, "0,10000000000000000555"}, // the exact value of the double
    };
    // clang-format on
    for (const FormCase& c : cases) {
        // A value beyond the integer range, such as 1e20, is still written digit by digit.
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " decimals");
        EXPECT_EQ(Utf8(FormatFixed(c.value, c.digits, kComma)), c.expected);
    }
    // With the point separators only the decimal separator changes.
    EXPECT_EQ(Utf8(FormatFixed(-2.5, 1, kPoint)), "-2.5");
}

TEST(FormatGeneral, SignificantDigitsWithoutTrailingZeros)
{
    const std::vector<FormCase> cases = {
        {0.59947, 3, "0,599"},
        {-0.59947, 3, "-0,599"},
        {2.1585, 3, "2,16"},
        {1.9, 3, "1,9"},
        {2.5, 3, "2,5"},
        {9.0, 3, "9"},
        {0.0, 3, "0"},
        {-0.0, 3, "0"},
        {1234.5, 3, "1230"},
        {1234.5, 4, "1235"},   // exact half
        {-1234.5, 4, "-1235"}, // exact half
        {1.25, 2, "1,3"},      // exact half
        {1.45, 2, "1,4"},      // 1.4499999... as a double
        {9.996, 3, "10"},      // carry, zeros dropped
        {0.000123456, 3, "0,000123"},
        {1e20, 3, "100000000000000000000"},
        {0.5, 1, "0,5"},
        {0.95, 1, "0,9"}, // 0.94999999... as a double
        {0.96, 1, "1"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " digits");
        EXPECT_EQ(Utf8(FormatGeneral(c.value, c.digits, kComma)), c.expected);
    }
    EXPECT_EQ(Utf8(FormatGeneral(0.59947, 3, kPoint)), "0.599");
}

// Fifteen significant digits hide double noise: 0.1 + 0.2 is 0.30000000000000004 and prints 0,3.
// Digits beyond the fifteenth become zeros, as in 123456789012346000.
TEST(FormatShortest, FifteenSignificantDigits)
{
    const std::vector<std::pair<double, const char*>> cases = {
        {0.02, "0,02"},
        {900, "900"},
        {0.25, "0,25"},
        {37.75, "37,75"},
        {0.1 + 0.2, "0,3"},
        {2.5, "2,5"},
        {0.0, "0"},
        {1.0, "1"},
        {-0.5, "-0,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e-5, "0,00001"},
        {static_cast<double>(0.1f), "0,100000001490116"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(std::to_string(value));
        EXPECT_EQ(Utf8(FormatShortest(value, kComma)), expected);
    }
    EXPECT_EQ(Utf8(FormatShortest(0.02, kPoint)), "0.02");
}

TEST(NumberFormats, ExtremeValuesAreWrittenInFull)
{
    // 1e300 has 301 integer digits; a comma and two decimals make 304. It reads back exactly, so
    // the written digits are those of the double.
    const QString huge = FormatPattern(1e300, "0.00", kComma);
    EXPECT_EQ(huge.size(), 301 + 3);
    EXPECT_EQ(StrToFloat(huge, kComma), 1e300);
    EXPECT_EQ(Utf8(FormatPattern(-1e300, "##0   ", kComma)).substr(0, 18), "-10000000000000000");

    const QString tiny = FormatGeneral(5e-324, 3, kComma); // the smallest subnormal double
    EXPECT_EQ(Utf8(tiny).substr(0, 4), "0,00");
    // To three significant digits the smallest subnormal is 4,94e-324, written in full as
    // "0,00…494". It reads back to the same double.
    EXPECT_EQ(Utf8(tiny).substr(Utf8(tiny).size() - 3), "494");
    EXPECT_EQ(StrToFloat(tiny, kComma), 5e-324);

    EXPECT_EQ(Utf8(FormatPattern(5e-324, "  #0.00", kComma)), "  0,00");
    // DBL_MAX has 309 integer digits. The fixed form adds a sign, a comma and two decimals.
    EXPECT_EQ(FormatShortest(DBL_MAX, kComma).size(), 309);
    EXPECT_EQ(FormatFixed(-DBL_MAX, 2, kComma).size(), 1 + 309 + 3);
}

TEST(NumberFormats, NonFiniteValuesGiveDashes)
{
    // Every formatter gives "---" for NaN and for both infinities.
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Utf8(FormatPattern(value, "#,000E-00", kComma)), "---");
        EXPECT_EQ(Utf8(FormatPattern(value, "  #0.00", kComma)), "---");
        EXPECT_EQ(Utf8(FormatFixed(value, 2, kComma)), "---");
        EXPECT_EQ(Utf8(FormatGeneral(value, 3, kComma)), "---");
        EXPECT_EQ(Utf8(FormatShortest(value, kComma)), "---");
    }
}

// ---------------------------------------------------------------------------------------------
// Text to number

TEST(StrToFloat, AcceptsTheNumberGrammar)
{
    // The grammar is an optional sign, digits with a decimal separator anywhere or alone, an
    // optional exponent, and surrounding whitespace. A lone separator reads as 0. Very long
    // exponents are accepted while the value stays finite. Underflow gives zero; overflow is
    // rejected.
    const std::vector<std::pair<const char*, double>> cases = {
        {"2,5", 2.5},
        {" 2,5 ", 2.5},
        {"\t2,5\t", 2.5},
        {"-1e2", -100},
        {"+3", 3},
        {"1E+2", 100},
        {"2,5e-1", 0.25},
        {",5", 0.5},
        {"5,", 5},
        {",", 0},
        {" , ", 0},
        {"007", 7},
        {"0,1", 0.1}, // the double nearest 0.1
        {"7,07", 7.07},
        {"1,7976931348623157e308", DBL_MAX},
        {"4,9e-324", 5e-324}, // subnormal
        {"1e-400", 0},        // below the smallest double
        {"0e999999999999", 0},
        {"1e0000000000000000000002", 100},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToFloat(QString::fromUtf8(text), kComma), expected);
    }
    // -1e-400 underflows to minus zero and keeps its sign.
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-400", kComma)));
    EXPECT_EQ(StrToFloat("1.5", kPoint), 1.5);
    // A lone point under the point separators reads as 0 too.
    EXPECT_EQ(StrToFloat(".", kPoint), 0.0);
}

TEST(StrToFloat, RejectsEverythingElse)
{
    // Rejected: any thousands separator, doubled signs, inner spaces, trailing units, hex, inf and
    // nan, overflowing values, and digits outside ASCII such as the Arabic-Indic or fullwidth one.
    const std::vector<const char*> withComma = {
        "",      " ",     "\t",    "abc",   "1e",  "1e+",   "e5",     ",e5",
        "1,2,3", "1.5",   "1.000", "--1",   "+-1", "-,",    "+,",     "1 2",
        "1,5x",  "1e2,5", "0x10",  "inf",   "nan", "1e999", "-1e999", "1e99999999999999999999",
        "١",     "１",    "2,5 m", "1e-2 3"};
    for (const char* text : withComma) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToFloat(QString::fromUtf8(text), kComma), ConversionError);
    }
    EXPECT_THROW(StrToFloat("1,5", kPoint), ConversionError);
    // 400 nines is about 1e400, beyond the double range.
    EXPECT_THROW(StrToFloat(std::string(400, '9').c_str(), kComma), ConversionError);
}

TEST(StrToFloat, ErrorKeepsTheTextAndNamesIt)
{
    // text() keeps the input exactly, spaces and non-ASCII letters included. what() and message()
    // give the same sentence with the text in quotes.
    try {
        StrToFloat(QString::fromUtf8(" 1,5ä "), kComma);
        FAIL() << "no ConversionError";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.text(), QString::fromUtf8(" 1,5ä "));
        EXPECT_STREQ(error.what(), "' 1,5ä ' is not a valid floating point value");
        EXPECT_EQ(error.message(), QString::fromUtf8("' 1,5ä ' is not a valid floating point value"));
    }
}

// The value must fit a float after rounding: 3,4028235e38 rounds down to FLT_MAX, while
// 3,4028236e38 overflows. Underflow to zero is accepted, as with 1e-50.
TEST(StrToFloat32, MustFitAFloat)
{
    const std::vector<std::pair<const char*, float>> cases = {
        {"0,1", 0.1f},
        {"0,005", 0.005f},
        {"-2,5", -2.5f},
        {"3,4028234e38", FLT_MAX},
        {"3,4028235e38", FLT_MAX}, // still rounds down to the largest float
        {"1e-50", 0.0f},
        {"1,4e-45", std::numeric_limits<float>::denorm_min()},
        {",", 0.0f},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrToFloat32(text, kComma), expected);
    }
    for (const char* text : {"1e39", "-1e39", "3,4028236e38", "1e999", "abc", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToFloat32(text, kComma), ConversionError);
    }
    // 400 ones is about 1e399, beyond both the double and float ranges.
    EXPECT_THROW(StrToFloat32(std::string(400, '1').c_str(), kComma), ConversionError);
    // 0,005 stored as a float lies below the double 0.005; 0,1 lies above 0.1.
    EXPECT_LT(StrToFloat32("0,005", kComma), 0.005);
    // This is why a typed 0,005 falls just below the 0.005 flow bound in the input rules.
    EXPECT_GT(StrToFloat32("0,1", kComma), 0.1);
}

// ---------------------------------------------------------------------------------------------
// The overloads without separators follow the default locale at each call.

class CurrentLocale : public ::testing::Test {
protected:
    // saved_ was built from the default locale when the fixture was created, so each test can
    // change the default freely.
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    // Default-constructed, so it holds the default locale that was current before the test body
    // ran.
    QLocale saved_;
};

// Each overload picks up a change of the default at once, with nothing cached between calls.
TEST_F(CurrentLocale, FollowsAChangeOfTheDefault)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Separators::current().decimal, u',');
    EXPECT_EQ(Separators::current().thousands, u'.');
    EXPECT_EQ(Utf8(FormatPattern(1500, "#,000E-00")), "1.500E00");
    EXPECT_EQ(Utf8(FormatPattern(7.0686, "  #0.00")), "  7,07");
    EXPECT_EQ(Utf8(FormatFixed(2.5, 1)), "2,5");
    EXPECT_EQ(Utf8(FormatGeneral(2.1585, 3)), "2,16");
    EXPECT_EQ(Utf8(FormatShortest(0.02)), "0,02");
    EXPECT_EQ(StrToFloat(" 2,5 "), 2.5);
    EXPECT_EQ(StrToFloat32("0,1"), 0.1f);
    // Under German separators '.' is the thousands separator, and grouping is never accepted in
    // input.
    EXPECT_THROW(StrToFloat("2.5"), ConversionError);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Separators::current().decimal, u'.');
    EXPECT_EQ(Separators::current().thousands, u',');
    EXPECT_EQ(Utf8(FormatPattern(1500, "#,000E-00")), "1,500E00");
    EXPECT_EQ(Utf8(FormatPattern(7.0686, "  #0.00")), "  7.07");
    EXPECT_EQ(Utf8(FormatFixed(2.5, 1)), "2.5");
    EXPECT_EQ(Utf8(FormatGeneral(2.1585, 3)), "2.16");
    EXPECT_EQ(Utf8(FormatShortest(0.02)), "0.02");
    EXPECT_EQ(StrToFloat(" 2.5 "), 2.5);
    EXPECT_EQ(StrToFloat32("0.1"), 0.1f);
    EXPECT_THROW(StrToFloat("2,5"), ConversionError);
    // StrToFloat32 follows the locale as well, so a comma fails once the default is English.
    EXPECT_THROW(StrToFloat32("0,1"), ConversionError);
}

} // namespace
