// Entering a box: the exit of the box left runs first, then the enter of the box reached, and a box
// reached by the keyboard (Tab, Shift+Tab, Enter, a move made by the program) ends with its whole text
// selected, so that typing replaces it. A mouse click keeps the caret where it put it. Checked in every
// window: the main window, the orifice dialog, and the load-unit dialog's grid and dwelling count.
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "hydraulics/flow_model.h"
#include "platform/colours.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/toggle_button.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// An empty box never counts as wholly selected; otherwise its empty selection would match its
// empty text.
bool WhollySelected(const QLineEdit* box)
{
    return !box->text().isEmpty() && box->selectedText() == box->text();
}

} // namespace

class EntrySelectionTest : public WindowTest {
protected:
    // Sends the key to whichever widget holds the focus at that moment, so each key acts where the
    // step before left the focus. processEvents lets the exit and enter handlers run before the
    // next check.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();
    }
    // Where the focus is, and that its whole text stands selected.
    void expectEntered(QLineEdit* box, const char* how)
    {
        // Asserted because checking the selection of the wrong box would mean nothing.
        ASSERT_EQ(focused(), box) << how;
        EXPECT_TRUE(WhollySelected(box)) << how << ": \"" << box->selectedText().toStdString() << "\" of \""
                                         << box->text().toStdString() << "\"";
    }
};

TEST_F(EntrySelectionTest, DiameterEnterFlowTabTakesTheFlowTyped)
{
    // The diameter box holds the focus from the start and already counts as entered by the
    // keyboard.
    expectEntered(diameterEdit, "first focus");
    QTest::keyClicks(focused(), QStringLiteral("80"));
    press(Qt::Key_Return);
    expectEntered(flowEdit, "Enter after the exit of ED rewrote EQ");
    QTest::keyClicks(focused(), QStringLiteral("9"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("80"));
    // Once its exit ran, the flow box shows the figure rewritten with leading spaces and two
    // decimals.
    EXPECT_EQ(flowEdit->text(), QStringLiteral("  9,00"));
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 9);
    EXPECT_FLOAT_EQ(mainWindow->flowState().velocity,
                    static_cast<float>(hydraulics::VelocityFromFlow(mainWindow->flowState(), 9)));
    // 9 m³/h is 0.0025 m³/s; through 80 mm (area 0.005027 m²) that is 0.4974 m/s.
    EXPECT_NEAR(mainWindow->flowState().velocity, 0.4974, 1e-4);
}

TEST_F(EntrySelectionTest, MainWindowBoxesEnteredByTheKeyboard)
{
    clickButton(openZetaPanelButton); // EZeta and ELaen become tab stops
    clickInto(diameterEdit);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QLineEdit* reached;
        const char* how;
    };
    // Each step presses a key in the box the step before reached. Enter swaps ED and EQ and goes
    // from ELaen to ED; Shift+Tab from ED wraps to ELaen, a tab stop only while the panel is open.
    const Step steps[] = {
        {Qt::Key_Tab, {}, flowEdit, "Tab from ED"},
        {Qt::Key_Return, {}, diameterEdit, "Enter from EQ"},
        {Qt::Key_Return, {}, flowEdit, "Enter from ED"},
        {Qt::Key_Backtab, Qt::ShiftModifier, diameterEdit, "Shift+Tab from EQ"},
        {Qt::Key_Backtab, Qt::ShiftModifier, lengthEdit, "Shift+Tab from ED"},
        {Qt::Key_Backtab, Qt::ShiftModifier, zetaEdit, "Shift+Tab from ELaen"},
        {Qt::Key_Tab, {}, lengthEdit, "Tab from EZeta"},
        {Qt::Key_Return, {}, diameterEdit, "Enter from ELaen"},
    };
    for (const Step& s : steps) {
        press(s.key, s.modifiers);
        expectEntered(s.reached, s.how);
        // A box entered by the keyboard is also painted yellow.
        EXPECT_EQ(platform::Color(s.reached), QColor(Qt::yellow)) << s.how;
    }
    clickInto(viscosityEdit); // reached by the mouse only
    press(Qt::Key_Return);
    expectEntered(diameterEdit, "Enter from Eny");
    EXPECT_TRUE(messages.empty());
}

TEST_F(EntrySelectionTest, TypingAfterKeyboardEntryReplacesTheText)
{
    press(Qt::Key_Tab); // ED to EQ
    QTest::keyClicks(focused(), QStringLiteral("12"));
    EXPECT_EQ(flowEdit->text(), QStringLiteral("12"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(focused(), QStringLiteral("65"));
    EXPECT_EQ(diameterEdit->text(), QStringLiteral("65"));
}

TEST_F(EntrySelectionTest, AMouseClickPlacesTheCaret)
{
    clickInto(flowEdit); // the exit of ED rewrites EQ before the click places the caret
    EXPECT_EQ(focused(), flowEdit);
    EXPECT_FALSE(flowEdit->hasSelectedText());
    clickInto(diameterEdit);
    EXPECT_FALSE(diameterEdit->hasSelectedText());
    clickInto(viscosityEdit);
    EXPECT_FALSE(viscosityEdit->hasSelectedText());
}

// Window activation is no keyboard entry: the caret set at 1 survives another window taking and
// giving back activation, with nothing selected.
TEST_F(EntrySelectionTest, TheFocusComingBackToTheWindowKeepsTheCaret)
{
    clickInto(diameterEdit);
    diameterEdit->setCursorPosition(1);
    QWidget* other = windows->languageDialog();
    other->show();
    QApplication::setActiveWindow(other);
    QApplication::processEvents();
    other->hide();
    QApplication::setActiveWindow(mainWindow);
    QApplication::processEvents();
    ASSERT_EQ(focused(), diameterEdit);
    EXPECT_FALSE(diameterEdit->hasSelectedText());
    EXPECT_EQ(diameterEdit->cursorPosition(), 1);
}

TEST_F(EntrySelectionTest, OrificeDialogBoxes)
{
    OrificeDialog* dialog = windows->orificeDialog();
    QLineEdit* flow = find<QLineEdit>(dialog, "EFStrom");
    QLineEdit* diameter = find<QLineEdit>(dialog, "EDurchm");
    QLineEdit* headLoss = find<QLineEdit>(dialog, "EDH");
    dialog->show();
    QApplication::setActiveWindow(dialog);
    // Waits until the dialog is active, so the first-focus selection is checked only after the
    // window has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QApplication::processEvents();
    expectEntered(flow, "showing");
    press(Qt::Key_Tab);
    expectEntered(diameter, "Tab from EFStrom");
    press(Qt::Key_Tab);
    expectEntered(headLoss, "Tab from EDurchm");
    press(Qt::Key_Tab);
    // Tab from the last box wraps back to EFStrom, and Shift+Tab from there goes back to EDH.
    expectEntered(flow, "Tab from EDH");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectEntered(headLoss, "Shift+Tab from EFStrom");
    clickInto(diameter);
    EXPECT_EQ(focused(), diameter);
    EXPECT_FALSE(diameter->hasSelectedText());
    dialog->hide();
}

TEST_F(EntrySelectionTest, LoadUnitGridAndDwellingCount)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    QComboBox* typeList = find<QComboBox>(dialog, "ComboBox1");
    QLineEdit* dwellings = find<QLineEdit>(dialog, "Einheiten");
    ASSERT_NE(grid, nullptr);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QApplication::processEvents();
    // The preset box takes the focus first when the dialog shows.
    ASSERT_EQ(focused(), typeList);
    press(Qt::Key_Tab);
    // cellEditor is read again after each move, since the check applies to the editor the grid
    // holds for the current cell.
    expectEntered(grid->cellEditor(), "Tab into the grid");
    for (int row = 1; row <= 4; ++row) {
        press(Qt::Key_Down);
        ASSERT_EQ(grid->currentRow(), row);
        expectEntered(grid->cellEditor(), "Down to the next count");
    }
    // Up from row 4 lands on row 3, whose count the typed 3 then replaces.
    press(Qt::Key_Up);
    expectEntered(grid->cellEditor(), "Up to the count above");
    QTest::keyClicks(focused(), QStringLiteral("3"));
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("3")); // typed over the selected count
    press(Qt::Key_Tab);
    expectEntered(dwellings, "Tab from the grid");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectEntered(grid->cellEditor(), "Shift+Tab back into the grid");
    // Shift+Tab from the grid reaches the preset box, and from there wraps to the dwellings box.
    // The cycle is list, grid, dwellings.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), typeList);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectEntered(dwellings, "Shift+Tab from the preset box");
    dialog->hide();
}
