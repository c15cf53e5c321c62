// Load-unit arithmetic of the fixture dialog: the sixteen fixture kinds with their load values, how the
// grid writes those values, the default counts of a flat and a house, row totals, the load units of one
// dwelling and the water demand of all dwellings. No widgets: texts in, texts out, with the user's
// separators at the moment of the call unless they are passed.
//
// Load units after ÖNORM B 2531-1: the demand of n dwellings of S load units each is 0.25 · √(n · S) l/s.
#pragma once

#include "hydraulics/units.h"
#include "platform/number_text.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace loadunits {

inline constexpr int FixtureCount = 16;

// How a load value is written in the grid: through a number pattern, or as the literal text.
enum class DisplayKind { Pattern, Literal };

struct Fixture {
    int nameOffset;   // text offset of the fixture's name, relative to LanguageBase
    double loadValue; // load units of one fixture
    DisplayKind displayKind;
    std::string_view display; // the pattern ("0.0", "0.00") or the literal text ("16")
    std::int32_t flatCount;   // default count in a flat
    std::int32_t houseCount;  // default count in a single-family house
};

// The fixtures of grid rows 1 to 16, in row order (index 0 is row 1).
const std::array<Fixture, FixtureCount>& Fixtures();

// Text offsets of the grid's own texts.
inline constexpr int HeadingOffset = 900; // 900 to 903: the heading cells of columns 0 to 3
inline constexpr int SumLabelOffset = 904;

// Dwelling types as the preset box numbers them.
inline constexpr std::uint8_t Flat = 1;
inline constexpr std::uint8_t House = 2;

// DefaultCounts[type - 1][row - 1].
using CountTable = std::array<std::array<std::int32_t, FixtureCount>, 2>;
CountTable MakeDefaultCounts();

// The load value of fixture row 1..16 as the grid shows it: "1,0", "0,25", "16" with a decimal comma.
QString LoadValueText(int row, const numtext::Separators& sep);
QString LoadValueText(int row);

// A row's total, count × load value, in the shortest form. Throws ConversionError for a text that is not
// a number (the count is read first) and for a negative count, which only a paste can bring.
QString RowTotalText(const QString& count, const QString& loadValue, const numtext::Separators& sep);
QString RowTotalText(const QString& count, const QString& loadValue);

// The running sum of load units plus a row total read back from its text, stored as a 32-bit float.
// Throws ConversionError for a total that is not a number or a sum beyond the float range.
float AddLoadUnits(float sum, const QString& totalText, const numtext::Separators& sep);
float AddLoadUnits(float sum, const QString& totalText);

// Demand factors: l/s per √(load unit), and the same in m³/h (0.25 · 3.6 = 0.9).
inline constexpr double LitresPerSecond = 0.25;
inline constexpr double CubicMetresPerHour = LitresPerSecond * hydraulics::LitresPerSecondToM3h<double>;
static_assert(CubicMetresPerHour == 0.9);

// factor · √(n · loadUnitSum) with n read from `dwellings`, in the general form with 3 digits. A demand of
// 1000 or more is written in plain digits ("1230"). A negative product (pasted minus signs) has no
// demand and is written "---". Throws ConversionError when `dwellings` is not a number.
QString DemandText(double factor, const QString& dwellings, float loadUnitSum,
                   const numtext::Separators& sep);
QString DemandText(double factor, const QString& dwellings, float loadUnitSum);

// Grid metrics, rounded halves to even. The row height that lets `rows` rows fill a grid of this outer
// height (21 pixels of borders and lines).
int DefaultRowHeight(int gridHeight, int rows);
// Widths of the four columns (count, name, load value, total) of the grid (GridWidth pixels), 251 inside its
// borders. The count, load-value and total columns hold their headings in every language and totals of up
// to 9999,75 load units whole; the fixture names give up the width (an even split of 12, 64, 12 and 12 %
// cut "Quant." and totals such as 405,75).
constexpr std::array<int, 4> ColumnWidths{35, 145, 29, 42};
// One pixel wider than first laid out (258), so that the dwelling-type box above it, which ends with the
// grid, has room for "Single Fam. House" beside the German heading.
constexpr int GridWidth = 259;

} // namespace loadunits
