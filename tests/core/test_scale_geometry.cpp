/*
 * Checks the geometry and readout texts of a logarithmic scale box: pixel rounding and clamping,
 * the mapping between velocity and pixel column, the row scales for velocity, flow and head loss,
 * where their ticks land, and how numbers are written under a German or US default locale. A row
 * scale carries a multiplier s and an offset o, and a tick of value n lands at RoundPixel((log10 n
 * − shift)·s − o). Most tests therefore build a state, derive a row and compare tick columns. The
 * readout tests share a fixture that sets the process-wide default locale before each test and
 * restores the C locale after it.
 */
#include "scale/geometry.h"
#include "tests/flow_units.h"
#include "tests/qt_printers.h"
#include "tests/start_state.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using scale::PixelLimit;

namespace {

// W is the width argument handed to every scale function; with 250, each decade of velocity takes
// 250 pixels, so 0.1, 1 and 10 land at 10, 260 and 510.
constexpr int W = 250;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The ticks of the flow row (1 … 900 of the unit shown) that fall inside the 520-pixel box.
std::map<int, int> FlowTicksInBox(const scale::RowScale& row)
{
    // Only the ticks 1 … 9, 10 … 90 and 100 … 900 are walked, with shift 0. A tick counts when it
    // has a column and that column lies in 0 … 519.
    std::map<int, int> inside;
    for (int decade = 1; decade <= 100; decade *= 10)
        for (int i = 1; i <= 9; ++i)
            if (const auto x = scale::TickX(row, i * decade, 0); x && *x >= 0 && *x < 520)
                inside[i * decade] = *x;
    return inside;
}

} // namespace

// Halves go to the even neighbour, so 0.5 → 0, 1.5 → 2 and 2.5 → 2. Magnitudes past PixelLimit,
// the infinities included, clamp to ±PixelLimit, and only NaN yields no pixel.
TEST(RoundPixel, RoundsHalvesToEvenAndClamps)
{
    const struct {
        long double in;
        int out;
    } cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {2.4999L, 2},
        {47.68L, 48},
        {1e30L, PixelLimit},
        {-1e30L, -PixelLimit},
        {Inf, PixelLimit},
        {-Inf, -PixelLimit},
        {PixelLimit + 0.4L, PixelLimit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale::RoundPixel(c.in), c.out) << static_cast<double>(c.in);
    EXPECT_FALSE(scale::RoundPixel(NaN).has_value());
}

TEST(XFromVelocity, PutsTheDecadesOnTheScale)
{
    // The columns are 250·log10(v) + 260, rounded. For example, v = 2 gives 75.26 + 260 = 335.26,
    // hence 335, and 0.09 gives −261.4 + 260, hence −1. The float inputs 0.1f and 10.0f sit
    // slightly off their decimals but must still hit 10 and 510.
    const struct {
        double v;
        int x;
    } cases[] = {
        {0.1, 10}, {0.1f, 10}, {1, 260}, {10, 510}, {10.0f, 510}, {0.09, -1}, {2, 335}, {100, 760},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale::XFromVelocity(c.v, W), c.x) << c.v;
}

TEST(XFromVelocity, VelocityWithoutLogarithmLiesFarLeftWithoutOverflow)
{
    // Zero, negatives, NaN and −∞ have no logarithm and all go to −PixelLimit.
    for (double v : {0.0, -0.0, -1.0, NaN, -Inf})
        EXPECT_EQ(scale::XFromVelocity(v, W), -PixelLimit) << v;
    // +∞ lands at PixelLimit + 10. The extreme finite doubles keep their real column:
    // 250·(−323.306) + 260 ≈ −80566.55 rounds to −80567.
    EXPECT_EQ(scale::XFromVelocity(Inf, W), PixelLimit + 10);
    EXPECT_EQ(scale::XFromVelocity(std::numeric_limits<double>::denorm_min(), W), -80567);
    EXPECT_EQ(scale::XFromVelocity(std::numeric_limits<double>::max(), W), 77324);
}

TEST(VelocityFromX, IsTheInverseOnWholePixelsAfterStoringAsFloat)
{
    EXPECT_DOUBLE_EQ(scale::VelocityFromX(10, W), 0.1);
    EXPECT_DOUBLE_EQ(scale::VelocityFromX(260, W), 1);
    EXPECT_NEAR(scale::VelocityFromX(510, W), 10, 1e-13);
    // One pixel multiplies the velocity by 10^(1/250) ≈ 1.0093.
    EXPECT_NEAR(scale::VelocityFromX(261, W) / scale::VelocityFromX(260, W), 1.0093, 1e-4);
    // This is a round trip through float for every column from −400 to 900: rounding the velocity
    // to float must not move the column by even one pixel.
    for (int x = -400; x <= 900; ++x)
        ASSERT_EQ(scale::XFromVelocity(static_cast<float>(scale::VelocityFromX(x, W)), W), x) << x;
}

TEST(VelocityRow, TicksLieWhereTheVelocityIs)
{
    const scale::RowScale row = scale::VelocityRowScale(W);
    // n is the label value times 100.
    const std::map<int, int> expected = {{9, -1}, {10, 10}, {20, 85}, {100, 260}, {1000, 510}};
    for (const auto& [n, x] : expected)
        EXPECT_EQ(scale::TickX(row, n, 1), x) << n;
}

TEST(FlowRow, FiftyMillimetresInBothUnits)
{
    const struct {
        hydraulics::FlowUnit unit;
        int n;
        int x;
    } cases[] = {
        {M3h, 1, 48}, {M3h, 10, 298}, {M3h, 70, 509}, {M3h, 80, 523},
        {Ls, 1, 187}, {Ls, 10, 437},  {Ls, 20, 512},  {Ls, 30, 556},
    };
    for (const auto& c : cases) {
        const auto row = scale::FlowRowScale(StartState(), c.unit, W);
        ASSERT_TRUE(row.has_value());
        EXPECT_FLOAT_EQ(row->s, 250); // flow is proportional to velocity
        // With shift 0 in m³/h, n = 1 lands at 48, and n = 10 lands one decade (250 pixels)
        // further, at 298.
        EXPECT_EQ(scale::TickX(*row, c.n, 0), c.x) << c.n << UnitName(c.unit);
    }
}

TEST(FlowRow, TicksInsideTheBoxDependOnDiameterAndUnit)
{
    const struct {
        float diameter;
        hydraulics::FlowUnit unit;
        std::map<int, int> inside;
    } cases[] = {
        {5, M3h, {}},
        {5, Ls, {}},
        {20, Ls, {{1, 386}, {2, 461}, {3, 505}}},
        {1000, M3h, {{300, 16}, {400, 48}, {500, 72}, {600, 92}, {700, 108}, {800, 123}, {900, 136}}},
    };
    for (const auto& c : cases) {
        const auto row = scale::FlowRowScale(StartState(c.diameter), c.unit, W);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(FlowTicksInBox(*row), c.inside) << c.diameter << UnitName(c.unit);
    }
}

TEST(FlowRow, LitresPerSecondShiftTheTicksByTheLogOfThreePointSix)
{
    const auto m3h = scale::FlowRowScale(StartState(), M3h, W);
    const auto ls = scale::FlowRowScale(StartState(), Ls, W);
    ASSERT_TRUE(m3h && ls);
    // A flow in l/s is the m³/h value divided by 3.6, so the same label sits 250·log10(3.6) ≈
    // 139.07 pixels further right. After rounding, the whole ticks differ by exactly 139.
    EXPECT_NEAR(m3h->o - ls->o, 250 * std::log10(3.6), 1e-3);
    for (int n : {1, 10})
        EXPECT_EQ(*scale::TickX(*ls, n, 0) - *scale::TickX(*m3h, n, 0), 139) << n;
}

TEST(HeadLossRow, StartStateStretchesBetweenTheLossesAtTheAnchors)
{
    const auto row = scale::HeadLossRowScale(StartState(), W);
    ASSERT_TRUE(row.has_value());
    // In the start state a decade of head loss spans only about 138.89 pixels, so 0.1 m at 52 and
    // 1 m at 191 lie 139 apart.
    EXPECT_NEAR(row->s, 138.89, 0.01);
    // n is the label value times 10: 0.1, 1, 10, 100, 200 m.
    const std::map<int, int> expected = {{1, 52}, {10, 191}, {100, 329}, {1000, 468}, {2000, 510}};
    for (const auto& [n, x] : expected)
        EXPECT_EQ(scale::TickX(*row, n, 1), x) << n;
}

TEST(HeadLossRow, LocalLossesAloneGrowWithTheSquareOfTheVelocity)
{
    hydraulics::FlowState s = StartState();
    s.pipeLength = 0;
    s.zetaSum = 5;
    const auto row = scale::HeadLossRowScale(s, W);
    ASSERT_TRUE(row.has_value());
    // With no length, only the loss coefficients act. A loss that grows with v² gains two decades
    // per decade of velocity, which halves the pixels per decade: 250 / 2 = 125.
    EXPECT_FLOAT_EQ(row->s, 125);
}

TEST(RowAnchors, UndefinedAnchorsLeaveTheRowOut)
{
    const struct {
        const char* what;
        float diameter, viscosity, length, zeta;
        bool flowRow, headLossRow;
    } cases[] = {
        {"start", 50, 1, 100, 0, true, true},
        {"zero diameter", 0, 1, 100, 0, false, false},
        {"negative diameter", -50, 1, 100, 0, true, false},
        {"zero viscosity", 50, 0, 100, 0, true, false},
        {"no length, no loss coefficients", 50, 1, 0, 0, true, false},
        {"huge diameter", 3e38f, 1, 100, 0, true, true},
    };
    // A zero diameter drops both rows, while a negative one keeps the flow row. The head-loss row
    // also needs a nonzero viscosity and some length or loss coefficient, and a diameter of 3e38
    // keeps both rows.
    for (const auto& c : cases) {
        hydraulics::FlowState s = StartState(c.diameter);
        s.viscosity = c.viscosity;
        s.pipeLength = c.length;
        s.zetaSum = c.zeta;
        for (hydraulics::FlowUnit unit : BothFlowUnits)
            EXPECT_EQ(scale::FlowRowScale(s, unit, W).has_value(), c.flowRow) << c.what;
        EXPECT_EQ(scale::HeadLossRowScale(s, W).has_value(), c.headLossRow) << c.what;
    }
}

TEST(RowTicks, HugeDiameterKeepsEveryTickWithinThePixelLimit)
{
    // Even with a diameter of 3e38, each tick must still get a column, and that column must stay
    // within ±PixelLimit.
    const auto row = scale::FlowRowScale(StartState(3e38f), M3h, W);
    ASSERT_TRUE(row.has_value());
    for (int n : {1, 9, 900}) {
        const auto x = scale::TickX(*row, n, 0);
        ASSERT_TRUE(x.has_value());
        EXPECT_GE(*x, -PixelLimit);
        EXPECT_LE(*x, PixelLimit);
    }
}

TEST(RowTicks, TickLogarithmsAreLog10ToTheLastBit)
{
    for (int n = -20; n <= 100000; ++n) {
        const long double log = scale::TickLog10(n);
        const long double plain = scale::Log10(n);
        // NaN never equals itself, so values with no logarithm are matched with isnan. The signbit
        // check separates +0 from −0, which == treats alike.
        if (std::isnan(plain))
            ASSERT_TRUE(std::isnan(log)) << n;
        else // == on two numbers is bit for bit, but for the sign of 0
            ASSERT_TRUE(log == plain && std::signbit(log) == std::signbit(plain)) << n;
    }
}

TEST(RowTicks, EveryTickLiesWhereTheLogarithmOfItsValuePutsIt)
{
    // The rows of the scale box in several states, and rows no state reaches: steep and shallow, reversed,
    // far off, and at the limits of a 32-bit number.
    const auto flowRow = [](float diameter, hydraulics::FlowUnit unit) {
        return *scale::FlowRowScale(StartState(diameter), unit, W);
    };
    hydraulics::FlowState localLosses = StartState(80);
    localLosses.pipeLength = 0;
    localLosses.zetaSum = 5;
    // The last seven rows come from no state: tiny, reversed and float-maximum multipliers and
    // offsets, whose product with a logarithm can exceed float.
    const scale::RowScale rows[] = {
        scale::VelocityRowScale(W),
        scale::VelocityRowScale(1),
        flowRow(50, M3h),
        flowRow(50, Ls),
        flowRow(5, Ls),
        flowRow(1000, M3h),
        flowRow(3e38f, M3h),
        *scale::HeadLossRowScale(StartState(), W),
        *scale::HeadLossRowScale(StartState(20), W),
        *scale::HeadLossRowScale(localLosses, W),
        {138.888885f, -51.5f},
        {0.001f, 0.25f},
        {-250, 10},
        {1e-30f, -1e-30f},
        {3e38f, -3e38f},
        {std::numeric_limits<float>::max(), 0},
        {-std::numeric_limits<float>::max(), 7},
    };
    // Every whole number up to 10 000: the ticks the rows draw (1 … 9000) and all others, and numbers
    // without a logarithm.
    for (const scale::RowScale& row : rows) {
        for (int shift : {0, 1}) {
            for (int n = -20; n <= 10000; ++n) {
                // The reference is the plain formula in long double, rounded by RoundPixel. TickX
                // must return the same column, or none where RoundPixel gives none, for every n
                // and both shifts.
                const auto plain =
                    scale::RoundPixel((scale::Log10(n) - shift) * static_cast<long double>(row.s) - row.o);
                ASSERT_EQ(scale::TickX(row, n, shift), plain)
                    << "n " << n << ", shift " << shift << ", s " << row.s << ", o " << row.o;
            }
        }
    }
}

class ReadoutText : public ::testing::Test {
protected:
    // QLocale::setDefault changes the default for the whole process. Each test therefore starts in
    // German, with a decimal comma, and TearDown returns to the C locale for the tests that
    // follow.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ReadoutText, HeadLossSwitchesPatternAtOneHundred)
{
    const struct {
        double h;
        const char* text;
    } cases[] = {
        {3.1616, "3,2  "}, {0.04, "0,0  "},   {99.94, "99,9  "},   {99.96, "100,0  "},
        {100, "100   "},   {100.4, "100   "}, {1234.5, "1235   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale::HeadLossText(c.h), QString::fromUtf8(c.text)) << c.h;
}

// A negative loss coefficient or length can outweigh the friction: the readout shows no negative loss.
TEST_F(ReadoutText, HeadLossBelowZeroIsNoLoss)
{
    // Every negative loss shows the dashes, but −0.0 is not below zero and reads 0,0.
    for (double h : {-1.94, -0.01, -250.0, -1e30})
        EXPECT_EQ(scale::HeadLossText(h), QStringLiteral("---")) << h;
    EXPECT_EQ(scale::HeadLossText(-0.0), QStringLiteral("0,0  "));
}

TEST_F(ReadoutText, FlowShowsTwoDecimalsBelowTenOfItsUnitAndThreeSignificantDigitsBelowOne)
{
    const struct {
        double flowM3h;
        hydraulics::FlowUnit unit;
        const char* text;
    } cases[] = {
        {7.0686, M3h, "  7,07"}, {7.0686, Ls, "  1,96"},    {12.5, M3h, " 12,5"},
        {9.99, M3h, "  9,99"},   {45, Ls, " 12,5"},         {36, Ls, " 10,0"},
        {9.999, M3h, "  10,00"}, {1234.56, M3h, " 1234,6"}, {0.5, M3h, "  0,50"},
        {0.573, M3h, "  0,573"}, {0.9996, M3h, "  1,00"},   {0.05, Ls, "  0,0139"},
        {0.05, M3h, "  0,05"},   {0.0999, M3h, "  0,0999"}, {0.09996, M3h, "  0,10"},
        {0.01, Ls, "  0,00278"}, {0.0051, M3h, "  0,0051"}, {0.000004, M3h, "  0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale::FlowText(c.flowM3h, c.unit), QString::fromUtf8(c.text)) << c.flowM3h;
}

TEST_F(ReadoutText, VelocityAndTheUsersSeparator)
{
    EXPECT_EQ(scale::VelocityText(1), QStringLiteral("  1,00 "));
    EXPECT_EQ(scale::VelocityText(0.1415), QStringLiteral("  0,14 "));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(scale::VelocityText(1), QStringLiteral("  1.00 "));
    EXPECT_EQ(scale::HeadLossText(3.1616), QStringLiteral("3.2  "));
    EXPECT_EQ(scale::FlowText(7.0686, M3h), QStringLiteral("  7.07"));
}

TEST_F(ReadoutText, NoNumberShowsDashes)
{
    for (double bad : {NaN, Inf, -Inf}) {
        EXPECT_EQ(scale::HeadLossText(bad), QStringLiteral("---"));
        EXPECT_EQ(scale::VelocityText(bad), QStringLiteral("---"));
        for (hydraulics::FlowUnit unit : BothFlowUnits)
            EXPECT_EQ(scale::FlowText(bad, unit), QStringLiteral("---"));
    }
}

TEST_F(ReadoutText, FlowBoxTextsGoFromThePatternToShorterForms)
{
    // The candidates run from the readout pattern to a shorter form without leading blanks (7,07,
    // or the whole number 2827433). They then run on to exponent forms with three, two, one and no
    // decimals. A value with no number yields only the dashes.
    EXPECT_EQ(scale::FlowTexts(7.0686, M3h), (QStringList{QStringLiteral("  7,07"), QStringLiteral("7,07")}));
    EXPECT_EQ(scale::FlowTexts(0.005, Ls),
              (QStringList{QStringLiteral("  0,00139"), QStringLiteral("0,00139")}));
    EXPECT_EQ(scale::FlowTexts(2827433.4, M3h),
              (QStringList{QStringLiteral(" 2827433,4"), QStringLiteral("2827433"), QStringLiteral("2,827E6"),
                           QStringLiteral("2,83E6"), QStringLiteral("2,8E6"), QStringLiteral("3E6")}));
    // 3.6e30 m³/h is 1e30 l/s, so the first exponent form reads 1,000E30.
    EXPECT_EQ(scale::FlowTexts(3.6e30, Ls).at(2), QStringLiteral("1,000E30"));
    EXPECT_EQ(scale::FlowTexts(std::numeric_limits<double>::infinity(), M3h),
              QStringList{QStringLiteral("---")});
}

TEST(HasResults, OnlyAStateWhoseFlowGivesAVelocity)
{
    const float Max = std::numeric_limits<float>::max();
    // A zero diameter or viscosity, an infinite head loss, a zero stored velocity, or a flow whose
    // velocity vanishes or overflows in float each give no results. 0.01 in a diameter of 1e6,
    // about 3.5e-12, still counts.
    const struct {
        const char* what;
        float diameter, viscosity, flow, velocity;
        double headLoss;
        bool results;
    } cases[] = {
        {"start-up", 50, 1, 7.0686f, 1, 3.16, true},
        {"zero diameter", 0, 1, 7.0686f, 1, 3.16, false},
        {"zero viscosity", 50, 0, 7.0686f, 1, 3.16, false},
        {"velocity vanishes in 32 bits", 1e30f, 1, 7.0686f, 1, 3.16, false},
        {"velocity beyond 32 bits", 5, 1, Max, 1, 3.16, false},
        {"no head loss", 50, 1, 7.0686f, 1, Inf, false},
        {"no velocity stored", 50, 1, 7.0686f, 0, 3.16, false},
        {"tiny but held", 1e6f, 1, 0.01f, 3.5e-12f, 1e-20, true},
    };
    for (const auto& c : cases) {
        hydraulics::FlowState s = StartState(c.diameter);
        s.viscosity = c.viscosity;
        s.flow = c.flow;
        s.velocity = c.velocity;
        EXPECT_EQ(scale::HasResults(s, c.headLoss), c.results) << c.what;
    }
}

TEST(LabelInsideBox, LabelMustLieWhollyInsideTheBox)
{
    // A label is centred on x and spans x − w/2 … x + w/2, which must lie within 0 … 520. For
    // example, x = 9 with w = 18 spans 0 … 18 and fits, x = 8 would start at −1, and x = 510 with
    // w = 21 reaches 520.5.
    const struct {
        int x, width;
        bool inside;
    } cases[] = {
        {9, 18, true},    {8, 18, false},  {510, 20, true},          {511, 20, false},
        {510, 21, false}, {510, 19, true}, {511, 19, false},         {0, 0, true},
        {520, 0, true},   {521, 0, false}, {-PixelLimit, 10, false}, {PixelLimit, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale::LabelInsideBox(c.x, c.width, 520), c.inside) << c.x << " " << c.width;
}

TEST(ReadoutTexts, ReynoldsText)
{
    struct Case {
        double re;
        const char* comma;
        const char* german;
    };
    const Case cases[] = {
        {1500, " Re = 1,500E00", " Re = 1.500E00"},
        {2299, " Re = 2,299E00", " Re = 2.299E00"},
        {150, " Re = 1,500E-01", " Re = 1.500E-01"},
        {12345678, " Re = 1,235E04", " Re = 1.235E04"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(scale::ReynoldsText(c.re).toStdString(), c.comma);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(scale::ReynoldsText(c.re).toStdString(), c.german);
    }
}
