#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <string>

// After a side dialog closes, the focus move into the flow box is a move between two inputs of the
// main window: the input left (here the diameter box) exits at once and applies the new flow.
TEST_F(WindowTest, LoadUnitHandOverAppliesAtOnceWhenTheFocusLeavesAnotherInput)
{
    ASSERT_EQ(focused(), diameterEdit);
    QTimer::singleShot(0, [this] { windows->loadUnitDialog()->close(); });
    clickButton(loadUnitButton);
    EXPECT_EQ(focused(), flowEdit);
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  2,16")); // applied and written back by the readout
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 2.16f);
}

class HandOverFocusTest : public WindowTest {
protected:
    // Opens a side dialog from `button` and closes it again at once.
    void openAndClose(QWidget* button, QWidget* dialog)
    {
        QTimer::singleShot(0, [dialog] { dialog->close(); });
        clickButton(button);
        QApplication::setActiveWindow(mainWindow);
        QApplication::processEvents();
    }
};

// The flow handed over stands selected in the flow box, whether the focus moved there (from the diameter
// box, where the window starts) or was there already: the next digits typed replace it.
class HandedOverFlowTest : public HandOverFocusTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HandedOverFlowTest, TheFlowHandedOverIsSelected)
{
    const bool fromFlowBox = GetParam();
    if (fromFlowBox)
        clickInto(flowEdit);
    openAndClose(loadUnitButton, windows->loadUnitDialog());
    ASSERT_EQ(focused(), flowEdit);
    EXPECT_EQ(flowEdit->selectedText(), flowEdit->text());
    QTest::keyClicks(flowEdit, QStringLiteral("3"));
    pressTab();
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 3);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Focus, HandedOverFlowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InEQ" : "InED");
                         });

// A demand that is no number ("---", from a pasted negative number of dwellings) is no demand: the flow
// box keeps the user's flow.
TEST_F(HandOverFocusTest, ADemandThatIsNoNumberLeavesTheFlow)
{
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("12"));
    pressTab();
    clickInto(flowEdit);
    QTimer::singleShot(0, [this] {
        find<QLineEdit>(windows->loadUnitDialog(), "Einheiten")->setText(QStringLiteral("-5")); // as pasted
        EXPECT_EQ(find<platform::NumberReadout>(windows->loadUnitDialog(), "L_S")->text(),
                  QStringLiteral("---"));
        windows->loadUnitDialog()->close();
    });
    clickButton(loadUnitButton);
    QApplication::setActiveWindow(mainWindow);
    QApplication::processEvents();
    EXPECT_EQ(flowEdit->text(), QStringLiteral(" 12,0"));
    EXPECT_EQ(focused(), flowEdit);
    pressTab();
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 12);
}
