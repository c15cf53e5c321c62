/*
 * Tests that the copied calculation texts of the main window, the orifice dialog and the load-unit
 * dialog are built from the figures as the windows show them. Each figure is trimmed of its
 * padding blanks and otherwise kept as written, including its decimal separator. A figure without
 * a value becomes "---" with no unit. The expected texts give each language's labels and units.
 */
#include "i18n/calculation_text.h"

#include "dialogs/load_unit_dialog_calc.h"
#include "i18n/text_table.h"
#include "tests/qt_printers.h"

#include <gtest/gtest.h>

using namespace i18n;

namespace {

// Passed as the language argument, and in the load-unit tests also used as the base to which a
// text offset is added for LoadText.
constexpr int German = 11000;
constexpr int English = 12000;
constexpr int Russian = 13000;

// The main window right after start, as it shows its figures (padding blanks and all).
MainWindowFigures StartFigures()
{
    MainWindowFigures f;
    // The leading blanks are kept here as the window pads them; every expected text below shows
    // the figure trimmed, so "  7,07" becomes "7,07".
    f.flow = QStringLiteral("  7,07");
    f.flowUnit = hydraulics::FlowUnit::CubicMetresPerHour;
    f.diameter = QStringLiteral("50");
    f.viscosity = QStringLiteral("1");
    f.roughness = QStringLiteral("0,10");
    f.roughnessClass = 3;
    f.zetaSum = QStringLiteral("0");
    f.pipeLength = QStringLiteral("100");
    f.velocity = QStringLiteral("  1,00 ");
    f.headLoss = QStringLiteral("3,2  ");
    return f;
}

} // namespace

// With the panel closed, no zeta or length line is written and the loss is given per 100 m.
TEST(CalculationText, MainWindowWithThePanelClosedGivesTheLossPer100Metres)
{
    EXPECT_EQ(MainWindowCalculation(StartFigures(), German),
              QStringLiteral("Brisvane 1.3\n"
                             "Förderstrom: 7,07 m³/h\n"
                             "Innendurchm.: 50 mm\n"
                             "Viskosität: 1 mm²/s\n"
                             "k-Wert: 0,10 (Rauigkeitsklasse 3)\n"
                             "Geschwindigk.: 1,00 m/s\n"
                             "Druckverlust: 3,2 m pro 100 m\n"));
}

TEST(CalculationText, MainWindowWithThePanelOpenGivesZetaLengthAndTheLossOverThatLength)
{
    MainWindowFigures f = StartFigures();
    // The English text keeps "0.28" as given: the figures are not reformatted for the language.
    f.flow = QStringLiteral("  0.28");
    f.flowUnit = hydraulics::FlowUnit::LitresPerSecond;
    f.diameter = QStringLiteral("40");
    f.viscosity = QStringLiteral("1.31");
    f.roughness = QStringLiteral("0.20");
    f.roughnessClass = 4;
    // An open panel adds the zeta and length lines before the velocity, and names the length in
    // the loss line ("over 12 m").
    f.zetaPanelOpen = true;
    f.zetaSum = QStringLiteral("2.5");
    f.pipeLength = QStringLiteral("12");
    f.velocity = QStringLiteral("  0.22 ");
    f.headLoss = QStringLiteral(" 0.1  ");
    f.warning = QStringLiteral(" Result cannot be used ! ");
    // The warning and the Reynolds figure are each trimmed and written on a line of their own, the
    // warning first.
    f.reynolds = QStringLiteral(" Re = 6,729E03");
    EXPECT_EQ(MainWindowCalculation(f, English), QStringLiteral("Brisvane 1.3\n"
                                                                "Capacity: 0.28 l/s\n"
                                                                "Inner Diam.: 40 mm\n"
                                                                "Viscosity: 1.31 mm2/s\n"
                                                                "k-Value: 0.20 (Roughness class 4)\n"
                                                                "Total Zeta: 2.5\n"
                                                                "Length: 12 m\n"
                                                                "Velocity: 0.22 m/s\n"
                                                                "Pressure Loss: 0.1 m over 12 m\n"
                                                                "Result cannot be used !\n"
                                                                "Re = 6,729E03\n"));
}

TEST(CalculationText, AWarningWithoutReynoldsNumberIsOneLine)
{
    MainWindowFigures f = StartFigures();
    // With no Reynolds figure, the warning is the last line and nothing follows it.
    f.warning = QStringLiteral(" Приблизительный результат! ");
    EXPECT_EQ(MainWindowCalculation(f, Russian), QStringLiteral("Brisvane 1.21\n"
                                                                "Расход: 7,07 м3/ч\n"
                                                                "Внутр. диам.: 50 мм\n"
                                                                "Вязкость: 1 мм2/с\n"
                                                                "Коэф-т k: 0,10 (Класс шероховатости 3)\n"
                                                                "Скорость: 1,00 м/с\n"
                                                                "Потери: 3,2 м на 100 м\n"
                                                                "Приблизительный результат!\n"));
}

TEST(CalculationText, AFigureTheWindowDoesNotShowIsTheNoValueMarkWithoutUnit)
{
    MainWindowFigures f = StartFigures();
    // Both the empty string and a "---" with or without blanks give the no-value mark, and the
    // unit ("mm", "m/s", "m pro 100 m") is dropped with it.
    f.diameter = QString(); // a box emptied and not yet left
    f.velocity = QStringLiteral("---");
    f.headLoss = QStringLiteral("  ---  ");
    f.roughnessClass = 0; // no class to name
    EXPECT_EQ(MainWindowCalculation(f, German), QStringLiteral("Brisvane 1.3\n"
                                                               "Förderstrom: 7,07 m³/h\n"
                                                               "Innendurchm.: ---\n"
                                                               "Viskosität: 1 mm²/s\n"
                                                               "k-Wert: 0,10\n"
                                                               "Geschwindigk.: ---\n"
                                                               "Druckverlust: ---\n"));

    // With the panel open and no length shown, the loss is given without a length.
    f = StartFigures();
    f.zetaPanelOpen = true;
    // An empty length gives "Länge: ---", and the loss line then ends at its own unit with no
    // length after it.
    f.pipeLength = QString();
    const QString text = MainWindowCalculation(f, German);
    EXPECT_TRUE(text.contains(QStringLiteral("\nLänge: ---\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nDruckverlust: 3,2 m\n"))) << text.toStdString();
}

TEST(CalculationText, OrificeDialogWithAndWithoutAResult)
{
    // The fields are given in order: flow, pipe diameter, head loss, bore and zeta. The trailing
    // blanks of "30,7 " and "9,8 " are trimmed in the expected text.
    OrificeFigures f{QStringLiteral("  7,07"), QStringLiteral("50"), QStringLiteral("1"),
                     QStringLiteral("30,7 "), QStringLiteral("9,8 ")};
    EXPECT_EQ(OrificeCalculation(f, German), QStringLiteral("Blendenberechnung\n"
                                                            "Förderstrom[m³/h]: 7,07\n"
                                                            "Rohrdurchmesser: 50 mm\n"
                                                            "Druckverlust [m]: 1\n"
                                                            "Blendendurchm.: 30,7 mm\n"
                                                            "Zeta-Wert: 9,8\n"));
    // The English text keeps the comma in "0,102" and "7,07", as the figures are copied unchanged.
    f.headLoss = QStringLiteral("0,102");
    // An empty bore is written as "---" without its "mm".
    f.bore = QString(); // a rejected input empties the bore and sets ζ to 0
    f.zeta = QStringLiteral("0");
    EXPECT_EQ(OrificeCalculation(f, English), QStringLiteral("Throttle Calculation\n"
                                                             "Flow [m3/h]: 7,07\n"
                                                             "Pipe Diameter: 50 mm\n"
                                                             "Pressure Loss [m]: 0,102\n"
                                                             "Throttle Diam.: ---\n"
                                                             "Zeta-Value: 0\n"));
}

TEST(CalculationText, LoadUnitDialogListsOnlyTheFixturesCounted)
{
    // Each heading and fixture name is looked up in the German text table by its offset, so the
    // expected lines follow that table.
    const auto grid = [](int offset) { return LoadText(German + offset); };
    LoadUnitFigures f;
    f.dwellingType = QStringLiteral("Wohnung");
    f.loadValueHeading = grid(loadunits::HeadingOffset + 2);
    f.totalHeading = grid(loadunits::HeadingOffset + 3);
    f.sumLabel = grid(loadunits::SumLabelOffset);
    // Of these counts only "2" and "010" are nonzero. The entries with "0", "", and "00" are left
    // out of the text, even though their totals are "x". The count "010" is written as given, not
    // as 10.
    const char* counts[] = {"0", "", "00", "2", "010"};
    for (const char* count : counts)
        f.fixtures.append(
            {QString::fromLatin1(count), grid(910), QStringLiteral("0,5"), QStringLiteral("x")});
    // This entry's line reads "2 × …: BW 0,5, ges. 1", with the load value and the total after the
    // fixture name.
    f.fixtures[3].total = QStringLiteral("1");
    f.fixtures[4] = {QStringLiteral("010"), grid(907), QStringLiteral("16"), QStringLiteral("160")};
    f.sum = QStringLiteral("161");
    f.dwellings = QStringLiteral("3");
    f.litresPerSecond = QStringLiteral("5,5");
    // The demand line joins litres per second and cubic metres per hour with " = ", each followed
    // by its unit.
    f.cubicMetresPerHour = QStringLiteral("19,8");
    EXPECT_EQ(LoadUnitCalculation(f, German),
              QStringLiteral("Belastungswerte nach ÖNORM B2531 T1\n"
                             "Belastungswerte / Wohneinheit (Wohnung):\n"
                             "2 × Handwaschbecken, Waschtisch: BW 0,5, ges. 1\n"
                             "010 × Auslaufventil NW20: BW 16, ges. 160\n"
                             "Summe: 161\n"
                             "Wohneinheiten: 3\n"
                             "Wasserbedarf: 5,5 l/s = 19,8 m³/h\n"));
}

TEST(CalculationText, LoadUnitDialogWithoutPresetOrDemand)
{
    LoadUnitFigures f;
    // Only the sum label is set here: with no dwelling type the heading line has no bracket, and
    // with no fixtures no fixture line is written.
    f.sumLabel = LoadText(English + loadunits::SumLabelOffset);
    f.sum = QStringLiteral("0");
    f.dwellings = QStringLiteral("1");
    f.litresPerSecond = QStringLiteral("---");
    // With both demand figures "---", the line becomes "--- = ---", with each unit dropped as for
    // the main window's figures.
    f.cubicMetresPerHour = QStringLiteral("---");
    EXPECT_EQ(LoadUnitCalculation(f, English), QStringLiteral("Load Values acc. ÖNORM B2531 T1\n"
                                                              "Load Value per Dwelling:\n"
                                                              "Total: 0\n"
                                                              "No. of Dwellings: 1\n"
                                                              "Consumption: --- = ---\n"));
}
