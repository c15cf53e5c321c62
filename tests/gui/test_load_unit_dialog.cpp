// The load-unit dialog driven through its real widgets: presets, counts typed into the grid's cell editor,
// the number of dwellings, the key filter, which cells can become current, languages and locales, and the
// hand-over of the demand to the main window's flow box.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "i18n/i18n.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace {

// The grid row of fixture n (1 to 16) of the fixture table; the sum row follows the sixteen fixtures.
constexpr int Fixture(int n)
{
    return n - 1;
}
constexpr int SumRow = Fixture(16) + 1;

QStringList Column(const platform::EditableGrid* grid, int column)
{
    QStringList texts;
    for (int r = 0; r < SumRow; ++r)
        texts << grid->cellText(r, column);
    return texts;
}

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

const QStringList FlatCounts =
    Texts({"0", "0", "0", "0", "1", "2", "1", "1", "0", "0", "1", "0", "0", "0", "0", "0"});
const QStringList FlatTotals =
    Texts({"0", "0", "0", "0", "0,25", "1", "1", "1", "0", "0", "2,5", "0", "0", "0", "0", "0"});
const QStringList HouseCounts =
    Texts({"0", "1", "0", "0", "2", "3", "1", "2", "0", "0", "1", "0", "0", "0", "0", "0"});
const QStringList HouseTotals =
    Texts({"0", "2,5", "0", "0", "0,5", "1,5", "1", "2", "0", "0", "2,5", "0", "0", "0", "0", "0"});

} // namespace

class LoadUnitDialogTest : public WindowTest {
protected:
    LoadUnitDialog* dialog() const { return windows->loadUnitDialog(); }
    platform::EditableGrid* grid() const { return loadUnitGrid; }
    QString sum() const { return grid()->cellText(SumRow, 3); }
    QString litres() const { return litresReadout->text(); }
    QString cubicMetres() const { return cubicMetresReadout->text(); }

    void SetUp() override
    {
        WindowTest::SetUp();
        typeList = find<QComboBox>(dialog(), "ComboBox1");
        loadUnitGrid = find<platform::EditableGrid>(dialog(), "StringGrid1");
        dwellingsBox = find<QLineEdit>(dialog(), "Einheiten");
        litresReadout = find<platform::NumberReadout>(dialog(), "L_S");
        cubicMetresReadout = find<platform::NumberReadout>(dialog(), "m3_h");
        closeButton = find<platform::GlyphButton>(dialog(), "BtnClose");
    }

    QComboBox* typeList = nullptr;
    platform::EditableGrid* loadUnitGrid = nullptr;
    QLineEdit* dwellingsBox = nullptr;
    platform::NumberReadout* litresReadout = nullptr;
    platform::NumberReadout* cubicMetresReadout = nullptr;
    platform::GlyphButton* closeButton = nullptr;

    void showDialog()
    {
        dialog()->show();
        QApplication::setActiveWindow(dialog());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
        QApplication::processEvents();
    }

    void clickCell(int row, int column)
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    void clickHeading(int column)
    {
        QHeaderView* headings = grid()->horizontalHeader();
        const QPoint centre(headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
                            headings->height() / 2);
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
    }

    // Makes the count of `row` current by a click and types `keys` over the text of its editor.
    void typeIntoCell(int row, const QString& keys)
    {
        clickCell(row, 0);
        QLineEdit* editor = grid()->cellEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(focused(), editor);
        editor->selectAll();
        QTest::keyClicks(editor, keys);
    }

    // Types over the number of dwellings, key by key through the dialog's key filter.
    void typeDwellings(const QString& keys)
    {
        clickInto(dwellingsBox);
        ASSERT_EQ(focused(), dwellingsBox);
        typeInto(dwellingsBox, keys);
    }

    void clearCell(int row)
    {
        clickCell(row, 0);
        ASSERT_EQ(focused(), grid()->cellEditor());
        QTest::keyClick(grid()->cellEditor(), Qt::Key_Backspace);
    }

    // Picks a dwelling type in the preset box by keyboard, the way a user does.
    void pickHouse()
    {
        typeList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(typeList, Qt::Key_Down);
        QApplication::processEvents();
    }

    using Cell = std::pair<int, int>; // (row, column)
    Cell current() const { return {grid()->currentRow(), grid()->currentColumn()}; }
};

TEST_F(LoadUnitDialogTest, LaidOutAsDesigned)
{
    LoadUnitDialog* d = dialog();
    EXPECT_EQ(d->size(), QSize(275, 384));
    EXPECT_EQ(d->font().pixelSize(), 11);
    struct Place {
        QWidget* control;
        const char* name;
        QRect rect;
        int tag;
    };
    const Place places[] = {
        {typeList, "ComboBox1", {152, 1, 115, 21}, 211}, // widened so that every item fits
        {grid(), "StringGrid1", {8, 24, 259, 291}, 0},
        {dwellingsBox, "Einheiten", {96, 328, 52, 21}, 0},
        {litresReadout, "L_S", {96, 360, 40, 17}, 0},
        {cubicMetresReadout, "m3_h", {169, 360, 40, 17}, 0},
        {closeButton, "BtnClose", {248, 357, 20, 20}, 209},
    };
    for (const Place& p : places) {
        ASSERT_NE(p.control, nullptr) << p.name;
        EXPECT_EQ(p.control->geometry(), p.rect) << p.name;
        EXPECT_EQ(platform::Tag(p.control), p.tag) << p.name;
    }
    struct LabelPlace {
        const char* name;
        QPoint pos;
        int tag;
        const char* text;
    };
    const LabelPlace labels[] = {
        {"Label3", {8, 7}, 203, "Belastungswerte / Wohneinheit"},
        {"Label1", {15, 330}, 205, "Wohneinheiten"},
        {"Label2", {16, 361}, 207, "Wasserbedarf"},
        {"Label4", {141, 361}, 33, "l/s"},
        {"Label5", {214, 361}, 17, "m³/h"},
    };
    for (const LabelPlace& l : labels) {
        const QLabel* label = find<QLabel>(d, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), l.pos) << l.name;
        EXPECT_EQ(platform::Tag(label), l.tag) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.name;
        EXPECT_EQ(label->size(), label->sizeHint()) << l.name << " grows with its caption";
    }
    EXPECT_EQ(platform::Tag(d), 201);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Belastungswerte nach ÖNORM B2531 T1"));
    EXPECT_EQ(closeButton->toolTip(), QStringLiteral("Zurück"));
    EXPECT_EQ(typeList->toolTip(), QStringLiteral("Setzt Standardwerte für Anz."));
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("1"));
    EXPECT_EQ(grid()->cellHeight(), 15);
    EXPECT_EQ(grid()->rowHeight(SumRow), 15 + 1); // every row has the cells' height, plus its grid line
    // The counts, load values and totals take width from the fixture names, so that numbers show whole.
    EXPECT_EQ(
        QList<int>({grid()->cellWidth(0), grid()->cellWidth(1), grid()->cellWidth(2), grid()->cellWidth(3)}),
        QList<int>({35, 145, 29, 42}));
    EXPECT_EQ(grid()->columnCount(), 4);
    EXPECT_EQ(grid()->rowCount(), 17); // sixteen fixtures and the sum
    // The headings are the table's header, a row as high as the others right above the first fixture; the
    // rows' headings are not shown.
    showDialog();
    const QHeaderView* headings = grid()->horizontalHeader();
    EXPECT_FALSE(headings->isHidden());
    const QRect cells = grid()->viewport()->geometry();
    EXPECT_EQ(headings->geometry(), QRect(cells.left(), cells.top() - 16, cells.width(), 16));
    EXPECT_TRUE(grid()->verticalHeader()->isHidden());
}

TEST_F(LoadUnitDialogTest, GridHoldsHeadingsNamesAndLoadValues)
{
    EXPECT_EQ(QStringList({grid()->heading(0), grid()->heading(1), grid()->heading(2), grid()->heading(3)}),
              Texts({"Anz.", "Entnahmestelle", "BW", "ges."}));
    EXPECT_EQ(grid()->cellText(SumRow, 1), QStringLiteral("Summe"));
    EXPECT_EQ(grid()->cellText(Fixture(1), 1), QStringLiteral("Auslaufventil NW10"));
    EXPECT_EQ(grid()->cellText(Fixture(5), 1), QStringLiteral("Spülkasten, Bidet u. dgl."));
    EXPECT_EQ(grid()->cellText(Fixture(16), 1), QStringLiteral("Gewerbe- Spül-/Waschmaschine"));
    EXPECT_EQ(Column(grid(), 2), Texts({"1,0", "2,5", "16", "36", "0,25", "0,5", "1,0", "1,0", "0,5", "1,0",
                                        "2,5", "0,5", "1,0", "6,0", "11", "2,5"}));
    // Each row's heading is the name in its cell.
    for (int row = 0; row < grid()->rowCount(); ++row)
        EXPECT_EQ(grid()->rowHeading(row), grid()->cellText(row, 1)) << row;
}

// The headings look as a row of cells would: each heading's section, with the grid lines that close it, is
// drawn pixel for pixel as a cell of the same width holding the same text on the button face, and the room
// after the last column as in a row of cells.
TEST_F(LoadUnitDialogTest, HeadingsAreDrawnAsARowOfCells)
{
    showDialog();
    QHeaderView* headings = grid()->horizontalHeader();
    const int row = Fixture(10); // not the current cell, whose editor covers it
    for (int column = 0; column < grid()->columnCount(); ++column) {
        QTableWidgetItem* cell = grid()->item(row, column);
        cell->setText(grid()->heading(column));
        cell->setBackground(grid()->palette().brush(QPalette::Button));
        const QRect place = grid()->visualRect(grid()->model()->index(row, column));
        const QRect withLines(place.topLeft(), QSize(grid()->columnWidth(column), grid()->rowHeight(row)));
        const QRect section(headings->sectionViewportPosition(column), 0, headings->sectionSize(column),
                            headings->height());
        ASSERT_EQ(section.size(), withLines.size());
        EXPECT_EQ(headings->viewport()->grab(section).toImage(),
                  grid()->viewport()->grab(withLines).toImage())
            << "column " << column;
    }
    // The grid is wider than its columns: after the last heading its ground shows, as after the last cell.
    const int end = headings->length();
    const int rest = grid()->viewport()->width() - end;
    ASSERT_GT(rest, 0);
    EXPECT_EQ(headings->viewport()->grab({end, 0, rest, headings->height()}).toImage(),
              grid()
                  ->viewport()
                  ->grab({end, grid()->rowViewportPosition(row), rest, headings->height()})
                  .toImage());
}

// A screen reader can tell which fixture a count belongs to: the table offers the column headings and the
// fixtures' names as its headers, and the cell editor is named by both, in the language in force.
TEST_F(LoadUnitDialogTest, AScreenReaderHearsTheFixtureAndHeadingOfACount)
{
    showDialog();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleTableInterface* cells = table->tableInterface();
    EXPECT_EQ(cells->rowCount(), 17);
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Anz."));
    EXPECT_EQ(cells->columnDescription(3), QStringLiteral("ges."));
    EXPECT_EQ(cells->rowDescription(Fixture(6)), QStringLiteral("Handwaschbecken, Waschtisch"));
    EXPECT_EQ(cells->rowDescription(SumRow), QStringLiteral("Summe"));

    clickCell(Fixture(6), 0);
    ASSERT_EQ(focused(), grid()->cellEditor());
    EXPECT_EQ(grid()->cellEditor()->accessibleName(), QStringLiteral("Handwaschbecken, Waschtisch, Anz."));
    // A screen reader says only the text of an editor it comes to: the cell is also told with its headings.
    QApplication::processEvents();
    EXPECT_EQ(NotificationText(dialog()),
              QStringLiteral("Handwaschbecken, Waschtisch, Anz. ") + grid()->cellText(Fixture(6), 0));
    i18n::ApplyLanguage(2);
    EXPECT_EQ(grid()->cellEditor()->accessibleName(), QStringLiteral("Wash basin, Quant."));
    EXPECT_EQ(cells->columnDescription(0), QStringLiteral("Quant."));
    typeInto(grid()->cellEditor(), QStringLiteral("3"));
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(grid()->cellEditor()->accessibleName(), QStringLiteral("Kitchen tap, wash basin tap, Quant."));
    EXPECT_EQ(focused(), grid()->cellEditor());
    QApplication::processEvents();
    EXPECT_EQ(NotificationText(dialog()),
              QStringLiteral("Kitchen tap, wash basin tap, Quant. ") + grid()->cellText(Fixture(7), 0));
    QTest::keyClick(focused(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(NotificationText(dialog()), QStringLiteral("Wash basin, Quant. 3"));
}

// A fixture name cut short in its cell can be read whole: its tooltip, shown when the pointer rests on
// it, and its accessible name carry the whole name, in every language; a name shown whole has no tooltip.
TEST_F(LoadUnitDialogTest, CutFixtureNamesAreReadWholeByTooltipAndScreenReader)
{
    showDialog();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_TRUE(table && table->tableInterface());
    for (int language : {1, 2, 3}) {
        i18n::ApplyLanguage(language);
        int cut = 0;
        for (int row = 0; row < SumRow; ++row) {
            const QString name = grid()->cellText(row, 1);
            QTableWidgetItem* cell = grid()->item(row, 1);
            const bool whole = grid()->shownText(row, 1) == name;
            cut += !whole;
            EXPECT_EQ(cell->toolTip(), whole ? QString() : name) << language << " " << name.toStdString();
            QAccessibleInterface* heard = table->tableInterface()->cellAt(row, 1);
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->text(QAccessible::Name), name);
        }
        EXPECT_GT(cut, 0) << "language " << language; // "Handwaschbecken, Waschtisch" and its kin
    }
    i18n::ApplyLanguage(1);
    const int row = Fixture(6); // "Handwaschbecken, Waschtisch"
    ASSERT_NE(grid()->shownText(row, 1), grid()->cellText(row, 1));
    const QRect place = grid()->visualRect(grid()->model()->index(row, 1));
    QHelpEvent rest(QEvent::ToolTip, place.center(), grid()->viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(grid()->viewport(), &rest);
    EXPECT_EQ(QToolTip::text(), grid()->cellText(row, 1));
    QToolTip::hideText();
}

// A heading cut short offers its whole text as tooltip, as a cell does; one shown whole offers none.
TEST_F(LoadUnitDialogTest, ACutHeadingIsReadWholeByTooltip)
{
    showDialog();
    QHeaderView* headings = grid()->horizontalHeader();
    const auto restOn = [&](int column) {
        QToolTip::hideText();
        const QPoint centre(headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
                            headings->height() / 2);
        QHelpEvent rest(QEvent::ToolTip, centre, headings->viewport()->mapToGlobal(centre));
        QApplication::sendEvent(headings->viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(restOn(1), QString());
    const QString longHeading = QStringLiteral("Entnahmestelle mit einer sehr langen Bezeichnung");
    grid()->setHeading(1, longHeading);
    ASSERT_NE(grid()->shownHeading(1), longHeading);
    EXPECT_EQ(restOn(1), longHeading);
    QToolTip::hideText();
}

TEST_F(LoadUnitDialogTest, ShowingLoadsTheFlat)
{
    showDialog();
    EXPECT_EQ(typeList->currentIndex(), 0);
    EXPECT_EQ(typeList->currentText(), QStringLiteral("Wohnung"));
    EXPECT_EQ(Column(grid(), 0), FlatCounts);
    EXPECT_EQ(Column(grid(), 3), FlatTotals);
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("2,16"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadUnitDialogTest, PickingTheHouseAndTenDwellings)
{
    showDialog();
    pickHouse();
    EXPECT_EQ(typeList->currentText(), QStringLiteral("Einfamilienhaus"));
    EXPECT_EQ(Column(grid(), 0), HouseCounts);
    EXPECT_EQ(Column(grid(), 3), HouseTotals);
    EXPECT_EQ(sum(), QStringLiteral("10"));
    EXPECT_EQ(litres(), QStringLiteral("0,791"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("2,85"));

    typeDwellings(QStringLiteral("10"));
    EXPECT_EQ(litres(), QStringLiteral("2,5"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("9"));
}

TEST_F(LoadUnitDialogTest, TheFlatForTenDwellings)
{
    showDialog();
    typeDwellings(QStringLiteral("10"));
    EXPECT_EQ(litres(), QStringLiteral("1,9"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("6,82"));
}

TEST_F(LoadUnitDialogTest, EachShowingStartsFromTheFlatAndKeepsTheDwellings)
{
    showDialog();
    pickHouse();
    typeDwellings(QStringLiteral("10"));
    dialog()->close();
    showDialog();
    EXPECT_EQ(typeList->currentIndex(), 0);
    EXPECT_EQ(Column(grid(), 0), FlatCounts);
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("10"));
    EXPECT_EQ(litres(), QStringLiteral("1,9"));
}

TEST_F(LoadUnitDialogTest, TypingACountRecomputesAtEveryKeystroke)
{
    showDialog();
    typeIntoCell(Fixture(3), QStringLiteral("2"));
    EXPECT_EQ(grid()->cellText(Fixture(3), 0), QStringLiteral("2"));
    EXPECT_EQ(grid()->cellText(Fixture(3), 3), QStringLiteral("32"));
    EXPECT_EQ(sum(), QStringLiteral("37,75"));
    EXPECT_EQ(litres(), QStringLiteral("1,54"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("5,53"));
    QTest::keyClick(grid()->cellEditor(), Qt::Key_0); // 20 taps
    EXPECT_EQ(grid()->cellText(Fixture(3), 3), QStringLiteral("320"));
    EXPECT_EQ(sum(), QStringLiteral("325,75"));
}

TEST_F(LoadUnitDialogTest, ClearingTheDwellingsWritesZero)
{
    showDialog();
    clickInto(dwellingsBox);
    dwellingsBox->selectAll();
    QTest::keyClick(dwellingsBox, Qt::Key_Backspace);
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("0"));
    EXPECT_EQ(litres(), QStringLiteral("0"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("0"));
    QTest::keyClick(dwellingsBox, Qt::Key_4); // the 0 stands selected: a digit typed replaces it
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("4"));
    EXPECT_EQ(litres(), QStringLiteral("1,2"));
}

TEST_F(LoadUnitDialogTest, AnEmptiedCountKeepsTheOldTotalsUntilTheNextChange)
{
    showDialog();
    clearCell(Fixture(5));
    EXPECT_EQ(grid()->cellText(Fixture(5), 0), QString());
    EXPECT_EQ(grid()->cellText(Fixture(5), 3), QStringLiteral("0,25"));
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));

    typeIntoCell(Fixture(6), QStringLiteral("3"));
    EXPECT_EQ(grid()->cellText(Fixture(5), 0), QStringLiteral("0"));
    EXPECT_EQ(grid()->cellText(Fixture(5), 3), QStringLiteral("0"));
    EXPECT_EQ(grid()->cellText(Fixture(6), 3), QStringLiteral("1,5"));
    EXPECT_EQ(sum(), QStringLiteral("6"));
}

TEST_F(LoadUnitDialogTest, TheSumRowsCountTakesPartInNothing)
{
    showDialog();
    typeIntoCell(SumRow, QStringLiteral("5"));
    EXPECT_EQ(grid()->cellText(SumRow, 0), QStringLiteral("5"));
    EXPECT_EQ(Column(grid(), 3), FlatTotals);
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));
}

TEST_F(LoadUnitDialogTest, OnlyTheCountColumnBecomesCurrentByMouse)
{
    showDialog();
    clickCell(Fixture(4), 0);
    ASSERT_EQ(current(), Cell(Fixture(4), 0));
    for (const Cell& cell :
         {Cell(Fixture(4), 1), Cell(Fixture(7), 2), Cell(Fixture(12), 3), Cell(SumRow, 3)}) {
        clickCell(cell.first, cell.second);
        EXPECT_EQ(current(), Cell(Fixture(4), 0)) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(focused(), grid()->cellEditor());
    // A click on a heading makes no cell current, and puts the focus into the cell editor as a click on a
    // cell does.
    for (int column : {0, 2}) {
        clickInto(dwellingsBox);
        clickHeading(column);
        EXPECT_EQ(current(), Cell(Fixture(4), 0)) << "heading " << column;
        EXPECT_EQ(focused(), grid()->cellEditor()) << "heading " << column;
    }
    clickCell(Fixture(9), 0);
    EXPECT_EQ(current(), Cell(Fixture(9), 0));
    EXPECT_EQ(focused(), grid()->cellEditor());
}

TEST_F(LoadUnitDialogTest, OnlyTheCountColumnBecomesCurrentByKeyboard)
{
    showDialog();
    clickCell(Fixture(1), 0);
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), key, modifiers);
        QApplication::processEvents();
    };
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Right})
        press(key);
    EXPECT_EQ(current(), Cell(Fixture(1), 0)); // neither another column nor a heading
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(current(), Cell(Fixture(3), 0));
    EXPECT_EQ(focused(), grid()->cellEditor());
    // Page Up and Ctrl+Home aim at the top of the grid, the headings, and leave the current cell as it is.
    press(Qt::Key_PageUp);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(current(), Cell(Fixture(3), 0));
    press(Qt::Key_PageDown);
    EXPECT_EQ(current(), Cell(SumRow, 0));
    press(Qt::Key_Up);
    EXPECT_EQ(current(), Cell(Fixture(16), 0));
    // Keys sent to the grid itself, past its editor, are held to the same rule.
    QTest::keyClick(grid(), Qt::Key_Right);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(current().second, 0);
}

TEST_F(LoadUnitDialogTest, TheCellEditorStaysShownAndTabPassesThrough)
{
    showDialog();
    ASSERT_NE(grid()->cellEditor(), nullptr);
    EXPECT_TRUE(grid()->cellEditor()->isVisible());
    typeList->setFocus(Qt::TabFocusReason);
    pressTab();
    EXPECT_EQ(focused(), grid()->cellEditor());
    pressTab();
    EXPECT_EQ(focused(), dwellingsBox);
    EXPECT_TRUE(grid()->cellEditor()->isVisible()); // also while the grid has no focus
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), grid()->cellEditor());
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), typeList);
}

TEST_F(LoadUnitDialogTest, OnlyDigitsBackspaceAndTabAreTyped)
{
    showDialog();
    typeIntoCell(Fixture(6), QStringLiteral(",.-3a"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Enter);
    EXPECT_EQ(grid()->cellText(Fixture(6), 0), QStringLiteral("3"));
    EXPECT_EQ(grid()->cellText(Fixture(6), 3), QStringLiteral("1,5"));
    EXPECT_EQ(focused(), grid()->cellEditor());

    typeDwellings(QStringLiteral("1,5.-e"));
    QTest::keyClick(dwellingsBox, Qt::Key_Return);
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("15"));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadUnitDialogTest, APastedCountThatIsNoNumberShowsTheErrorBox)
{
    showDialog();
    clearCell(Fixture(2)); // stays empty: the recalculation stopped at it
    QApplication::clipboard()->setText(QStringLiteral("x"));
    clickCell(Fixture(8), 0);
    QTest::keyClick(grid()->cellEditor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'x' is not a valid floating point value."));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(grid()->cellText(Fixture(8), 0), QStringLiteral("x"));
    EXPECT_EQ(grid()->cellText(Fixture(2), 0), QStringLiteral("0")); // written before the failure, and kept
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));

    typeIntoCell(Fixture(8), QStringLiteral("2"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(sum(), QStringLiteral("6,75"));
}

TEST_F(LoadUnitDialogTest, TheSumAddsTheWrittenTotalsInSinglePrecision)
{
    showDialog();
    QApplication::clipboard()->setText(QStringLiteral("0,1")); // a fraction arrives only by pasting
    for (int row : {1, 10, 13}) {
        clickCell(Fixture(row), 0);
        grid()->cellEditor()->selectAll();
        QTest::keyClick(grid()->cellEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid()->cellText(Fixture(row), 3), QStringLiteral("0,1"));
    }
    // 5.75 + 3 × 0.1 added up as 32-bit floats; doubles would give 6,05.
    EXPECT_EQ(sum(), QStringLiteral("6,04999971389771"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadUnitDialogTest, LanguageSwitchRewritesTheGridsTextsButNotItsCounts)
{
    showDialog();
    pickHouse();
    typeIntoCell(Fixture(3), QStringLiteral("1"));
    const QStringList counts = Column(grid(), 0);
    const QStringList totals = Column(grid(), 3);
    const QString sumBefore = sum();

    i18n::ApplyLanguage(2);
    EXPECT_EQ(QStringList({grid()->heading(0), grid()->heading(1), grid()->heading(2), grid()->heading(3)}),
              Texts({"Quant.", "Device", "LV", "tot."}));
    EXPECT_EQ(grid()->cellText(SumRow, 1), QStringLiteral("Total"));
    EXPECT_EQ(grid()->cellText(Fixture(1), 1), QStringLiteral("Tap NW10"));
    EXPECT_EQ(grid()->cellText(Fixture(16), 1), QStringLiteral("Commercial dishw./washing mach."));
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Load Values acc. ÖNORM B2531 T1"));
    ASSERT_EQ(typeList->count(), 2);
    EXPECT_EQ(typeList->itemText(0), QStringLiteral("Flat"));
    EXPECT_EQ(typeList->itemText(1), QStringLiteral("Single Fam. House"));
    EXPECT_EQ(Column(grid(), 0), counts);
    EXPECT_EQ(Column(grid(), 3), totals);
    EXPECT_EQ(sum(), sumBefore);

    // The load values are written anew, with the separator in force then.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    i18n::ApplyLanguage(3);
    EXPECT_EQ(grid()->heading(0), QStringLiteral("Кол-во"));
    EXPECT_EQ(grid()->cellText(SumRow, 1), QStringLiteral("Итого"));
    EXPECT_EQ(grid()->cellText(Fixture(9), 1), QStringLiteral("Душ NW10 (Ручной"));
    EXPECT_EQ(grid()->cellText(Fixture(5), 2), QStringLiteral("0.25"));
    EXPECT_EQ(grid()->cellText(Fixture(15), 2), QStringLiteral("11"));
    EXPECT_EQ(find<QLabel>(dialog(), "Label4")->text(), QStringLiteral("л/с"));
    EXPECT_EQ(find<QLabel>(dialog(), "Label5")->text(), QStringLiteral("м3/ч"));
    EXPECT_EQ(Column(grid(), 0), counts);
    EXPECT_EQ(Column(grid(), 3), totals);
    EXPECT_EQ(typeList->itemText(0), QStringLiteral("Квартира"));
    EXPECT_EQ(typeList->itemText(1), QStringLiteral("Коттедж"));
    EXPECT_EQ(typeList->currentIndex(), -1);

    dialog()->close();
    showDialog();
    EXPECT_EQ(typeList->currentText(), QStringLiteral("Квартира"));
    EXPECT_EQ(Column(grid(), 0), FlatCounts);
}

class LoadUnitDialogWithDecimalPoint : public LoadUnitDialogTest {
protected:
    LoadUnitDialogWithDecimalPoint() { locale = QLocale(QLocale::English, QLocale::UnitedStates); }
};

TEST_F(LoadUnitDialogWithDecimalPoint, LoadValuesTotalsAndDemandUseThePoint)
{
    showDialog();
    EXPECT_EQ(Column(grid(), 2), Texts({"1.0", "2.5", "16", "36", "0.25", "0.5", "1.0", "1.0", "0.5", "1.0",
                                        "2.5", "0.5", "1.0", "6.0", "11", "2.5"}));
    EXPECT_EQ(grid()->cellText(Fixture(5), 3), QStringLiteral("0.25"));
    EXPECT_EQ(grid()->cellText(Fixture(11), 3), QStringLiteral("2.5"));
    EXPECT_EQ(sum(), QStringLiteral("5.75"));
    EXPECT_EQ(litres(), QStringLiteral("0.599"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("2.16"));
    typeDwellings(QStringLiteral("10"));
    EXPECT_EQ(litres(), QStringLiteral("1.9"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadUnitDialogWithDecimalPoint, CountsAndDwellingsStayWholeNumbers)
{
    showDialog();
    typeIntoCell(Fixture(6), QStringLiteral("1.5,"));
    EXPECT_EQ(grid()->cellText(Fixture(6), 0), QStringLiteral("15"));
    typeDwellings(QStringLiteral("2,5."));
    EXPECT_EQ(dwellingsBox->text(), QStringLiteral("25"));
    EXPECT_TRUE(messages.empty());
}

class LoadUnitHandOver : public LoadUnitDialogTest {
protected:
    // Opens the dialog from the main window's button; inside it, sets the dwellings and closes it.
    void openAndClose(const QString& dwellings)
    {
        bool wasModal = false;
        QTimer::singleShot(0, [this, dwellings, &wasModal] {
            wasModal = QApplication::activeModalWidget() == dialog();
            QApplication::setActiveWindow(dialog());
            typeDwellings(dwellings);
            QTest::mouseClick(closeButton, Qt::LeftButton);
        });
        clickButton(find<QWidget>(mainWindow, "BtnBW"));
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(dialog()->isVisible());
        // The window system gives the activation back to the main window.
        QApplication::setActiveWindow(mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
        QApplication::processEvents();
    }
};

TEST_F(LoadUnitHandOver, TheDemandInCubicMetresPerHour)
{
    clickInto(find<QLineEdit>(mainWindow, "EQ"));
    openAndClose(QStringLiteral("10"));
    EXPECT_EQ(find<QLineEdit>(mainWindow, "EQ")->text(), QStringLiteral("6,82"));
    EXPECT_EQ(focused(), find<QLineEdit>(mainWindow, "EQ"));
}

TEST_F(LoadUnitHandOver, TheDemandInLitresPerSecond)
{
    clickButton(find<QWidget>(mainWindow, "Btn1"));
    ASSERT_EQ(mainWindow->flowUnit(), Ls);
    clickInto(find<QLineEdit>(mainWindow, "EQ"));
    openAndClose(QStringLiteral("10"));
    EXPECT_EQ(find<QLineEdit>(mainWindow, "EQ")->text(), QStringLiteral("1,9"));
    EXPECT_EQ(focused(), find<QLineEdit>(mainWindow, "EQ"));
}

TEST_F(LoadUnitHandOver, NoDemandLeavesTheFlowButFocusesIt)
{
    ASSERT_EQ(focused(), find<QLineEdit>(mainWindow, "ED"));
    const QString flow = find<QLineEdit>(mainWindow, "EQ")->text();
    openAndClose(QStringLiteral("0"));
    EXPECT_EQ(litresReadout->text(), QStringLiteral("0"));
    EXPECT_EQ(find<QLineEdit>(mainWindow, "EQ")->text(), flow);
    EXPECT_EQ(focused(), find<QLineEdit>(mainWindow, "EQ"));
    EXPECT_TRUE(messages.empty());
}
