// libFuzzer target: the load-unit arithmetic as the dialog runs it, for any counts (typed digits or pasted
// texts) and any number of dwellings. Checks: no NaN or infinity reaches a cell or a demand, and no total
// or sum below 0; every total and the sum read back as the numbers they stand for; both demands read back
// within their three digits, are "0" together, "---" only where there is no demand, and are handed over to
// the main window as the number shown; more fixtures or more dwellings never lower the demand.
#include "app/main_window_calc.h"
#include "dialogs/load_unit_dialog_calc.h"
#include "tests/fuzz/fuzz_support.h"

#include <array>
#include <cfloat>
#include <optional>

namespace {

using fuzz::Check;
using fuzz::Num;

struct Grid {
    std::array<QString, loadunits::FixtureCount> counts;
    QString dwellings;
};

struct Shown {
    float sum = 0;
    QString sumText, litresPerSecond, cubicMetresPerHour;
};

// A count or a number of dwellings: digits as the keys allow them, or any text a paste can bring.
QString AnyCount(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return QString::number(in.ConsumeIntegralInRange<int>(0, 12));
    case 1: return QString::number(in.ConsumeIntegral<std::uint64_t>());
    case 2: return QString::fromLatin1(QByteArray(in.ConsumeIntegralInRange<int>(0, 60), '9'));
    default: return QString::fromStdString(in.ConsumeRandomLengthString(40));
    }
}

// What the grid and the two readouts show after a recalculation, or nothing when a text is no number (the
// dialog then shows its error box and stops).
std::optional<Shown> Recalculate(const Grid& g, const numtext::Separators& sep)
{
    try {
        Shown s;
        for (int row = 1; row <= loadunits::FixtureCount; ++row) {
            const QString load = loadunits::LoadValueText(row, sep);
            const QString& count = g.counts[row - 1];
            const QString total = loadunits::RowTotalText(count, load, sep);
            fuzz::CheckNoNonFinite(total, "row total");
            Check(!total.startsWith(u'-'), "no row total below 0", total);
            const double exact = numtext::StrToFloat(count, sep) * numtext::StrToFloat(load, sep);
            if (std::isfinite(exact))
                Check(std::fabs(fuzz::ReadBack(total, sep) - exact) <= std::fabs(exact) * 1e-14,
                      "a row total reads back as count × load value",
                      count + QStringLiteral(" × ") + load + QStringLiteral(" = ") + total);
            s.sum = loadunits::AddLoadUnits(s.sum, total, sep);
        }
        s.sumText = numtext::FormatShortest(s.sum, sep);
        fuzz::CheckNoNonFinite(s.sumText, "sum of load units");
        Check(!s.sumText.startsWith(u'-'), "no sum of load units below 0", s.sumText);
        Check(numtext::StrToFloat32(s.sumText, sep) == s.sum, "the sum reads back as the sum", s.sumText);
        s.litresPerSecond = loadunits::DemandText(loadunits::LitresPerSecond, g.dwellings, s.sum, sep);
        s.cubicMetresPerHour = loadunits::DemandText(loadunits::CubicMetresPerHour, g.dwellings, s.sum, sep);
        return s;
    } catch (const numtext::ConversionError&) {
        return std::nullopt;
    }
}

void CheckDemand(const QString& text, double factor, double dwellings, float sum,
                 const numtext::Separators& sep)
{
    fuzz::CheckNoNonFinite(text, "demand");
    const double product = dwellings * double(sum);
    const double demand = factor * std::sqrt(product);
    const QString where =
        text + QStringLiteral(" for n=") + Num(dwellings) + QStringLiteral(" sum=") + Num(sum);
    if (!std::isfinite(demand)) {
        Check(text == QLatin1String("---"), "no demand is written ---", where);
        return;
    }
    Check(product >= 0, "a demand only for a product that is not negative", where);
    Check((text == QLatin1String("0")) == (demand == 0), "the demand is \"0\" exactly when it is 0", where);
    const double back = fuzz::ReadBack(text, sep);
    Check(std::fabs(back - demand) <= fuzz::HalfLastDigit(demand, 3) * (1 + 1e-9),
          "the demand reads back within three significant digits", where);
    // The hand-over takes a positive demand that a float holds as that number.
    const std::optional<float> handed = inputs::PositiveNumber(text);
    if (demand > 0 && back < FLT_MAX)
        Check(handed && std::fabs(*handed - back) <= back * 1e-6, "a demand is handed over as shown", where);
    if (demand == 0)
        Check(!handed, "no demand is handed over as none", where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const numtext::Separators sep = fuzz::UseLocale(in);
    Grid grid;
    for (QString& count : grid.counts)
        count = AnyCount(in);
    grid.dwellings = AnyCount(in);
    const std::optional<Shown> shown = Recalculate(grid, sep);
    if (!shown)
        return 0;
    const double dwellings = fuzz::ReadBack(grid.dwellings, sep);
    CheckDemand(shown->litresPerSecond, loadunits::LitresPerSecond, dwellings, shown->sum, sep);
    CheckDemand(shown->cubicMetresPerHour, loadunits::CubicMetresPerHour, dwellings, shown->sum, sep);
    Check((shown->litresPerSecond == QLatin1String("0")) == (shown->cubicMetresPerHour == QLatin1String("0")),
          "both demands are \"0\" together", shown->litresPerSecond + u' ' + shown->cubicMetresPerHour);

    // One more fixture in a row, or more dwellings, never lowers the sum or the demand, as long as the
    // counts are whole numbers and nothing is negative.
    bool whole = dwellings >= 0;
    for (const QString& count : grid.counts)
        whole = whole && fuzz::ReadBack(count, sep) >= 0 && !count.contains(sep.decimal);
    if (!whole)
        return 0;
    Grid more = grid;
    const int row = in.ConsumeIntegralInRange<int>(0, loadunits::FixtureCount - 1);
    // A digit more makes a number larger only where no exponent follows it.
    const auto plain = [](const QString& text) { return !text.contains(u'e', Qt::CaseInsensitive); };
    if (plain(grid.counts[row]))
        more.counts[row] =
            in.ConsumeBool() ? grid.counts[row] + u'0' : QStringLiteral("1") + grid.counts[row];
    if (plain(grid.dwellings) && in.ConsumeBool())
        more.dwellings = grid.dwellings + u'1';
    const std::optional<Shown> after = Recalculate(more, sep);
    if (!after)
        return 0; // a sum beyond the float range: the dialog's error box
    Check(after->sum >= shown->sum, "more fixtures, no fewer load units",
          Num(shown->sum) + QStringLiteral(" then ") + Num(after->sum));
    const double before = fuzz::ReadBack(shown->litresPerSecond, sep);
    const double then = fuzz::ReadBack(after->litresPerSecond, sep);
    if (std::isfinite(before) && std::isfinite(then))
        Check(then >= before, "more fixtures or dwellings, no smaller demand",
              shown->litresPerSecond + QStringLiteral(" then ") + after->litresPerSecond +
                  QStringLiteral(" (dwellings ") + grid.dwellings + QStringLiteral(" then ") +
                  more.dwellings + QStringLiteral(", row %1: ").arg(row + 1) + grid.counts[row] +
                  QStringLiteral(" then ") + more.counts[row] + u')');
    return 0;
}
