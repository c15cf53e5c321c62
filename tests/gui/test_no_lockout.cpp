// No state leaves the user unable to correct a value: a rejected exit puts the focus into the box that
// holds the value at fault, with its text selected, and a flow never silently becomes one that the flow
// box reads back as a flow below the bound (which every later exit would refuse).
#include "tests/case_name.h"
#include "tests/gui/window_fixture.h"

#include "platform/colours.h"
#include "platform/glyph_button.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <ostream>

class NoLockoutTest : public WindowTest {
protected:
    void enterValue(QLineEdit* box, const QString& text)
    {
        clickInto(box);
        typeInto(box, text);
        pressTab();
    }
    // The box at fault has the focus, yellow, with its whole text selected.
    void expectHeldIn(QLineEdit* box)
    {
        ASSERT_EQ(focused(), box);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(platform::Color(box), QColor(Qt::yellow));
    }
    // The user types a new value over the selection and goes on; no further message on the way.
    void mendAndGoOn(const QString& text, std::size_t messagesSoFar)
    {
        QTest::keyClicks(focused(), text);
        pressTab();
        pressTab();
        clickInto(viscosityEdit);
        clickInto(unitToggle);
        clickInto(unitToggle);
        EXPECT_EQ(messages.size(), messagesSoFar);
    }
};

TEST_F(NoLockoutTest, AFlowTheBoxWouldReadBackBelowTheBoundIsRefused)
{
    enterValue(flowEdit, QStringLiteral("0,005001")); // the box would show 0,005, which lies below the bound
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Eingabewert ist zu klein !"));
    expectHeldIn(flowEdit);
    mendAndGoOn(QStringLiteral("2"), 1);
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 2.0f);
}

TEST_F(NoLockoutTest, APartialFlowBelowTheBoundIsRefused)
{
    enterValue(flowEdit, QStringLiteral("0,012"));
    clickButton(openPartialFlowsButton); // the 100 % flow is the flow as the box shows it
    ASSERT_TRUE(messages.empty());
    const float full = mainWindow->flowState().fullFlow;
    const QString shown = flowEdit->text();
    clickButton(partialFlowButton("K")); // a fifth: 0,0024
    clickButton(partialFlowButton("L"));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, full);
    EXPECT_EQ(flowEdit->text(), shown);
    EXPECT_TRUE(partialFlowButton("A")->isChecked()); // the button of the flow in force
    clickButton(partialFlowButton("B"));              // 5/6 of 0,012 is 0,01: allowed
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(partialFlowButton("B")->isChecked());
    EXPECT_EQ(flowEdit->text().trimmed(), QStringLiteral("0,01"));
    clickButton(partialFlowButton("L"));
    EXPECT_TRUE(partialFlowButton("B")->isChecked());
    enterValue(flowEdit, QStringLiteral("2"));
    enterValue(diameterEdit, QStringLiteral("65"));
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 2);
}

namespace {

// A text pasted into the box `fault` while the focus is in the control `left`.
struct PastedNoNumber {
    const char* left;
    const char* fault;
};

void PrintTo(const PastedNoNumber& c, std::ostream* out)
{
    *out << c.fault << " left from " << c.left;
}

const PastedNoNumber PastedNoNumbers[] = {
    {"ED", "ED"}, {"EQ", "EQ"}, {"Eny", "EQ"}, {"SpinButton1", "Eny"}, {"EQ", "ED"},
};

// A value at fault written into the box `fault`, as a hand-over writes it, while the focus is in the
// control `left`; the user mends it to `mended`.
struct HandedOverFault {
    const char* left;
    const char* fault;
    const char* text;
    const char* mended;
};

void PrintTo(const HandedOverFault& c, std::ostream* out)
{
    *out << c.fault << " " << c.text << " left from " << c.left;
}

const HandedOverFault HandedOverFaults[] = {
    {"EQ", "ED", "3", "50"},          // a diameter handed over while the flow box is left
    {"SpinButton1", "ED", "0", "50"}, // the same from the spin button
    {"ED", "EQ", "0", "7"},           // no flow, left from the diameter box
    {"EQ", "Eny", "0,05", "1"},       // a viscosity too small
};

} // namespace

// A text that is not a number holds the focus in its box, selected, like a value too small: the message
// comes once, and the next focus move after mending it goes on without one.
class PastedNoNumberTest : public NoLockoutTest, public ::testing::WithParamInterface<PastedNoNumber> {};

TEST_P(PastedNoNumberTest, ATextThatIsNoNumberTakesTheFocus)
{
    const PastedNoNumber& c = GetParam();
    auto* left = mainWindow->findChild<QWidget*>(QString::fromLatin1(c.left));
    auto* fault = mainWindow->findChild<QLineEdit*>(QString::fromLatin1(c.fault));
    clickInto(left);
    fault->setText(QStringLiteral("50 mm")); // pasted
    pressTab();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'50 mm' is not a valid floating point value."));
    expectHeldIn(fault);
    if (left != fault) {
        const QWidget* mark = left == roughnessSpin ? static_cast<QWidget*>(roughnessReadout) : left;
        EXPECT_EQ(platform::Color(mark), QColor(Qt::white));
    }
    mendAndGoOn(QStringLiteral("50"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pasted, PastedNoNumberTest, ::testing::ValuesIn(PastedNoNumbers), PrintedCaseName());

class HandedOverFaultTest : public NoLockoutTest, public ::testing::WithParamInterface<HandedOverFault> {};

TEST_P(HandedOverFaultTest, AValueAtFaultInAnotherBoxTakesTheFocus)
{
    const HandedOverFault& c = GetParam();
    auto* left = mainWindow->findChild<QWidget*>(QString::fromLatin1(c.left));
    auto* fault = mainWindow->findChild<QLineEdit*>(QString::fromLatin1(c.fault));
    clickInto(left);
    fault->setText(QString::fromLatin1(c.text)); // as a hand-over writes it
    clickInto(unitToggle);
    ASSERT_EQ(messages.size(), 1u);
    expectHeldIn(fault);
    const QWidget* mark = left == roughnessSpin ? static_cast<QWidget*>(roughnessReadout) : left;
    EXPECT_EQ(platform::Color(mark), QColor(Qt::white));
    mendAndGoOn(QString::fromLatin1(c.mended), 1);
}

INSTANTIATE_TEST_SUITE_P(HandedOver, HandedOverFaultTest, ::testing::ValuesIn(HandedOverFaults),
                         PrintedCaseName());

// Closing the loss-coefficient panel applies all inputs; when one is at fault the focus goes into its box
// once, with one message, and stays there while the panel closes.
TEST_F(NoLockoutTest, ClosingTheZetaPanelWithAValueAtFault)
{
    clickButton(openZetaPanelButton);
    clickInto(zetaEdit);
    diameterEdit->setText(QStringLiteral("3")); // as a hand-over writes it
    clickButton(closeZetaPanelButton);
    EXPECT_EQ(messages.size(), 1u);
    expectHeldIn(diameterEdit);
    EXPECT_EQ(platform::Color(zetaEdit), QColor(Qt::white));
    EXPECT_FALSE(zetaPanel->isVisible());
    EXPECT_EQ(lengthEdit->text(), QStringLiteral("100"));
    mendAndGoOn(QStringLiteral("50"), 1);
    EXPECT_EQ(mainWindow->flowState().pipeLength, 100.0f);
}
