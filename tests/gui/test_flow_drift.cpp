// The flow the user entered stays the flow: switching the unit, leaving boxes and switching the language
// change it by no more than the rounding of the three significant digits the flow box shows, and a small
// flow stays readable in both units. Keys are real key presses (F7 the unit toggle, Tab, Enter).
#include "tests/case_name.h"
#include "tests/flow_units.h"
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <ostream>

namespace {

// Half a unit of the third significant digit of `value`: the rounding of three significant digits.
double ThreeDigitRounding(double value)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(value)) - 2);
}

} // namespace

class FlowDriftTest : public WindowTest {
protected:
    void pressKey(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    // Types `text` into the flow box, reached by Enter from the diameter box, and leaves it with Tab.
    void typeFlow(const QString& text)
    {
        clickInto(diameterEdit);
        pressEnter();
        QTest::keyClicks(flowEdit, text);
        pressTab();
    }
    // Leaves the diameter box, as the user does who only looks at it.
    void leaveDiameterBox()
    {
        clickInto(diameterEdit);
        pressTab();
    }
    float flow() const { return mainWindow->flowState().flow; }
};

namespace {

// A flow as the user types it, and the unit it is typed in.
struct TypedFlow {
    const char* typed;
    hydraulics::FlowUnit unit;
};

void PrintTo(const TypedFlow& c, std::ostream* out)
{
    *out << c.typed << UnitName(c.unit);
}

const TypedFlow TypedFlows[] = {{"0,05", M3h},  {"0,05", Ls}, {"0,01", M3h},   {"3,62", M3h},
                                {"0,573", Ls},  {"2,79", Ls}, {"0,0051", M3h}, {"0,0014", Ls},
                                {"123,4", M3h}, {"12,34", Ls}};

} // namespace

// 0,05 m³/h, F7, leave the diameter box, F7: the sequence and its l/s twin; then more rounds of
// the same and a language switch, which must not walk the flow further away.
class TypedFlowTest : public FlowDriftTest, public ::testing::WithParamInterface<TypedFlow> {};

TEST_P(TypedFlowTest, UnitTogglesAndExitsKeepTheFlowEntered)
{
    const TypedFlow& c = GetParam();
    if (c.unit == Ls)
        pressKey(Qt::Key_F7);
    typeFlow(QString::fromLatin1(c.typed));
    ASSERT_TRUE(messages.empty());
    const double typedM3h =
        QString::fromLatin1(c.typed).replace(u',', u'.').toDouble() * (c.unit == Ls ? 3.6 : 1.0);
    // What the box's roundings may take away: three significant digits in one unit and in the other.
    const double tolerance =
        ThreeDigitRounding(typedM3h) + 3.6 * ThreeDigitRounding(typedM3h / 3.6) + 1e-6 * typedM3h;
    for (int round = 0; round < 3; ++round) {
        pressKey(Qt::Key_F7);
        leaveDiameterBox();
        pressKey(Qt::Key_F7);
        leaveDiameterBox();
        EXPECT_NEAR(flow(), typedM3h, tolerance) << "round " << round;
    }
    EXPECT_TRUE(messages.empty());
    i18n::ApplyLanguage(2);
    leaveDiameterBox();
    i18n::ApplyLanguage(1);
    leaveDiameterBox();
    EXPECT_NEAR(flow(), typedM3h, tolerance);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedFlowTest, ::testing::ValuesIn(TypedFlows), PrintedCaseName());

TEST_F(FlowDriftTest, FiveHundredthsOfACubicMetreSurviveTheToggleAndBack)
{
    typeFlow(QStringLiteral("0,05"));
    pressKey(Qt::Key_F7);
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  0,0139"));
    leaveDiameterBox();
    pressKey(Qt::Key_F7);
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  0,05"));
    EXPECT_NEAR(flow(), 0.05, ThreeDigitRounding(0.05 / 3.6) * 3.6);
    EXPECT_TRUE(messages.empty());
}

namespace {

// A small flow typed in `unit`, and how the flow box then shows it in m³/h and in l/s.
struct SmallFlow {
    const char* typed;
    hydraulics::FlowUnit unit;
    const char* inM3h;
    const char* inLitres;
};

void PrintTo(const SmallFlow& c, std::ostream* out)
{
    *out << c.typed << UnitName(c.unit);
}

const SmallFlow SmallFlows[] = {
    {"0,01", M3h, "0,01", "0,00278"},
    {"0,0051", M3h, "0,00511", "0,00142"}, // 0,00142 l/s read back: 0,005112 m³/h
    {"0,0014", Ls, "0,00504", "0,0014"},
    {"0,4", Ls, "1,44", "0,40"},
};

} // namespace

// A small flow stays readable in both units: the box never shows it as 0,00, and the next exit of any
// box takes it without a message.
class SmallFlowTest : public FlowDriftTest, public ::testing::WithParamInterface<SmallFlow> {};

TEST_P(SmallFlowTest, ASmallFlowStaysReadableInBothUnits)
{
    const SmallFlow& c = GetParam();
    const bool litres = c.unit == Ls;
    if (litres)
        pressKey(Qt::Key_F7);
    typeFlow(QString::fromLatin1(c.typed));
    pressKey(Qt::Key_F7);
    EXPECT_EQ(flowEdit->text().trimmed(), QString::fromLatin1(litres ? c.inM3h : c.inLitres));
    leaveDiameterBox();
    pressKey(Qt::Key_F7);
    EXPECT_EQ(flowEdit->text().trimmed(), QString::fromLatin1(litres ? c.inLitres : c.inM3h));
    leaveDiameterBox();
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(velocityReadout->text().trimmed(), QStringLiteral("---"));
}

INSTANTIATE_TEST_SUITE_P(Typed, SmallFlowTest, ::testing::ValuesIn(SmallFlows), PrintedCaseName());
