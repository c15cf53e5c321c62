// Ctrl+Shift+C takes the calculation away: pressed in the main window or in a dialog, whatever control has
// the focus, it puts the window's figures on the clipboard as they stand on the screen, in the language in
// force with the locale's decimal separator, and changes nothing: no input is left, no figure moves.
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/colours.h"
#include "platform/editable_grid.h"
#include "platform/number_readout.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace {

constexpr const char* CopyKey = "Ctrl+Shift+C";

} // namespace

// Fixture for the copy tests, built on WindowTest, which supplies the windows, their named
// controls, the key and click helpers and the recorded messages.
class CopyCalculationTest : public WindowTest {
protected:
    // Presses the copy key where the focus is and returns what it put on the clipboard.
    QString copy()
    {
        // The clipboard is seeded with a known text so that a key that copied nothing reads back
        // as "before", not as whatever an earlier test or the desktop left there.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        press(CopyKey);
        return QGuiApplication::clipboard()->text();
    }

    // Types into a box and leaves it with Tab, as a user does.
    void enter(QLineEdit* box, const QString& text)
    {
        // The Tab matters: a box's exit runs only as the focus leaves it, so without it the typed
        // value would not reach the calculation or the readouts (see
        // TheKeyRunsNoExitAndChangesNoFigure).
        clickInto(box);
        typeInto(box, text);
        pressTab();
    }
};

// Same tests under a US English locale, so captions are English and decimals use a point. The two
// fields are set in the constructor, which gtest runs before SetUp.
class EnglishCopyCalculationTest : public CopyCalculationTest {
protected:
    EnglishCopyCalculationTest()
    {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
        userLanguage = 0x0409;
    }
};

TEST_F(CopyCalculationTest, MainWindowWithThePanelClosed)
{
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("80"));
    pressEnter(); // on to the flow box, which the exit of the diameter box rewrote
    typeInto(flowEdit, QStringLiteral("12"));
    pressTab();
    // Asserted, not expected: if a readout differs, the copied text differs too and the comparison
    // below would only repeat the failure. 12 m³/h is 0.00333 m³/s; through 80 mm (area 0.005027
    // m²) that gives 0.663 m/s, shown as 0,66.
    ASSERT_EQ(velocityReadout->text().trimmed(), QStringLiteral("0,66"));
    ASSERT_EQ(headLossReadout->text().trimmed(), QStringLiteral("0,9"));

    // One figure per line, each ending in a newline, with the window's German captions and comma
    // decimals. With the panel closed there is no ζ or length line, and the loss is given per 100
    // m.
    EXPECT_EQ(copy().toStdString(), std::string("Brisvane 1.3\n"
                                                "Förderstrom: 12,0 m³/h\n"
                                                "Innendurchm.: 80 mm\n"
                                                "Viskosität: 1 mm²/s\n"
                                                "k-Wert: 0,10 (Rauigkeitsklasse 3)\n"
                                                "Geschwindigk.: 0,66 m/s\n"
                                                "Druckverlust: 0,9 m pro 100 m\n"));
}

// F3 opens the ζ panel and F7 switches the flow unit to l/s. The default 7,07 m³/h becomes 7.07 /
// 3.6 = 1.964, copied as 1.96 l/s. Through the default 50 mm it still gives 1.00 m/s.
TEST_F(EnglishCopyCalculationTest, MainWindowWithThePanelOpenInLitresPerSecond)
{
    press("F3");
    ASSERT_TRUE(zetaPanel->isVisible());
    enter(zetaEdit, QStringLiteral("2.5"));
    enter(lengthEdit, QStringLiteral("12"));
    press("F7");
    clickInto(flowEdit);
    pressTab(); // on to the roughness spin button
    // Down picks a rougher class: the copy shows class 4 with k 0.20 where the default is class 3
    // with 0.10.
    press("Down");
    pressTab(); // the rougher class takes effect as the spin button is left
    ASSERT_EQ(velocityReadout->text().trimmed(), QStringLiteral("1.00"));
    ASSERT_EQ(headLossReadout->text().trimmed(), QStringLiteral("0.5"));

    // With the panel open, the copy adds Total Zeta and Length lines and gives the loss over the
    // entered 12 m instead of per 100 m. The English units are spelt mm2/s and m3/h, not with
    // superscripts.
    EXPECT_EQ(copy().toStdString(), std::string("Brisvane 1.3\n"
                                                "Capacity: 1.96 l/s\n"
                                                "Inner Diam.: 50 mm\n"
                                                "Viscosity: 1 mm2/s\n"
                                                "k-Value: 0.20 (Roughness class 4)\n"
                                                "Total Zeta: 2.5\n"
                                                "Length: 12 m\n"
                                                "Velocity: 1.00 m/s\n"
                                                "Pressure Loss: 0.5 m over 12 m\n"));

    press("F3"); // closed again: ζ and length are gone and the loss is per 100 m
    const QString closed = copy();
    EXPECT_FALSE(closed.contains(QStringLiteral("Total Zeta"))) << closed.toStdString();
    EXPECT_FALSE(closed.contains(QStringLiteral("Length"))) << closed.toStdString();
    EXPECT_TRUE(closed.endsWith(QStringLiteral(" m per 100 m\n"))) << closed.toStdString();
}

TEST_F(CopyCalculationTest, TheReynoldsWarningAndNumber)
{
    // The flow is typed with a German comma. At 0,1 m³/h the velocity drops to 0,01 m/s, and the
    // status header's second section holds the Reynolds number. The copy then appends the warning
    // line and that number after the loss.
    enter(flowEdit, QStringLiteral("0,1"));
    ASSERT_EQ(statusHeader->sectionText(1).trimmed(), QStringLiteral("Re = 7.074E-01"));

    EXPECT_EQ(copy().toStdString(), std::string("Brisvane 1.3\n"
                                                "Förderstrom: 0,10 m³/h\n"
                                                "Innendurchm.: 50 mm\n"
                                                "Viskosität: 1 mm²/s\n"
                                                "k-Wert: 0,10 (Rauigkeitsklasse 3)\n"
                                                "Geschwindigk.: 0,01 m/s\n"
                                                "Druckverlust: 0,0 m pro 100 m\n"
                                                "Ergebnis technisch nicht verwertbar !\n"
                                                "Re = 7.074E-01\n"));
}

TEST_F(CopyCalculationTest, TheLanguageInForceWithTheLocalesSeparator)
{
    i18n::ApplyLanguage(2); // English texts, German numbers
    const QString text = copy();
    // Only the first and last lines are checked. The captions follow ApplyLanguage, while the
    // numbers keep the comma of the fixture's German locale.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Brisvane 1.3\nCapacity: 7,07 m3/h\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nVelocity: 1,00 m/s\nPressure Loss: 3,2 m per 100 m\n")))
        << text.toStdString();
}

TEST_F(CopyCalculationTest, TheKeyActsWhereverTheFocusIs)
{
    const QString expected = copy();
    ASSERT_TRUE(expected.startsWith(QStringLiteral("Brisvane 1.3\nFörderstrom: 7,07 m³/h\n")));
    press("F3"); // the panel's boxes can take the focus; the copy then names ζ and length too
    // withPanel is the reference for every place below: the copy must be the same text wherever
    // the focus sits.
    const QString withPanel = copy();
    ASSERT_TRUE(withPanel.contains(QStringLiteral("\nSumme Zeta: 0\nLänge: 100 m\n")))
        << withPanel.toStdString();

    // Each place pairs a way of putting the focus on a control with the control that should then
    // hold it. reach is a std::function so the lambdas can capture the fixture by reference.
    struct Place {
        const char* name;
        std::function<void()> reach;
        QWidget* focus;
    };
    const Place places[] = {
        {"diameter box", [&] { clickInto(diameterEdit); }, diameterEdit},
        {"flow box", [&] { clickInto(flowEdit); }, flowEdit},
        {"viscosity box", [&] { press("F8"); }, viscosityEdit},
        {"roughness spin button", [&] { clickInto(flowEdit), pressTab(); }, roughnessSpin},
        {"zeta box", [&] { clickInto(zetaEdit); }, zetaEdit},
        {"length box", [&] { clickInto(lengthEdit); }, lengthEdit},
        {"unit toggle", [&] { press("F7"), press("F7"); }, unitToggle}, // the unit there and back
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        place.reach();
        // Asserted so that a focus landing elsewhere stops the test, rather than comparing a copy
        // made from the wrong control.
        ASSERT_EQ(focused(), place.focus);
        EXPECT_EQ(copy(), withPanel);
        // The key must also leave the focus where it was.
        EXPECT_EQ(focused(), place.focus);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CopyCalculationTest, TheKeyRunsNoExitAndChangesNoFigure)
{
    // A diameter below its bound typed and not yet left: an exit would reject it with a message box.
    clickInto(diameterEdit);
    typeInto(diameterEdit, QStringLiteral("3"));
    // Recorded so the test can show the copy leaves the box's colour as it stood while typing.
    const QColor mark = platform::Color(diameterEdit);
    const hydraulics::FlowState state = mainWindow->flowState();
    // Gathers every shown figure, including both status header sections and the hairline's x
    // position, so one comparison covers them all before and after the copy.
    const auto shown = [&] {
        return QStringList{flowEdit->text(),
                           diameterEdit->text(),
                           viscosityEdit->text(),
                           roughnessReadout->text(),
                           velocityReadout->text(),
                           headLossReadout->text(),
                           statusHeader->sectionText(0),
                           statusHeader->sectionText(1),
                           QString::number(mainWindow->hairlineX())};
    };
    const QStringList before = shown();

    // The copy takes the diameter from the box text (3) but the velocity from the readout, which
    // still holds the result for the diameter in force before, 1,00 m/s.
    const QString text = copy();
    EXPECT_TRUE(text.contains(QStringLiteral("\nInnendurchm.: 3 mm\n"))) << "as the box shows it";
    EXPECT_TRUE(text.contains(QStringLiteral("\nGeschwindigk.: 1,00 m/s\n"))) << "as the readout shows it";
    EXPECT_TRUE(messages.empty()) << "no exit ran";
    EXPECT_EQ(focused(), diameterEdit);
    EXPECT_EQ(platform::Color(diameterEdit), mark);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(mainWindow->flowState().diameter, state.diameter);
    EXPECT_EQ(mainWindow->flowState().flow, state.flow);
    EXPECT_EQ(mainWindow->flowState().velocity, state.velocity);

    pressTab(); // the exit runs only now
    // Exactly one message: the rejection of the 3, which was held back until the focus left the
    // box.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CopyCalculationTest, AScreenReaderHearsThatTheCalculationWasCopied)
{
    // NotificationText reads what the window last announced; nothing has been announced before the
    // first copy.
    EXPECT_EQ(NotificationText(mainWindow), QString());
    copy();
    EXPECT_EQ(NotificationText(mainWindow), QStringLiteral("Berechnung kopiert"));
    i18n::ApplyLanguage(3);
    copy();
    // After ApplyLanguage(3) the announcement is the Russian one, so it follows the language in
    // force at each copy.
    EXPECT_EQ(NotificationText(mainWindow), QStringLiteral("Расчет скопирован"));
}

TEST_F(CopyCalculationTest, TheOrificeDialogCopiesItsOwnCalculation)
{
    OrificeDialog* dialog = windows->orificeDialog();
    QLineEdit* headLossBox = find<QLineEdit>(dialog, "EDH");
    auto* boreReadout = find<platform::NumberReadout>(dialog, "STD");
    QString computed, typed, bore;
    // runDialog is given the key that opens the dialog, the steps to run while it is up and a key
    // pressed after them. Results are kept in outer strings and compared once it returns.
    runDialog(
        "F4", dialog,
        [&] {
            clickInto(headLossBox);
            typeInto(headLossBox, QStringLiteral("1"));
            pressTab();
            // Copied after the Tab, so bore and zeta are computed for a head loss of 1 m.
            computed = copy();
            bore = boreReadout->text();
            clickInto(headLossBox);
            typeInto(headLossBox, QStringLiteral("2")); // not left: the readouts keep the result for 1 m
            typed = copy();
            EXPECT_EQ(focused(), headLossBox);
            EXPECT_EQ(boreReadout->text(), bore);
            EXPECT_EQ(NotificationText(dialog), QStringLiteral("Berechnung kopiert"));
        },
        "F4");
    EXPECT_EQ(computed.toStdString(), std::string("Blendenberechnung\n"
                                                  "Förderstrom[m³/h]: 7,07\n"
                                                  "Rohrdurchmesser: 50 mm\n"
                                                  "Druckverlust [m]: 1\n"
                                                  "Blendendurchm.: 27,1 mm\n"
                                                  "Zeta-Wert: 19,6\n"));
    // The only difference allowed is the head-loss line, which follows the box text as typed. Bore
    // and zeta stay those computed for 1 m.
    EXPECT_EQ(typed, QString(computed).replace(QStringLiteral("[m]: 1\n"), QStringLiteral("[m]: 2\n")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(EnglishCopyCalculationTest, TheLoadUnitDialogCopiesItsOwnCalculation)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    auto* typeList = find<QComboBox>(dialog, "ComboBox1");
    auto* dwellingsBox = find<QLineEdit>(dialog, "Einheiten");
    QString inEditor, inList, inBox;
    runDialog(
        "F5", dialog,
        [&] {
            const QRect cell = grid->visualRect(grid->model()->index(2, 0)); // the NW20 tap's count
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            // The click opens the cell's line editor. selectAll before typing makes the 2 replace
            // the count rather than add to it.
            QLineEdit* editor = grid->cellEditor();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("2"));
            ASSERT_EQ(focused(), editor);
            // Copied while the editor is still open: the expected text has 2 × Tap NW20, tot. 32,
            // so the uncommitted editor text counts. The total 32 + 0.25 + 1 + 1 + 1 + 2.5 = 37.75
            // includes it.
            inEditor = copy();
            EXPECT_EQ(focused(), editor);
            typeList->setFocus(Qt::TabFocusReason);
            // The same copy is expected from the type list and from the dwellings box.
            inList = copy();
            clickInto(dwellingsBox);
            inBox = copy();
        },
        "F5");
    // 5.53 m3/h is 1.536 l/s, which rounds to the 1.54 shown; both figures come from one flow,
    // rounded separately.
    EXPECT_EQ(inEditor.toStdString(), std::string("Load Values acc. ÖNORM B2531 T1\n"
                                                  "Load Value per Dwelling (Flat):\n"
                                                  "2 × Tap NW20: LV 16, tot. 32\n"
                                                  "1 × Flush box, Bidet etc.: LV 0.25, tot. 0.25\n"
                                                  "2 × Wash basin: LV 0.5, tot. 1\n"
                                                  "1 × Kitchen tap, wash basin tap: LV 1.0, tot. 1\n"
                                                  "1 × Dishwasher, washing machine: LV 1.0, tot. 1\n"
                                                  "1 × Bath tub incl. shower: LV 2.5, tot. 2.5\n"
                                                  "Total: 37.75\n"
                                                  "No. of Dwellings: 1\n"
                                                  "Consumption: 1.54 l/s = 5.53 m3/h\n"));
    EXPECT_EQ(inList, inEditor);
    EXPECT_EQ(inBox, inEditor);
    EXPECT_TRUE(messages.empty());
}
