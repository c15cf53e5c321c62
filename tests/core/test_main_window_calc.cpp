/*
 * Tests the main window's input rules under a German default locale. It covers which input fault
 * is reported first, how a flow is read back from the digits its readout shows in m³/h or l/s, and
 * which texts count as a positive number. The fixture sets the locale before each test and resets
 * it to C afterwards, because the readout digits and the parsing follow the default locale's
 * separators.
 */
#include "app/main_window_calc.h"
#include "tests/flow_units.h"
#include "tests/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace inputs;
using hydraulics::FlowState;

namespace {

class InputRulesTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A state with no fault: 50 mm, 7.07 m³/h and viscosity 1. The cases override all three
    // fields.
    static FlowState Valid()
    {
        FlowState s;
        s.diameter = 50;
        s.flow = 7.07f;
        s.viscosity = 1;
        return s;
    }
};

} // namespace

TEST_F(InputRulesTest, FirstFaultInTheOrderDiameterFlowViscosity)
{
    struct Case {
        float diameter, flow, viscosity;
        hydraulics::FlowUnit unit;
        InputFault fault;
    };
    // Only the first bad field is reported, in the order diameter, flow, viscosity: 4.9 mm with
    // zero flow and viscosity reports Diameter. The cases place the diameter bound at 5 mm (4.9
    // fails) and let viscosity 0.1 pass while 0.09 fails.
    const Case cases[] = {
        {50, 7.07f, 1, M3h, InputFault::None},
        {4.9f, 0, 0, M3h, InputFault::Diameter},
        {5, 0, 0, M3h, InputFault::Flow},
        {5, 0.005f, 1, M3h, InputFault::Flow}, // the stored 0.005 lies just below the bound
        {5, 0.0051f, 1, M3h, InputFault::None},
        {5, 0.0051f, 0.09f, M3h, InputFault::Viscosity},
        {5, 0.1f, 0.1f, M3h, InputFault::None},
        {5, 0.00504f, 1, Ls, InputFault::None},   // 0,0014 l/s
        {5, 0.01836f, 1, Ls, InputFault::None},   // 0,0051 l/s
        {5, 0.005001f, 1, M3h, InputFault::Flow}, // above the bound, but shown as 0,005, which is below
        {5, -3, 1, M3h, InputFault::Flow},
        {-1, 7, 1, M3h, InputFault::Diameter},
    };
    for (const Case& c : cases) {
        FlowState s = Valid();
        s.diameter = c.diameter;
        s.flow = c.flow;
        s.viscosity = c.viscosity;
        // The unit matters because the flow is judged by its readout in that unit. A flow too
        // small in one unit's digits can still pass in the other.
        EXPECT_EQ(FirstFault(s, c.unit), c.fault)
            << c.diameter << " " << c.flow << " " << c.viscosity << UnitName(c.unit);
    }
}

TEST_F(InputRulesTest, FlowReadBackIsTheReadoutsDigits)
{
    // 7.0686 m³/h shows as 7,07 in m³/h. In l/s it shows as 1,96, which reads back times 3.6 as
    // 7.056.
    EXPECT_FLOAT_EQ(FlowReadBack(7.0686f, M3h), 7.07f);
    EXPECT_FLOAT_EQ(FlowReadBack(7.0686f, Ls), static_cast<float>(1.96 * 3.6));
    EXPECT_FLOAT_EQ(FlowReadBack(123.456f, M3h), 123.5f);                        // one decimal from 10 on
    EXPECT_FLOAT_EQ(FlowReadBack(0.0051f, M3h), 0.0051f);                        // not 0,01
    EXPECT_FLOAT_EQ(FlowReadBack(0.01f, Ls), static_cast<float>(0.00278 * 3.6)); // not 0,00
    // A flow too small to show any digit reads back as 0, and so does NaN or infinity.
    EXPECT_EQ(FlowReadBack(0.000004f, M3h), 0.0f);
    EXPECT_EQ(FlowReadBack(std::numeric_limits<float>::quiet_NaN(), M3h), 0.0f);
    EXPECT_EQ(FlowReadBack(std::numeric_limits<float>::infinity(), Ls), 0.0f);
    // FLT_MAX in l/s still reads back finite and counts as readable.
    EXPECT_TRUE(std::isfinite(FlowReadBack(FLT_MAX, Ls)));
    EXPECT_TRUE(FlowIsReadable(FLT_MAX, Ls));
    EXPECT_TRUE(FlowIsReadable(0.01f, Ls)); // 0,00278 l/s
    EXPECT_TRUE(FlowIsReadable(0.01f, M3h));
    EXPECT_FALSE(FlowIsReadable(0.005001f, M3h)); // 0,005 lies below the bound
    EXPECT_FALSE(FlowIsReadable(0.004f, M3h));
}

TEST_F(InputRulesTest, FlowReadBackUsesTheLocalesSeparator)
{
    // Switching to English inside the test is undone by TearDown like the German default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FLOAT_EQ(FlowReadBack(7.0686f, M3h), 7.07f);
    EXPECT_TRUE(FlowIsReadable(0.0051f, M3h));
}

TEST_F(InputRulesTest, PositiveNumberTakesOnlyFiniteNumbersAboveZero)
{
    // Spaces around a number are accepted. Zero, minus zero, dashes, negative values, 1e39 beyond
    // the float range, and 1e-50, which becomes zero as a float, are all rejected.
    EXPECT_FLOAT_EQ(*PositiveNumber(QStringLiteral("2,16")), 2.16f);
    EXPECT_FLOAT_EQ(*PositiveNumber(QStringLiteral("9,8 ")), 9.8f);
    EXPECT_FLOAT_EQ(*PositiveNumber(QStringLiteral("  7,07")), 7.07f);
    for (const char* text : {"0", "0 ", "---", "", "-5", "-0", "abc", "1e39", "1,2,3", "NaN", "inf", "1e-50"})
        EXPECT_FALSE(PositiveNumber(QString::fromLatin1(text))) << text;
}
