// What a screen reader hears, asked through QAccessible as assistive technology asks: every readout with
// its caption, value and unit, at start, after a change and after the unit toggle, in the language in force.
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/number_readout.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Every helper below dereferences this interface directly, so each widget passed must have one.
QAccessibleInterface* Accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString Name(QWidget* w)
{
    return Accessible(w)->text(QAccessible::Name);
}

QString Value(QWidget* w)
{
    return Accessible(w)->text(QAccessible::Value);
}

QString Description(QWidget* w)
{
    return Accessible(w)->text(QAccessible::Description);
}

// The name of the label that labels `w` (on Linux, how a screen reader names a box or a list).
QString LabelledBy(QWidget* w)
{
    // Returns the first label relation only; the loop body returns on its first pass.
    for (const auto& [label, relation] : Accessible(w)->relations(QAccessible::Label))
        return label->text(QAccessible::Name);
    // Empty when nothing labels the widget, so a comparison fails rather than dereferencing null.
    return {};
}

} // namespace

// The expected texts here are German with decimal commas, the fixture's setting unless a subclass
// changes locale and userLanguage.
class AccessibilityTest : public WindowTest {
protected:
    // Types a flow and leaves the box with Tab, as a user does.
    void enterFlow(const QString& flow)
    {
        // Clicking first puts the focus in the box so the typed keys reach it; the Tab then moves
        // the focus on.
        clickInto(flowEdit);
        typeInto(flowEdit, flow);
        pressTab();
    }
};

class EnglishAccessibilityTest : public AccessibilityTest {
protected:
    EnglishAccessibilityTest()
    {
        // Set in the constructor, which gtest runs before SetUp.
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
        userLanguage = 0x0409;
    }
};

TEST_F(AccessibilityTest, ReadoutsAreHeardWithCaptionValueAndUnit)
{
    // The name joins caption, value and unit, while the Value text carries value and unit alone;
    // at start the velocity is 1,00 m/s and the flow 7,07 m³/h.
    EXPECT_EQ(Name(velocityReadout), QStringLiteral("Geschwindigk. 1,00 m/s"));
    EXPECT_EQ(Value(velocityReadout), QStringLiteral("1,00 m/s"));
    EXPECT_EQ(Accessible(velocityReadout)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(headLossReadout), QStringLiteral("Druckverlust 3,2 m pro 100 m"));
    EXPECT_EQ(Name(roughnessReadout), QStringLiteral("k-Wert 0,10"));
    EXPECT_EQ(Name(roughnessSpin), QStringLiteral("k-Wert 0,10"));
    EXPECT_EQ(Accessible(roughnessSpin)->role(), QAccessible::SpinBox);
    EXPECT_EQ(Name(flowEdit), QStringLiteral("Förderstrom"));
    // Compared trimmed, so only the number's own characters count.
    EXPECT_EQ(Value(flowEdit).trimmed(), QStringLiteral("7,07"));
    // The flow unit is the box's description, kept apart from its name.
    EXPECT_EQ(Description(flowEdit), QStringLiteral("m³/h"));

    enterFlow(QStringLiteral("1"));
    // Dropping the flow from 7,07 to 1 m³/h through the same bore lowers the velocity in the same
    // ratio: 1,00 × 1 / 7,07 ≈ 0,14 m/s.
    EXPECT_EQ(Name(velocityReadout), QStringLiteral("Geschwindigk. 0,14 m/s"));
    // Re 7 000: the head loss's fuchsia ground is heard as its warning.
    EXPECT_EQ(Name(headLossReadout), QStringLiteral("Druckverlust ") + headLossReadout->text().simplified() +
                                         QStringLiteral(" m pro 100 m Ergebnis wird ungenau !"));
}

TEST_F(EnglishAccessibilityTest, ReadoutsAreHeardInTheLanguageInForce)
{
    // The same start values as the German test, with decimal points and English captions; the
    // toggle's name carries the unit, written m3/h in English.
    EXPECT_EQ(Name(velocityReadout), QStringLiteral("Velocity 1.00 m/s"));
    EXPECT_EQ(Name(headLossReadout), QStringLiteral("Pressure Loss 3.2 m per 100 m"));
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Capacity m3/h"));

    // The same flow in the new unit: 7,07 m³/h / 3,6 ≈ 1,96 l/s, so the velocity stays as it was.
    clickButton(unitToggle);
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Capacity l/s"));
    EXPECT_EQ(Description(flowEdit), QStringLiteral("l/s"));
    EXPECT_EQ(Value(flowEdit).trimmed(), QStringLiteral("1.96"));
    EXPECT_EQ(Name(velocityReadout), QStringLiteral("Velocity 1.00 m/s")); // the toggle changes no velocity

    // Only the language changes, not the locale: the captions turn German but the numbers keep
    // their decimal points, and the unit stays l/s.
    i18n::ApplyLanguage(1); // German, still in litres per second
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Förderstrom l/s"));
    EXPECT_EQ(Description(flowEdit), QStringLiteral("l/s"));
    EXPECT_EQ(Name(velocityReadout), QStringLiteral("Geschwindigk. 1.00 m/s"));
}

TEST_F(AccessibilityTest, TheUnitToggleIsAButtonWhoseUnitFollowsTheToggle)
{
    QAccessibleInterface* toggle = Accessible(unitToggle);
    EXPECT_EQ(toggle->role(), QAccessible::Button);
    // Checkable, with unchecked meaning m³/h and checked meaning l/s.
    EXPECT_TRUE(toggle->state().checkable);
    EXPECT_FALSE(toggle->state().checked); // m³/h
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Förderstrom m³/h"));
    // The description is the shortcut key, which the press action also lists as its key binding.
    EXPECT_EQ(Description(unitToggle), QStringLiteral("F7"));
    ASSERT_NE(toggle->actionInterface(), nullptr);
    EXPECT_EQ(toggle->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("F7")});

    // Pressing it through assistive technology is a click: the unit changes and the flow box follows.
    toggle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mainWindow->flowUnit(), Ls);
    EXPECT_TRUE(toggle->state().checked); // l/s
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Förderstrom l/s"));
    EXPECT_EQ(Description(flowEdit), QStringLiteral("l/s"));
    EXPECT_EQ(Value(flowEdit).trimmed(), QStringLiteral("1,96"));
    // A second click turns it back to m³/h, and the flow box's unit follows.
    clickButton(unitToggle);
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Förderstrom m³/h"));
    EXPECT_EQ(Description(flowEdit), QStringLiteral("m³/h"));

    // The unit's spelling follows the language too: the Russian texts write it in Cyrillic.
    i18n::ApplyLanguage(3);
    EXPECT_EQ(Name(unitToggle), QStringLiteral("Расход м3/ч"));
    EXPECT_EQ(Description(flowEdit), QStringLiteral("м3/ч"));
}

// A screen reader hears the main window as a frame (Orca's "frame") and each dialog as a dialog.
TEST_F(WindowTest, MainWindowIsAFrameAndTheDialogsAreDialogs)
{
    EXPECT_EQ(Accessible(mainWindow)->role(), QAccessible::Window);
    // The object name in the failure message tells which dialog had the wrong role.
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             windows->orificeDialog(), windows->loadUnitDialog(), windows->languageDialog()})
        EXPECT_EQ(Accessible(dialog)->role(), QAccessible::Dialog) << dialog->objectName().toStdString();
}

TEST_F(AccessibilityTest, HeadLossDropsPer100mWhileALengthIsGiven)
{
    // Opening the panel changes the wording only; the number stays 3,2, and closing it brings the
    // per-100-m wording back.
    clickButton(openZetaPanelButton);
    EXPECT_EQ(Name(headLossReadout), QStringLiteral("Druckverlust 3,2 m"));
    clickButton(closeZetaPanelButton);
    EXPECT_EQ(Name(headLossReadout), QStringLiteral("Druckverlust 3,2 m pro 100 m"));
}

TEST_F(AccessibilityTest, StatusHeaderIsReadWithItsWarning)
{
    QAccessibleInterface* header = Accessible(statusHeader);
    EXPECT_EQ(header->role(), QAccessible::StatusBar);
    // With no warning the header's name is empty, so nothing is heard for it at start.
    EXPECT_EQ(header->text(QAccessible::Name), QString());
    EXPECT_EQ(header->childCount(), 0); // its texts are heard once, as its name

    // The click on the diameter box afterwards takes the focus out of the viscosity box before the
    // header is read.
    clickInto(viscosityEdit);
    typeInto(viscosityEdit, QStringLiteral("10")); // Re 5 000: inaccurate
    clickInto(diameterEdit);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("Ergebnis wird ungenau !"));

    clickInto(viscosityEdit);
    typeInto(viscosityEdit, QStringLiteral("100")); // Re 500: unusable, with the Reynolds number
    clickInto(diameterEdit);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("Ergebnis technisch nicht verwertbar ! ") +
                                                   statusHeader->sectionText(1).simplified());
    // Guards against the match above passing on the warning alone when the Reynolds section is
    // empty.
    EXPECT_FALSE(statusHeader->sectionText(1).isEmpty());
}

TEST_F(AccessibilityTest, DialogReadoutsAreHeardWithTheirValues)
{
    OrificeDialog* orifice = windows->orificeDialog();
    orifice->show();
    // Made active and waited for, so the key clicks that follow go to the dialog.
    QApplication::setActiveWindow(orifice);
    ASSERT_TRUE(QTest::qWaitForWindowActive(orifice));
    // Before any input the ζ readout shows 0, its cleared state.
    EXPECT_EQ(Name(find<platform::NumberReadout>(orifice, "STzeta")), QStringLiteral("Zeta-Wert 0"));
    clickInto(find<QLineEdit>(orifice, "EFStrom"));
    typeInto(find<QLineEdit>(orifice, "EFStrom"), QStringLiteral("10"));
    // Each Tab moves on to the next box, so the diameter and the head loss are typed without
    // clicking into them.
    pressTab();
    typeInto(find<QLineEdit>(orifice, "EDurchm"), QStringLiteral("50"));
    pressTab();
    typeInto(find<QLineEdit>(orifice, "EDH"), QStringLiteral("1"));
    pressTab();
    // 10 m³/h through 50 mm: v = 0,002778 m³/s / 0,001963 m² ≈ 1,415 m/s, and ζ = 1 m · 2 · 9,81 /
    // 1,415² ≈ 9,8.
    EXPECT_EQ(Name(find<platform::NumberReadout>(orifice, "STD")), QStringLiteral("Blendendurchm. 30,7 mm"));
    EXPECT_EQ(Name(find<platform::NumberReadout>(orifice, "STzeta")), QStringLiteral("Zeta-Wert 9,8"));
    EXPECT_EQ(Accessible(find<platform::NumberReadout>(orifice, "STzeta"))->role(), QAccessible::StaticText);
    orifice->close();

    LoadUnitDialog* loadUnits = windows->loadUnitDialog();
    loadUnits->show();
    // Only processed, not awaited active, since nothing is typed into this dialog.
    QApplication::processEvents();
    EXPECT_EQ(Name(find<platform::NumberReadout>(loadUnits, "L_S")),
              QStringLiteral("Wasserbedarf 0,599 l/s"));
    // The two readouts give one demand in two units: 0,599 l/s × 3,6 ≈ 2,16 m³/h.
    EXPECT_EQ(Name(find<platform::NumberReadout>(loadUnits, "m3_h")),
              QStringLiteral("Wasserbedarf 2,16 m³/h"));
    EXPECT_EQ(Value(find<platform::NumberReadout>(loadUnits, "m3_h")), QStringLiteral("2,16 m³/h"));
    loadUnits->close();
}

TEST_F(AccessibilityTest, ListsAndBoxesAreLabelledByTheirLabels)
{
    // The combo box is checked three ways: by its label relation, by its own accessible name and
    // by its description.
    EXPECT_EQ(LabelledBy(find<QComboBox>(windows->loadUnitDialog(), "ComboBox1")),
              QStringLiteral("Belastungswerte / Wohneinheit"));
    EXPECT_EQ(find<QComboBox>(windows->loadUnitDialog(), "ComboBox1")->accessibleName(),
              QStringLiteral("Belastungswerte / Wohneinheit"));
    EXPECT_EQ(Description(find<QComboBox>(windows->loadUnitDialog(), "ComboBox1")),
              QStringLiteral("Setzt Standardwerte für Anz."));
    // The grid takes the same caption as its name.
    EXPECT_EQ(Name(find<QWidget>(windows->loadUnitDialog(), "StringGrid1")),
              QStringLiteral("Belastungswerte / Wohneinheit"));
    EXPECT_EQ(LabelledBy(find<QComboBox>(windows->languageDialog(), "ComboBox1")),
              QStringLiteral("New Language:"));
    EXPECT_EQ(LabelledBy(diameterEdit), QStringLiteral("Innendurchm."));
    EXPECT_EQ(LabelledBy(find<QLineEdit>(windows->loadUnitDialog(), "Einheiten")),
              QStringLiteral("Wohneinheiten"));
}

TEST_F(WindowTest, InputsAndReadoutsAreNamedInTheLanguageInForce)
{
    // Each case pairs a language with the flow box's name and unit and the exit button's name
    // expected in it.
    struct Case {
        int language;
        const char* flowName;
        const char* flowUnit;
        const char* exitName;
    };
    const Case cases[] = {{1, "Förderstrom", "m³/h", "Beenden"},
                          {2, "Capacity", "m3/h", "Quit"},
                          {3, "Расход", "м3/ч", "Выход"}};
    // The languages are applied in turn to the same windows, so each case also checks that the
    // previous one's names were replaced.
    for (const Case& c : cases) {
        i18n::ApplyLanguage(c.language);
        EXPECT_EQ(flowEdit->accessibleName(), QString::fromUtf8(c.flowName));
        EXPECT_EQ(flowEdit->accessibleDescription(), QString::fromUtf8(c.flowUnit));
        EXPECT_EQ(exitButton->accessibleName(), QString::fromUtf8(c.exitName));
    }
    // Checked after the loop, with the last language still in force: the language button's name
    // stays English.
    EXPECT_EQ(languageButton->accessibleName(), QStringLiteral("Select Language"));
}

TEST_F(WindowTest, EveryInputReadoutAndButtonHasAnAccessibleName)
{
    for (QWidget* window : std::initializer_list<QWidget*>{
             mainWindow, windows->orificeDialog(), windows->loadUnitDialog(), windows->languageDialog()}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Skips widgets of nested windows, which are checked under their own window, and
            // widgets with no object name.
            if (w->window() != window || w->objectName().isEmpty())
                continue;
            // Inputs are boxes, lists, buttons and the up-down pair; readouts are the
            // NumberReadout widgets plus the main window's own result labels and unit toggle.
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractButton*>(w) || qobject_cast<platform::UpDownButtons*>(w);
            const bool readout = qobject_cast<platform::NumberReadout*>(w) || w == velocityReadout ||
                                 w == headLossReadout || w == roughnessReadout || w == unitToggle;
            if (!input && !readout)
                continue;
            // The failure names the window and the widget by their object names.
            EXPECT_FALSE(Name(w).isEmpty())
                << window->objectName().toStdString() << "." << w->objectName().toStdString();
        }
    }
}
