#include "dialogs/load_unit_dialog_calc.h"

#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace loadunits {

namespace {

using enum DisplayKind;

constexpr std::array<Fixture, FixtureCount> FixtureTable{{
    {905, 1, Pattern, "0.0", 0, 0},     // tap NW10
    {906, 2.5, Pattern, "0.0", 0, 1},   // tap NW15
    {907, 16, Literal, "16", 0, 0},     // tap NW20
    {908, 36, Literal, "36", 0, 0},     // tap NW25
    {909, 0.25, Pattern, "0.00", 1, 2}, // flush box, bidet
    {910, 0.5, Pattern, "0.0", 2, 3},   // wash basin
    {911, 1, Pattern, "0.0", 1, 1},     // kitchen sink
    {912, 1, Pattern, "0.0", 1, 2},     // dishwasher, washing machine
    {913, 0.5, Pattern, "0.0", 0, 0},   // hand shower NW10
    {914, 1, Pattern, "0.0", 0, 0},     // shower NW15
    {915, 2.5, Pattern, "0.0", 1, 1},   // bath tub with shower
    {916, 0.5, Pattern, "0.0", 0, 0},   // geyser up to 17.4 kW
    {917, 1, Pattern, "0.0", 0, 0},     // geyser up to 22.6 kW
    {918, 6, Pattern, "0.0", 0, 0},     // valve tap NW15
    {919, 11, Literal, "11", 0, 0},     // valve tap NW20
    {920, 2.5, Pattern, "0.0", 0, 0},   // commercial dishwasher, washing machine
}};

} // namespace

const std::array<Fixture, FixtureCount>& Fixtures()
{
    return FixtureTable;
}

CountTable MakeDefaultCounts()
{
    CountTable counts{};
    for (int r = 0; r < FixtureCount; ++r) {
        counts[Flat - 1][r] = FixtureTable[r].flatCount;
        counts[House - 1][r] = FixtureTable[r].houseCount;
    }
    return counts;
}

QString LoadValueText(int row, const numtext::Separators& sep)
{
    const Fixture& f = FixtureTable.at(row - 1);
    if (f.displayKind == Literal)
        return QString::fromLatin1(f.display.data(), qsizetype(f.display.size()));
    return numtext::FormatPattern(f.loadValue, f.display, sep);
}

QString LoadValueText(int row)
{
    return LoadValueText(row, numtext::Separators::current());
}

QString RowTotalText(const QString& count, const QString& loadValue, const numtext::Separators& sep)
{
    const double n = numtext::StrToFloat(count, sep);
    // Counts are typed as digits; a negative one (a pasted minus sign) is no count of fixtures.
    if (n < 0)
        throw numtext::ConversionError(count);
    return numtext::FormatShortest(n * numtext::StrToFloat(loadValue, sep), sep);
}

QString RowTotalText(const QString& count, const QString& loadValue)
{
    return RowTotalText(count, loadValue, numtext::Separators::current());
}

float AddLoadUnits(float sum, const QString& totalText, const numtext::Separators& sep)
{
    const double total = double(sum) + double(numtext::StrToFloat32(totalText, sep));
    // The sum is a 32-bit float: one beyond its range is no number the dialog can hold.
    if (!(std::fabs(total) <= std::numeric_limits<float>::max()))
        throw numtext::ConversionError(totalText);
    return static_cast<float>(total);
}

float AddLoadUnits(float sum, const QString& totalText)
{
    return AddLoadUnits(sum, totalText, numtext::Separators::current());
}

QString DemandText(double factor, const QString& dwellings, float loadUnitSum, const numtext::Separators& sep)
{
    const double n = numtext::StrToFloat(dwellings, sep);
    return numtext::FormatGeneral(factor * std::sqrt(n * double(loadUnitSum)), 3, sep);
}

QString DemandText(double factor, const QString& dwellings, float loadUnitSum)
{
    return DemandText(factor, dwellings, loadUnitSum, numtext::Separators::current());
}

namespace {

// Grid metrics are rounded halves to even.
int Rounded(double value)
{
    return platform::RoundHalfEven(value).value_or(0);
}

} // namespace

int DefaultRowHeight(int gridHeight, int rows)
{
    return Rounded(double(gridHeight - 21) / rows);
}

} // namespace loadunits
