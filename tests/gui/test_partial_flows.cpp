/*
 * Drives the main window's partial-flow bar and loss-coefficient panel through clicks, typing and
 * Tab, and checks the flow state, the window height and the focus each step leaves. The fixture
 * helper opens the bar and then sets a known full flow, so the fraction tests start from a round
 * whole. Every test reads results back through flowState(), which the buttons, the boxes and the
 * panel all change.
 */
#include "tests/gui/window_fixture.h"

#include "platform/glyph_button.h"
#include "platform/line_frame.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"

#include <QLabel>
#include <QLineEdit>

class PartialFlowTest : public WindowTest {
protected:
    // The full flow is set only after opening, because opening runs the box exit that takes the
    // flow box's value (7.07 in the first test) as the full flow.
    void openBarWithFullFlow(float full)
    {
        clickButton(openPartialFlowsButton);
        // A copy of the current state, so only fullFlow changes when it is shown again.
        hydraulics::FlowState state = mainWindow->flowState();
        state.fullFlow = full;
        mainWindow->showFlowState(state, mainWindow->flowUnit());
    }
};

TEST_F(PartialFlowTest, BarOpensBelowTheScalesWithTheHeaderAtTheBottom)
{
    clickButton(openPartialFlowsButton);
    // Open the window is 232 high against 208 closed, so the bar adds 24 pixels and the 17-pixel
    // header moves down with the bottom edge.
    EXPECT_EQ(mainWindow->height(), 232);
    EXPECT_EQ(statusHeader->geometry().top(), 232 - 17);
    EXPECT_FALSE(openPartialFlowsButton->isEnabled());
    EXPECT_TRUE(closePartialFlowsButton->isEnabled());
    EXPECT_EQ(focused(), static_cast<QWidget*>(diameterEdit)); // back in the box left
    EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 7.07f);  // the exit of ED ran and took EQ's flow
}

TEST_F(PartialFlowTest, EachButtonSetsItsFractionOfTheFullFlow)
{
    openBarWithFullFlow(12);
    struct Case {
        platform::GlyphButton* button;
        float flow;
    };
    // Each flow is a fraction of 12: C gives 0.8 × 12 = 9.6 and K gives 0.2 × 12 = 2.4. A comes
    // last so the loop ends back at the whole flow.
    const Case cases[] = {
        {partialFlowButton("B"), 10},   {partialFlowButton("C"), 9.6f}, {partialFlowButton("D"), 9},
        {partialFlowButton("E"), 8},    {partialFlowButton("F"), 7.2f}, {partialFlowButton("G"), 6},
        {partialFlowButton("H"), 4.8f}, {partialFlowButton("I"), 4},    {partialFlowButton("J"), 3},
        {partialFlowButton("K"), 2.4f}, {partialFlowButton("L"), 2},    {partialFlowButton("A"), 12},
    };
    for (const Case& c : cases) {
        clickButton(c.button);
        EXPECT_FLOAT_EQ(mainWindow->flowState().flow, c.flow) << c.button->objectName().toStdString();
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 12);
    }
}

TEST_F(PartialFlowTest, FractionsAreOfTheFullFlowNotOfTheLastOne)
{
    openBarWithFullFlow(12);
    clickButton(partialFlowButton("B"));
    clickButton(partialFlowButton("C"));
    // Had C taken 0.8 of B's 10, the flow would be 8, not 9.6.
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 9.6f);
}

TEST_F(PartialFlowTest, ClosingTheBarRestoresTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(partialFlowButton("H"));
    clickButton(closePartialFlowsButton);
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 12);
    EXPECT_TRUE(partialFlowButton("A")->isChecked());
    EXPECT_EQ(mainWindow->height(), 208);
    EXPECT_EQ(statusHeader->geometry().top(), 208 - 17);
    EXPECT_TRUE(openPartialFlowsButton->isEnabled());
}

TEST_F(PartialFlowTest, NewFlowTypedWhileOpenBecomesTheFullFlow)
{
    openBarWithFullFlow(12);
    clickButton(partialFlowButton("H"));
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("20"));
    // Tab runs the box's exit, which takes 20 as the new whole and checks A again.
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 20);
    EXPECT_TRUE(partialFlowButton("A")->isChecked());
}

TEST_F(PartialFlowTest, LossCoefficientPanelOpensAndResets)
{
    clickButton(openZetaPanelButton);
    EXPECT_TRUE(zetaPanel->isVisible());
    EXPECT_FALSE(referenceLengthLabel->isVisible());
    EXPECT_FALSE(openZetaPanelButton->isEnabled());
    clickInto(zetaEdit);
    typeInto(zetaEdit, QStringLiteral("3"));
    pressTab();
    EXPECT_EQ(focused(), lengthEdit);
    typeInto(lengthEdit, QStringLiteral("20"));
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->flowState().zetaSum, 3);
    EXPECT_FLOAT_EQ(mainWindow->flowState().pipeLength, 20);
    // Closing resets both boxes and the state to zeta 0 and length 100, whatever was typed.
    clickButton(closeZetaPanelButton);
    EXPECT_EQ(zetaEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(lengthEdit->text(), QStringLiteral("100"));
    EXPECT_FLOAT_EQ(mainWindow->flowState().zetaSum, 0);
    EXPECT_FLOAT_EQ(mainWindow->flowState().pipeLength, 100);
    EXPECT_FALSE(zetaPanel->isVisible());
    EXPECT_TRUE(referenceLengthLabel->isVisible());
    EXPECT_TRUE(openZetaPanelButton->isEnabled());
}
