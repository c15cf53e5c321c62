// The load-unit dialog driven through its real widgets: presets, counts typed into the grid's cell editor,
// the number of dwellings, the key filter, which cells can become current, languages and locales, and the
// hand-over of the demand to the main window's flow box.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "i18n/i18n.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/string_grid.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int SumRow = 17;

QStringList Column(const platform::StringGrid* grid, int col)
{
    QStringList texts;
    for (int r = 1; r <= 16; ++r)
        texts << grid->cell(col, r);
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
    platform::StringGrid* grid() const { return loadUnitGrid; }
    QString sum() const { return grid()->cell(3, SumRow); }
    QString litres() const { return litresReadout->text(); }
    QString cubicMetres() const { return cubicMetresReadout->text(); }

    void SetUp() override
    {
        WindowTest::SetUp();
        typeList = find<QComboBox>(dialog(), "ComboBox1");
        loadUnitGrid = find<platform::StringGrid>(dialog(), "StringGrid1");
        dwellingsBox = find<QLineEdit>(dialog(), "Einheiten");
        litresReadout = find<platform::NumberReadout>(dialog(), "L_S");
        cubicMetresReadout = find<platform::NumberReadout>(dialog(), "m3_h");
        closeButton = find<platform::GlyphButton>(dialog(), "BtnClose");
    }

    QComboBox* typeList = nullptr;
    platform::StringGrid* loadUnitGrid = nullptr;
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

    void clickCell(int col, int row)
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    // Makes (0, row) current by a click and types `keys` over the text of its editor.
    void typeIntoCell(int row, const QString& keys)
    {
        clickCell(0, row);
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
        clickCell(0, row);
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

    QPoint current() const { return {grid()->currentColumn(), grid()->currentRow()}; }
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
    EXPECT_EQ(grid()->defaultRowHeight(), 15);
    EXPECT_EQ(grid()->rowHeight(SumRow), 15 + 1); // every row has the default height, plus its grid line
    // The counts, load values and totals take width from the fixture names, so that numbers show whole.
    EXPECT_EQ(
        QList<int>({grid()->colWidth(0), grid()->colWidth(1), grid()->colWidth(2), grid()->colWidth(3)}),
        QList<int>({35, 145, 29, 42}));
    EXPECT_EQ(grid()->columnCount(), 4);
    EXPECT_EQ(grid()->rowCount(), 18);
}

TEST_F(LoadUnitDialogTest, GridHoldsHeadingsNamesAndLoadValues)
{
    EXPECT_EQ(QStringList({grid()->cell(0, 0), grid()->cell(1, 0), grid()->cell(2, 0), grid()->cell(3, 0)}),
              Texts({"Anz.", "Entnahmestelle", "BW", "ges."}));
    EXPECT_EQ(grid()->cell(1, SumRow), QStringLiteral("Summe"));
    EXPECT_EQ(grid()->cell(1, 1), QStringLiteral("Auslaufventil NW10"));
    EXPECT_EQ(grid()->cell(1, 5), QStringLiteral("Spülkasten, Bidet u. dgl."));
    EXPECT_EQ(grid()->cell(1, 16), QStringLiteral("Gewerbe- Spül-/Waschmaschine"));
    EXPECT_EQ(Column(grid(), 2), Texts({"1,0", "2,5", "16", "36", "0,25", "0,5", "1,0", "1,0", "0,5", "1,0",
                                        "2,5", "0,5", "1,0", "6,0", "11", "2,5"}));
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
        for (int row = 1; row < SumRow; ++row) {
            const QString name = grid()->cell(1, row);
            QTableWidgetItem* cell = grid()->item(row, 1);
            const bool whole = grid()->shownText(1, row) == name;
            cut += !whole;
            EXPECT_EQ(cell->toolTip(), whole ? QString() : name) << language << " " << name.toStdString();
            QAccessibleInterface* heard = table->tableInterface()->cellAt(row, 1);
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->text(QAccessible::Name), name);
        }
        EXPECT_GT(cut, 0) << "language " << language; // "Handwaschbecken, Waschtisch" and its kin
    }
    i18n::ApplyLanguage(1);
    const int row = 6; // "Handwaschbecken, Waschtisch"
    ASSERT_NE(grid()->shownText(1, row), grid()->cell(1, row));
    const QRect place = grid()->visualRect(grid()->model()->index(row, 1));
    QHelpEvent rest(QEvent::ToolTip, place.center(), grid()->viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(grid()->viewport(), &rest);
    EXPECT_EQ(QToolTip::text(), grid()->cell(1, row));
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
    typeIntoCell(3, QStringLiteral("2"));
    EXPECT_EQ(grid()->cell(0, 3), QStringLiteral("2"));
    EXPECT_EQ(grid()->cell(3, 3), QStringLiteral("32"));
    EXPECT_EQ(sum(), QStringLiteral("37,75"));
    EXPECT_EQ(litres(), QStringLiteral("1,54"));
    EXPECT_EQ(cubicMetres(), QStringLiteral("5,53"));
    QTest::keyClick(grid()->cellEditor(), Qt::Key_0); // 20 taps
    EXPECT_EQ(grid()->cell(3, 3), QStringLiteral("320"));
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
    clearCell(5);
    EXPECT_EQ(grid()->cell(0, 5), QString());
    EXPECT_EQ(grid()->cell(3, 5), QStringLiteral("0,25"));
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));

    typeIntoCell(6, QStringLiteral("3"));
    EXPECT_EQ(grid()->cell(0, 5), QStringLiteral("0"));
    EXPECT_EQ(grid()->cell(3, 5), QStringLiteral("0"));
    EXPECT_EQ(grid()->cell(3, 6), QStringLiteral("1,5"));
    EXPECT_EQ(sum(), QStringLiteral("6"));
}

TEST_F(LoadUnitDialogTest, TheSumRowsCountTakesPartInNothing)
{
    showDialog();
    typeIntoCell(SumRow, QStringLiteral("5"));
    EXPECT_EQ(grid()->cell(0, SumRow), QStringLiteral("5"));
    EXPECT_EQ(Column(grid(), 3), FlatTotals);
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));
}

TEST_F(LoadUnitDialogTest, OnlyTheCountColumnBecomesCurrentByMouse)
{
    showDialog();
    clickCell(0, 4);
    ASSERT_EQ(current(), QPoint(0, 4));
    for (const QPoint cell :
         {QPoint(1, 4), QPoint(2, 7), QPoint(3, 12), QPoint(3, SumRow), QPoint(0, 0), QPoint(2, 0)}) {
        clickCell(cell.x(), cell.y());
        EXPECT_EQ(current(), QPoint(0, 4)) << cell.x() << "," << cell.y();
    }
    EXPECT_EQ(focused(), grid()->cellEditor());
    clickCell(0, 9);
    EXPECT_EQ(current(), QPoint(0, 9));
    EXPECT_EQ(focused(), grid()->cellEditor());
}

TEST_F(LoadUnitDialogTest, OnlyTheCountColumnBecomesCurrentByKeyboard)
{
    showDialog();
    clickCell(0, 1);
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(focused(), key);
        QApplication::processEvents();
    };
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Right})
        press(key);
    EXPECT_EQ(current(), QPoint(0, 1)); // neither another column nor the heading row
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(current(), QPoint(0, 3));
    EXPECT_EQ(focused(), grid()->cellEditor());
    press(Qt::Key_PageDown);
    EXPECT_EQ(current().x(), 0);
    // Keys sent to the grid itself, past its editor, are held to the same rule.
    QTest::keyClick(grid(), Qt::Key_Right);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(current().x(), 0);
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
    typeIntoCell(6, QStringLiteral(",.-3a"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Enter);
    EXPECT_EQ(grid()->cell(0, 6), QStringLiteral("3"));
    EXPECT_EQ(grid()->cell(3, 6), QStringLiteral("1,5"));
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
    clearCell(2); // stays empty: the recalculation stopped at it
    QApplication::clipboard()->setText(QStringLiteral("x"));
    clickCell(0, 8);
    QTest::keyClick(grid()->cellEditor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("'x' is not a valid floating point value."));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(grid()->cell(0, 8), QStringLiteral("x"));
    EXPECT_EQ(grid()->cell(0, 2), QStringLiteral("0")); // written before the failure, and kept
    EXPECT_EQ(sum(), QStringLiteral("5,75"));
    EXPECT_EQ(litres(), QStringLiteral("0,599"));

    typeIntoCell(8, QStringLiteral("2"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(sum(), QStringLiteral("6,75"));
}

TEST_F(LoadUnitDialogTest, TheSumAddsTheWrittenTotalsInSinglePrecision)
{
    showDialog();
    QApplication::clipboard()->setText(QStringLiteral("0,1")); // a fraction arrives only by pasting
    for (int row : {1, 10, 13}) {
        clickCell(0, row);
        grid()->cellEditor()->selectAll();
        QTest::keyClick(grid()->cellEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid()->cell(3, row), QStringLiteral("0,1"));
    }
    // 5.75 + 3 × 0.1 added up as 32-bit floats; doubles would give 6,05.
    EXPECT_EQ(sum(), QStringLiteral("6,04999971389771"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadUnitDialogTest, LanguageSwitchRewritesTheGridsTextsButNotItsCounts)
{
    showDialog();
    pickHouse();
    typeIntoCell(3, QStringLiteral("1"));
    const QStringList counts = Column(grid(), 0);
    const QStringList totals = Column(grid(), 3);
    const QString sumBefore = sum();

    i18n::ApplyLanguage(2);
    EXPECT_EQ(QStringList({grid()->cell(0, 0), grid()->cell(1, 0), grid()->cell(2, 0), grid()->cell(3, 0)}),
              Texts({"Quant.", "Device", "LV", "tot."}));
    EXPECT_EQ(grid()->cell(1, SumRow), QStringLiteral("Total"));
    EXPECT_EQ(grid()->cell(1, 1), QStringLiteral("Tap NW10"));
    EXPECT_EQ(grid()->cell(1, 16), QStringLiteral("Commercial dishw./washing mach."));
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
    EXPECT_EQ(grid()->cell(0, 0), QStringLiteral("Кол-во"));
    EXPECT_EQ(grid()->cell(1, SumRow), QStringLiteral("Итого"));
    EXPECT_EQ(grid()->cell(1, 9), QStringLiteral("Душ NW10 (Ручной"));
    EXPECT_EQ(grid()->cell(2, 5), QStringLiteral("0.25"));
    EXPECT_EQ(grid()->cell(2, 15), QStringLiteral("11"));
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
    EXPECT_EQ(grid()->cell(3, 5), QStringLiteral("0.25"));
    EXPECT_EQ(grid()->cell(3, 11), QStringLiteral("2.5"));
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
    typeIntoCell(6, QStringLiteral("1.5,"));
    EXPECT_EQ(grid()->cell(0, 6), QStringLiteral("15"));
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
