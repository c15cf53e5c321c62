#include "dialogs/orifice_dialog_calc.h"
#include "tests/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orifice;

namespace {

class OrificeCalc : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

struct SizingCase {
    float flow, diameter, headLoss;
    double zeta, zetaTolerance;
    double startBore, startTolerance;
    double bore, boreTolerance;
    const char* zetaText;
    const char* boreText;
};

} // namespace

TEST_F(OrificeCalc, MeanVelocityOfTenCubicMetresPerHourInFiftyMillimetres)
{
    EXPECT_NEAR(MeanVelocity(10, 50), 1.4147, 5e-5);
    EXPECT_NEAR(MeanVelocity(1, 50), 0.14147, 5e-6);
    // Twice the diameter, a quarter of the velocity.
    EXPECT_FLOAT_EQ(MeanVelocity(10, 100), MeanVelocity(10, 50) / 4);
}

TEST_F(OrificeCalc, SizesTheOrificeForValidInputs)
{
    const SizingCase cases[] = {
        {10, 50, 1, 9.803, 5e-4, 31.22, 5e-3, 30.69, 5e-3, "9,8 ", "30,7 "},
        // ζ close to 1 is still accepted.
        {10, 50, 0.107f, 1.049, 5e-4, 40.14, 5e-3, 43.46, 5e-3, "1,0 ", "43,5 "},
        // ζ far above 300: the start bore is D/10.
        {1, 50, 5, 4901.6, 0.05, 5, 0, 7.69, 5e-3, "4901,6 ", "7,7 "},
        // Just below 300 the logarithmic start bore is almost 0, just above it is D/10; the single
        // evaluation of the formula lands close either way.
        {10, 50, 30.6f, 299.98, 5e-3, 0.15, 5e-3, 15.51, 5e-3, "300,0 ", "15,5 "},
        {10, 50, 30.7f, 300.96, 5e-3, 5, 0, 15.46, 5e-3, "301,0 ", "15,5 "},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.flow << " m3/h, " << c.diameter << " mm, " << c.headLoss << " m");
        const OrificeResult r = SizeOrifice(c.flow, c.diameter, c.headLoss);
        ASSERT_EQ(r.outcome, Outcome::Valid);
        EXPECT_NEAR(r.zeta, c.zeta, c.zetaTolerance);
        EXPECT_NEAR(r.startBore, c.startBore, c.startTolerance);
        EXPECT_NEAR(r.bore, c.bore, c.boreTolerance);
        EXPECT_EQ(ReadoutText(r.zeta), QString::fromUtf8(c.zetaText));
        EXPECT_EQ(ReadoutText(r.bore), QString::fromUtf8(c.boreText));
    }
}

TEST_F(OrificeCalc, BoreIsOneEvaluationAtTheStartBoreNotAFixedPoint)
{
    // Put back into the formula, the bore of 10 m³/h, 50 mm, 1 m gives another bore: nothing iterates.
    const OrificeResult r = SizeOrifice(10, 50, 1);
    ASSERT_EQ(r.outcome, Outcome::Valid);
    EXPECT_EQ(ComputeOrificeBore(r.startBore, 50, 10, 1), r.bore);
    EXPECT_GT(std::fabs(ComputeOrificeBore(r.bore, 50, 10, 1) - r.bore), 0.05);
}

TEST_F(OrificeCalc, StartBoreSwitchesToATenthOfTheDiameterAtExactlyThreeHundred)
{
    EXPECT_EQ(StartBore(300, 50), 5.0);
    EXPECT_EQ(StartBore(4901.6f, 80), 8.0);
    const float below = std::nextafter(300.0f, 0.0f);
    EXPECT_GT(StartBore(below, 50), 0.0);
    EXPECT_LT(StartBore(below, 50), 0.01);
    // Near ζ = 1 the start bore approaches √0.65·D.
    EXPECT_NEAR(StartBore(std::nextafter(1.0f, 2.0f), 100), std::sqrt(0.65) * 100, 1e-3);
}

TEST_F(OrificeCalc, NonPositiveInputsClearWithoutMessage)
{
    const float inputs[][3] = {{0, 50, 1}, {10, 0, 1}, {10, 50, 0}, {-1, 50, 1}, {10, -50, 1}, {10, 50, -1}};
    for (const auto& in : inputs) {
        const OrificeResult r = SizeOrifice(in[0], in[1], in[2]);
        EXPECT_EQ(r.outcome, Outcome::Cleared) << in[0] << " " << in[1] << " " << in[2];
    }
}

TEST_F(OrificeCalc, ZetaOfOneOrLessIsRejected)
{
    const OrificeResult justBelow = SizeOrifice(10, 50, 0.102f);
    EXPECT_EQ(justBelow.outcome, Outcome::Rejected);
    EXPECT_NEAR(justBelow.zeta, 0.9999, 5e-5);

    // A head loss whose coefficient is stored as exactly 1 is rejected, the next float above is not.
    const float v = MeanVelocity(10, 50);
    float headLoss = static_cast<float>(double(v) * v / (2 * 9.81));
    for (int i = 0; i < 8 && LossCoefficient(headLoss, v) < 1; ++i)
        headLoss = std::nextafter(headLoss, 1.0f);
    for (int i = 0; i < 8 && LossCoefficient(headLoss, v) > 1; ++i)
        headLoss = std::nextafter(headLoss, 0.0f);
    ASSERT_EQ(LossCoefficient(headLoss, v), 1.0f);
    EXPECT_EQ(SizeOrifice(10, 50, headLoss).outcome, Outcome::Rejected);
    float above = headLoss;
    while (LossCoefficient(above, v) <= 1)
        above = std::nextafter(above, 1.0f);
    EXPECT_EQ(SizeOrifice(10, 50, above).outcome, Outcome::Valid);
}

TEST_F(OrificeCalc, CoefficientBeyondTheFloatRangeIsRejected)
{
    // A tiny flow in a wide pipe: the velocity underflows or its square makes ζ overflow.
    for (float flow : {1e-30f, 1e-40f}) {
        const OrificeResult r = SizeOrifice(flow, 1e6f, 1);
        EXPECT_EQ(r.outcome, Outcome::Rejected) << flow;
        EXPECT_TRUE(std::isinf(r.zeta)) << flow;
    }
    EXPECT_TRUE(std::isinf(LossCoefficient(1, 0)));
    // A huge flow in a tiny pipe: the velocity overflows and ζ becomes 0.
    EXPECT_EQ(SizeOrifice(3e38f, 1e-30f, 1).outcome, Outcome::Rejected);
}

TEST_F(OrificeCalc, ReadoutIsFixedPointWithOneDecimalAndABlank)
{
    EXPECT_EQ(ReadoutText(2.25f), QStringLiteral("2,3 ")); // halves away from zero
    EXPECT_EQ(ReadoutText(0.04f), QStringLiteral("0,0 "));
    // Ten million and more stay in plain digits.
    EXPECT_EQ(ReadoutText(12345678.0f), QStringLiteral("12345678,0 "));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ReadoutText(9.803f), QStringLiteral("9.8 "));
}
