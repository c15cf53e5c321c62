/*
 * Tests the load-unit dialog's arithmetic without widgets. It covers the load value shown per
 * fixture row, the preset counts for flat and house, and row totals as count times load value in
 * the shortest decimal form. It also covers their sum in single precision, the demand in l/s and
 * m³/h derived from dwellings and load units, and the grid metrics. All text goes through numtext
 * with either a decimal comma or a decimal point, and a text that is no number surfaces as a
 * ConversionError holding that text. The helpers below follow the grid's path of writing totals
 * and reading them back, so sums match the shown digits.
 */
#include "dialogs/load_unit_dialog_calc.h"
#include "platform/rounding.h"
#include "tests/qt_printers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <numeric>
#include <string>
#include <vector>

using namespace loadunits;

namespace {

// Decimal separator first and thousands separator second: a decimal comma with a full stop between
// thousands, and the reverse.
const numtext::Separators kComma{u',', u'.'};
const numtext::Separators kPoint{u'.', u','};

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The sum of the row totals of one dwelling, computed the way the grid does it: each total written in the
// shortest form, then read back and added in single precision.
float LoadUnitsOf(const std::array<int, FixtureCount>& counts, const numtext::Separators& sep)
{
    // An all-zero count array gives 0 because every row total is "0".
    float sum = 0;
    for (int r = 1; r <= FixtureCount; ++r) {
        // Rows are numbered from 1, so the counts array is indexed with r - 1. The count goes in
        // as text, the way a user would type it.
        const QString total = RowTotalText(QString::number(counts[r - 1]), LoadValueText(r, sep), sep);
        // The sum reads back the total's text rather than multiplying directly, so it sees exactly
        // the digits the grid shows.
        sum = AddLoadUnits(sum, total, sep);
    }
    return sum;
}

std::array<int, FixtureCount> PresetCounts(std::uint8_t type)
{
    // Types are 1-based, so the table row for a type is type - 1.
    const CountTable table = MakeDefaultCounts();
    std::array<int, FixtureCount> counts{};
    for (int r = 0; r < FixtureCount; ++r)
        counts[r] = table[type - 1][r];
    return counts;
}

} // namespace

TEST(LoadUnitsCalc, LoadValuesAsTheGridShowsThem)
{
    const char* comma[FixtureCount] = {"1,0", "2,5", "16",  "36",  "0,25", "0,5", "1,0", "1,0",
                                       "0,5", "1,0", "2,5", "0,5", "1,0",  "6,0", "11",  "2,5"};
    const char* point[FixtureCount] = {"1.0", "2.5", "16",  "36",  "0.25", "0.5", "1.0", "1.0",
                                       "0.5", "1.0", "2.5", "0.5", "1.0",  "6.0", "11",  "2.5"};
    for (int r = 1; r <= FixtureCount; ++r) {
        // Whole values from 10 up appear without decimals (16, 36, 11). Smaller ones keep at least
        // one decimal, as in 1,0 and 6,0.
        EXPECT_EQ(Utf8(LoadValueText(r, kComma)), comma[r - 1]) << "row " << r;
        EXPECT_EQ(Utf8(LoadValueText(r, kPoint)), point[r - 1]) << "row " << r;
        // What the grid shows is what the arithmetic reads back.
        EXPECT_EQ(numtext::StrToFloat(LoadValueText(r, kComma), kComma), Fixtures()[r - 1].loadValue) << r;
    }
}

TEST(LoadUnitsCalc, FixtureNamesFollowTheRows)
{
    // Each fixture's name sits right after the sum label, offset by its row number, so rows 1 to
    // FixtureCount map to consecutive offsets.
    for (int r = 1; r <= FixtureCount; ++r)
        EXPECT_EQ(Fixtures()[r - 1].nameOffset, SumLabelOffset + r);
}

TEST(LoadUnitsCalc, DefaultCountsOfFlatAndHouse)
{
    const CountTable counts = MakeDefaultCounts();
    const std::array<std::int32_t, FixtureCount> flat{0, 0, 0, 0, 1, 2, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0};
    const std::array<std::int32_t, FixtureCount> house{0, 1, 0, 0, 2, 3, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0};
    // Both presets leave most rows at zero. The flat uses rows 5, 6, 7, 8 and 11; the house also
    // uses row 2.
    EXPECT_EQ(counts[Flat - 1], flat);
    EXPECT_EQ(counts[House - 1], house);
}

TEST(LoadUnitsCalc, RowTotalIsCountTimesLoadValueInTheShortestForm)
{
    struct Case {
        const char* count;
        const char* loadValue;
        const numtext::Separators* sep;
        const char* total;
    };
    // A total drops a trailing zero and decimal separator: 10 × 2,5 gives 25, not 25,0. Spaces
    // around a count are accepted, so " 4 " × 6,0 gives 24.
    const std::vector<Case> cases = {
        {"1", "0,25", &kComma, "0,25"}, {"2", "16", &kComma, "32"},     {"3", "0,5", &kComma, "1,5"},
        {"0", "36", &kComma, "0"},      {"10", "2,5", &kComma, "25"},   {"2", "2,5", &kComma, "5"},
        {"7", "1,0", &kComma, "7"},     {" 4 ", "6,0", &kComma, "24"},  {"2", "2.5", &kPoint, "5"},
        {"3", "0.25", &kPoint, "0.75"}, {"0,1", "1,0", &kComma, "0,1"}, // a pasted fraction is still a number
        {"-0", "2,5", &kComma, "0"},                                    // and so is minus zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(RowTotalText(QString::fromUtf8(c.count), QString::fromUtf8(c.loadValue), *c.sep)),
                  c.total)
            << c.count << " x " << c.loadValue;
}

TEST(LoadUnitsCalc, RowTotalOfATextThatIsNoNumberOrANegativeCountFailsWithThatText)
{
    struct Case {
        const char* count;
        const char* loadValue;
        const numtext::Separators* sep;
        const char* culprit;
    };
    // The culprit is the exact text that failed, spaces included. A negative count fails however
    // small it is: -1e-300 is rejected rather than read as zero.
    const std::vector<Case> cases = {
        {"abc", "1,0", &kComma, "abc"},
        {"", "1,0", &kComma, ""},
        {"1", "", &kComma, ""},
        {"2", "2,5", &kPoint, "2,5"}, // a load value written with a comma under a decimal point
        {"x", "y", &kComma, "x"},     // the count is read first
        // A pasted minus sign: a negative count is no count, so no total or sum below 0 appears.
        {"-1", "1,0", &kComma, "-1"},
        {" -2,5 ", "16", &kComma, " -2,5 "},
        {"-1e-300", "0,25", &kComma, "-1e-300"},
    };
    for (const Case& c : cases) {
        // Every case must throw. Reaching ADD_FAILURE means RowTotalText returned a total for it.
        try {
            RowTotalText(QString::fromUtf8(c.count), QString::fromUtf8(c.loadValue), *c.sep);
            ADD_FAILURE() << "no error for " << c.count << " x " << c.loadValue;
        } catch (const numtext::ConversionError& e) {
            EXPECT_EQ(Utf8(e.text()), c.culprit);
        }
    }
}

TEST(LoadUnitsCalc, LoadUnitsOfThePresets)
{
    // Flat: 1×0,25 + 2×0,5 + 1×1,0 + 1×1,0 + 1×2,5 = 5,75. House: 2,5 + 2×0,25 + 3×0,5 + 1,0 +
    // 2×1,0 + 2,5 = 10. These numbers are exact in a float, so EXPECT_EQ can compare them.
    EXPECT_EQ(LoadUnitsOf(PresetCounts(Flat), kComma), 5.75f);
    EXPECT_EQ(LoadUnitsOf(PresetCounts(House), kComma), 10.0f);
    EXPECT_EQ(LoadUnitsOf(PresetCounts(House), kPoint), 10.0f);
    std::array<int, FixtureCount> flatWithTap = PresetCounts(Flat);
    flatWithTap[2] = 2; // two NW20 taps of 16 load units
    // Row 3 now adds 2 × 16 = 32 to the flat's 5,75, giving 37,75.
    EXPECT_EQ(LoadUnitsOf(flatWithTap, kComma), 37.75f);
}

TEST(LoadUnitsCalc, LoadUnitsAddUpInSinglePrecision)
{
    float sum = 0;
    for (int i = 0; i < 3; ++i)
        sum = AddLoadUnits(sum, QStringLiteral("0,1"), kComma);
    // Each step is stored as a float: 0.1f + 0.1f + 0.1f, not the 0.3 that doubles would give.
    EXPECT_EQ(sum, static_cast<float>(double(static_cast<float>(double(0.1f) + 0.1)) + double(0.1f)));
    // The shortest form prints the float widened to a double with 15 significant digits, so the
    // single-precision error becomes visible.
    EXPECT_EQ(Utf8(numtext::FormatShortest(sum, kComma)), "0,300000011920929");
}

TEST(LoadUnitsCalc, LoadUnitsBeyondTheFloatRangeAreNoNumber)
{
    // 1e39 alone is beyond the float range. FLT_MAX plus 3e38 overflows only in the sum. 1 plus
    // 3e38 stays finite and rounds to 3e38f.
    EXPECT_THROW(AddLoadUnits(0, QStringLiteral("1e39"), kComma), numtext::ConversionError);
    EXPECT_THROW(AddLoadUnits(FLT_MAX, QStringLiteral("3e38"), kComma), numtext::ConversionError);
    EXPECT_THROW(AddLoadUnits(0, QStringLiteral("---"), kComma), numtext::ConversionError);
    EXPECT_EQ(AddLoadUnits(1, QStringLiteral("3e38"), kComma), 3e38f);
}

TEST(LoadUnitsCalc, DemandInBothUnits)
{
    struct Case {
        const char* dwellings;
        float loadUnits;
        const numtext::Separators* sep;
        const char* litresPerSecond;
        const char* cubicMetresPerHour;
    };
    // Results have three significant digits with trailing zeros dropped. The m³/h figure is 3.6
    // times the unrounded l/s value, so 2,5 l/s gives 9 while 1,9 gives 6,82 rather than 6,84.
    // Zero dwellings or zero load units give 0 in both units.
    const std::vector<Case> cases = {
        {"1", 5.75f, &kComma, "0,599", "2,16"},
        {"10", 5.75f, &kComma, "1,9", "6,82"}, // trailing zero dropped
        {"1", 10, &kComma, "0,791", "2,85"},
        {"10", 10, &kComma, "2,5", "9"},
        {"1", 37.75f, &kComma, "1,54", "5,53"},
        {"0", 5.75f, &kComma, "0", "0"},
        {"1", 0, &kComma, "0", "0"},
        {"1", 5.75f, &kPoint, "0.599", "2.16"},
        {" 10 ", 10, &kPoint, "2.5", "9"},
        {"20000000", 10, &kComma, "3540", "12700"}, // 1000 and more: plain digits, no exponent
        {"-1", 5.75f, &kComma, "---", "---"},       // a pasted minus sign has no demand
    };
    for (const Case& c : cases) {
        const QString n = QString::fromUtf8(c.dwellings);
        EXPECT_EQ(Utf8(DemandText(LitresPerSecond, n, c.loadUnits, *c.sep)), c.litresPerSecond)
            << c.dwellings << " x " << c.loadUnits;
        EXPECT_EQ(Utf8(DemandText(CubicMetresPerHour, n, c.loadUnits, *c.sep)), c.cubicMetresPerHour)
            << c.dwellings << " x " << c.loadUnits;
    }
}

TEST(LoadUnitsCalc, DemandOfDwellingsThatAreNoNumberFails)
{
    // The error carries the dwellings text unchanged, the empty text included. "1.5" fails under
    // the comma separators, where '.' is the thousands separator.
    for (const char* text : {"", "abc", "1.5"}) {
        try {
            DemandText(LitresPerSecond, QString::fromUtf8(text), 5.75f, kComma);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const numtext::ConversionError& e) {
            EXPECT_EQ(Utf8(e.text()), text);
        }
    }
}

TEST(LoadUnitsCalc, GridMetricsRoundHalvesToEven)
{
    // Both ties land on 2, the even neighbour. Rounding halves up would have given 2 and 3.
    EXPECT_EQ(DefaultRowHeight(291, 18), 15);
    EXPECT_EQ(DefaultRowHeight(48, 18), 2); // 1.5
    EXPECT_EQ(DefaultRowHeight(66, 18), 2); // 2.5
    // RoundHalfEven on its own: 0.5 goes to 0, -2.5 to -2 and 3.5 to 4, each to the even
    // neighbour.
    EXPECT_EQ(platform::RoundHalfEven(0.5), 0);
    EXPECT_EQ(platform::RoundHalfEven(-2.5), -2);
    EXPECT_EQ(platform::RoundHalfEven(3.5), 4);
}

TEST(LoadUnitsCalc, ColumnsFillTheGridInsideItsBorders)
{
    // The column widths must add up to GridWidth minus 8. Widening one column therefore needs
    // another to give up the same amount.
    EXPECT_EQ(std::accumulate(ColumnWidths.begin(), ColumnWidths.end(), 0), GridWidth - 8);
}
