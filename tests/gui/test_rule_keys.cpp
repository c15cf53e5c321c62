// The slide rule by keys: F9 gives it the focus, the arrow keys, Page Up/Down, Home and End move the
// hairline exactly as a drag to that column does; Tab, Shift+Tab and the boxes' keys and clicks leave it;
// it shows a focus mark while it has the focus; a screen reader hears it as a slider whose value is the
// velocity and whose name is what the readouts show, and is told of every step.
#include "tests/gui/accessibility_events.h"
#include "tests/gui/rule_probes.h"
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"
#include "platform/colours.h"
#include "platform/glyph_button.h"
#include "scale/geometry.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>

#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace probes;

namespace {

const QColor Yellow(255, 255, 0);
const QColor Navy(0, 0, 128); // the thumb's grip mark

// Everything a drag or a key leaves on the window.
struct Shown {
    hydraulics::FlowState state;
    int hairlineX = 0;
    std::set<int> redColumns;
    QString flow, velocity, headLoss;
    bool wholeFlowDown = false;

    bool operator==(const Shown& o) const
    {
        const hydraulics::FlowState& a = state;
        const hydraulics::FlowState& b = o.state;
        return a.velocity == b.velocity && a.flow == b.flow && a.fullFlow == b.fullFlow &&
               a.diameter == b.diameter && hairlineX == o.hairlineX && redColumns == o.redColumns &&
               flow == o.flow && velocity == o.velocity && headLoss == o.headLoss &&
               wholeFlowDown == o.wholeFlowDown;
    }
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << "x " << s.hairlineX << ", v " << s.state.velocity << ", Q " << s.state.flow << ", full "
              << s.state.fullFlow << ", EQ '" << s.flow.toStdString() << "', Lbv '"
              << s.velocity.toStdString() << "', LbDh '" << s.headLoss.toStdString() << "', A down "
              << s.wholeFlowDown;
}

} // namespace

class RuleKeysTest : public WindowTest {
protected:
    Shown shown() const
    {
        return {mainWindow->flowState(),
                mainWindow->hairlineX(),
                RedColumns(slideRule->scalePicture()),
                flowEdit->text(),
                velocityReadout->text(),
                headLossReadout->text(),
                partialFlowButton("A")->isChecked()};
    }

    QAccessibleInterface* rule() const { return QAccessible::queryAccessibleInterface(slideRule); }
};

// Each key from a hairline between pixels (a typed flow of 12 m³/h stands at x = 317), and at and beyond
// the ends of the span, against a drag to the column the key names, from the same state.
TEST_F(RuleKeysTest, EachKeyDoesWhatADragToItsColumnDoes)
{
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("12"));
    pressTab();
    toolBar->setFocus(Qt::OtherFocusReason); // no input exit at F9
    const hydraulics::FlowState typed = mainWindow->flowState();
    ASSERT_EQ(mainWindow->hairlineX(), 317);
    auto velocityAt = [&typed](int x) {
        hydraulics::FlowState state = typed;
        state.velocity = static_cast<float>(scale::VelocityFromX(x, 250));
        return state;
    };
    const struct {
        const char* key;
        hydraulics::FlowState from;
        int x;
    } cases[] = {
        {"Right", typed, 318},
        {"Left", typed, 316},
        {"Up", typed, 318},
        {"Down", typed, 316},
        {"PgUp", typed, 327},
        {"PgDown", typed, 307},
        {"Home", typed, 10},
        {"End", typed, 510},
        {"Right", velocityAt(510), 510},
        {"Left", velocityAt(10), 10},
        {"PgDown", velocityAt(15), 10},
        {"PgUp", velocityAt(505), 510},
        {"Left", velocityAt(600), 510}, // a velocity beyond the span steps from its nearest end
        {"Right", velocityAt(-40), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from.velocity));
        mainWindow->showFlowState(c.from, M3h);
        partialFlowButton("B")->setDownSilently();
        press("F9");
        ASSERT_EQ(focused(), slideRule);
        press(c.key);
        const Shown byKey = shown();
        EXPECT_EQ(focused(), slideRule) << "a key keeps the focus on the rule";

        mainWindow->showFlowState(c.from, M3h);
        partialFlowButton("B")->setDownSilently();
        pressStrip(300);
        moveOnStrip(c.x);
        releaseStrip();
        EXPECT_EQ(byKey, shown());
        EXPECT_EQ(byKey.hairlineX, c.x);
        EXPECT_TRUE(byKey.wholeFlowDown);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RuleKeysTest, KeysGiveTheFlowThePartialFlowsTakeAsTheirWhole)
{
    press("F2");
    press("F9");
    press("End");
    const float flow = mainWindow->flowState().flow;
    EXPECT_EQ(mainWindow->flowState().fullFlow, flow);
    press("Alt+3"); // a half: the bar's key acts with the focus on the rule
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, flow / 2);
    EXPECT_EQ(focused(), slideRule);
    press("Home");
    EXPECT_TRUE(partialFlowButton("A")->isChecked());
    EXPECT_EQ(mainWindow->hairlineX(), 10);
}

// A state the formulas cannot follow (left by a rejected zero diameter) stays still under the keys, as under
// a drag.
TEST_F(RuleKeysTest, KeysLeaveAStateWithoutResultsAsItIs)
{
    hydraulics::FlowState state = mainWindow->flowState();
    state.diameter = 0;
    toolBar->setFocus(Qt::OtherFocusReason); // no input exit reads the diameter box again at F9
    mainWindow->showFlowState(state, M3h);
    const Shown before = shown();
    press("F9");
    for (const char* key : {"Right", "PgUp", "Home", "End"})
        press(key);
    Shown after = shown();
    after.wholeFlowDown = before.wholeFlowDown;
    EXPECT_EQ(after, before);
}

TEST_F(RuleKeysTest, F9ReachesTheRuleAndTabAndTheBoxesLeaveIt)
{
    // The exit of the box left runs first: the typed flow is taken and the box's mark turns white.
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("12"));
    press("F9");
    EXPECT_EQ(focused(), slideRule);
    EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 12.0f);
    EXPECT_EQ(platform::Color(flowEdit), White);

    const struct {
        const char* key;
        QWidget* reached;
    } exits[] = {{"Tab", diameterEdit}, {"Shift+Tab", roughnessSpin}, {"F8", viscosityEdit}};
    for (const auto& e : exits) {
        SCOPED_TRACE(e.key);
        press("F9");
        press(e.key);
        EXPECT_EQ(focused(), e.reached);
    }
    press("F9");
    clickInto(flowEdit);
    EXPECT_EQ(focused(), flowEdit);
    EXPECT_EQ(platform::Color(flowEdit), Yellow);

    // With the loss-coefficient panel open its boxes are the last tab stops.
    press("F3");
    press("F9");
    press("Shift+Tab");
    EXPECT_EQ(focused(), lengthEdit);

    // Tab alone never reaches the rule.
    for (int i = 0; i < 8; ++i) {
        pressTab();
        EXPECT_NE(focused(), slideRule);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RuleKeysTest, ARejectedExitKeepsTheFocusInTheBoxAtFault)
{
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("3"));
    press("F9");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), diameterEdit);
    const int x = mainWindow->hairlineX();
    press("Right"); // in the box: no step of the rule
    EXPECT_EQ(mainWindow->hairlineX(), x);
}

TEST_F(RuleKeysTest, TheStripIsYellowOnlyWhileTheRuleHasTheFocus)
{
    auto shownStrip = [this] { return thumbStrip->grab().toImage(); };
    const QImage unfocused = shownStrip();
    EXPECT_EQ(unfocused, slideRule->stripPicture());
    const QImage scales = slideRule->scalePicture().copy();

    press("F9");
    const Picture focusedStrip(shownStrip());
    const int x = mainWindow->hairlineX();
    for (int column : {0, x - 9, x + 8, x + 9, 519})
        EXPECT_EQ(focusedStrip.pixel(column, 2), Yellow) << column;
    EXPECT_EQ(focusedStrip.pixel(x, 12), Navy);
    EXPECT_EQ(focusedStrip.pixel(x, 4), Grey); // a groove of the grip
    for (const QPoint ground : {QPoint(x - 8, 2), QPoint(x + 7, 2), QPoint(x - 3, 12), QPoint(x + 3, 12)})
        EXPECT_EQ(focusedStrip.pixel(ground.x(), ground.y()), Yellow)
            << "the thumb's ground at " << ground.x() << "," << ground.y();
    EXPECT_EQ(slideRule->scalePicture(), scales) << "the scales show no mark";

    press("Right");
    EXPECT_EQ(Picture(shownStrip()).pixel(x + 1, 12), Navy);
    press("Tab");
    EXPECT_EQ(shownStrip(), slideRule->stripPicture());
}

TEST_F(RuleKeysTest, TheHintNamesTheKeysInTheLanguageInForce)
{
    EXPECT_EQ(slideRule->toolTip(),
              QStringLiteral("Läuferstrich verschieben: Pfeiltasten, Bild auf/ab, Pos1/Ende (F9)"));
    i18n::ApplyLanguage(2);
    EXPECT_EQ(slideRule->toolTip(),
              QStringLiteral("Move the hairline: arrow keys, Page Up/Down, Home/End (F9)"));
}

TEST_F(RuleKeysTest, AScreenReaderHearsASliderWhoseValueIsTheVelocity)
{
    QAccessibleInterface* accessible = rule();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->childCount(), 0) << "strip and scales are one slider";
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_FALSE(accessible->state().focused);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("F9"));
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_FLOAT_EQ(value->minimumValue().toFloat(), 0.1f);
    EXPECT_FLOAT_EQ(value->maximumValue().toFloat(), 10.0f);

    const struct {
        int language;
        const char* name;
        const char* value;
    } languages[] = {
        {1, "Geschwindigk. 1,00 m/s, Förderstrom 7,07 m³/h, Druckverlust 3,2 m pro 100 m", "1,00 m/s"},
        {2, "Velocity 1,00 m/s, Capacity 7,07 m3/h, Pressure Loss 3,2 m per 100 m", "1,00 m/s"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        AccessibilityEvents events;
        i18n::ApplyLanguage(l.language);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), l.name);
        EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), l.value);
        // German is in force already; English is told as a new name.
        EXPECT_EQ(events.count(slideRule, QAccessible::NameChanged), l.language == 1 ? 0 : 1);
    }
    EXPECT_EQ(value->currentValue().toFloat(), mainWindow->flowState().velocity);

    press("F9");
    EXPECT_TRUE(accessible->state().focused);
    press("End");
    EXPECT_EQ(value->currentValue().toFloat(), 10.0f);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
              "Velocity 10,00 m/s, Capacity 70,7 m3/h, Pressure Loss 199 m per 100 m");
}

// Assistive technology may set the value itself: the hairline goes to the column of that velocity, as by a
// drag.
TEST_F(RuleKeysTest, SettingTheValueMovesTheHairlineToItsColumn)
{
    QAccessibleValueInterface* value = rule()->valueInterface();
    value->setCurrentValue(2.0);
    EXPECT_EQ(mainWindow->hairlineX(), scale::XFromVelocity(2.0, 250));
    EXPECT_EQ(mainWindow->flowState().velocity,
              static_cast<float>(scale::VelocityFromX(scale::XFromVelocity(2.0, 250), 250)));
    value->setCurrentValue(50.0);
    EXPECT_EQ(mainWindow->hairlineX(), 510);
}

TEST_F(RuleKeysTest, EveryStepIsAnnouncedAsANewValueAndName)
{
    AccessibilityEvents events;
    press("F9");
    EXPECT_EQ(events.count(slideRule, QAccessible::Focus), 1);
    events.clear();
    press("Right");
    const std::vector<QVariant> values = events.values(slideRule);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].toFloat(), mainWindow->flowState().velocity);
    EXPECT_EQ(events.count(slideRule, QAccessible::NameChanged), 1);
    const std::string reading = "Geschwindigk. 1,01 m/s, Förderstrom 7,13 m³/h, Druckverlust 3,2 m pro 100 m";
    EXPECT_EQ(rule()->text(QAccessible::Name).toStdString(), reading);
    // The whole reading is also said as the window's notification, which a screen reader speaks at once.
    EXPECT_EQ(events.notifications(), std::vector<QString>{QString::fromStdString(reading)});

    events.clear();
    press("End");
    press("End"); // already there: nothing new to hear
    EXPECT_EQ(events.values(slideRule).size(), 1u);
    EXPECT_EQ(events.count(slideRule, QAccessible::NameChanged), 1);
    EXPECT_EQ(events.notifications().size(), 2u) << "each key says where the hairline stands";
}
