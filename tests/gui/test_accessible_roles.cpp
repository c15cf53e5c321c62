// What assistive technology is told as the user works: the roles and states of the partial-flow buttons
// and the roughness spin button, the events that make a screen reader ask again (a step, a language
// change), the names of the close arrows, and where Tab goes from the viscosity box.
#include "tests/gui/accessibility_events.h"
#include "tests/gui/window_fixture.h"

#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/accessible.h"
#include "platform/editable_grid.h"
#include "platform/glyph_button.h"
#include "platform/up_down_buttons.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

bool Invisible(const QAccessible::State& s)
{
    return s.invisible;
}

} // namespace

// Records every accessibility event sent while a test runs, as a screen reader would receive it.
class AccessibleEventsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        events = std::make_unique<AccessibilityEvents>();
    }
    void TearDown() override
    {
        events.reset();
        WindowTest::TearDown();
    }

    // The text of the last notification shown in `window`; empty if none.
    QString lastNotification(const QWidget* window) const
    {
        const std::vector<QString> shown = events->notifications(window);
        return shown.empty() ? QString() : shown.back();
    }

    std::unique_ptr<AccessibilityEvents> events;
};

class EnglishAccessibleEventsTest : public AccessibleEventsTest {
protected:
    EnglishAccessibleEventsTest()
    {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
        userLanguage = 0x0409;
    }
};

TEST_F(AccessibleEventsTest, PartialFlowBarIsAGroupOfRadioButtonsHeardOnlyWhileOpen)
{
    QAccessibleInterface* whole = Accessible(partialFlowButton("A"));
    QAccessibleInterface* half = Accessible(partialFlowButton("G"));
    EXPECT_EQ(whole->role(), QAccessible::RadioButton);
    EXPECT_EQ(half->role(), QAccessible::RadioButton);
    EXPECT_EQ(half->text(QAccessible::Name), QStringLiteral("Teil-Förderstrom 1/2"));
    // The group a screen reader names when the focus comes into it: the bar, named by its caption.
    ASSERT_NE(half->parent(), nullptr);
    EXPECT_EQ(half->parent()->text(QAccessible::Name), QStringLiteral("Teil-Förderstrom"));
    EXPECT_EQ(half->parent(), whole->parent());
    EXPECT_TRUE(whole->state().checked);
    EXPECT_FALSE(half->state().checked);
    // Closed at start: below the window's bottom edge, so no screen reader may find any of the bar.
    QWidget* closeArrow = mainWindow->findChild<QWidget*>(QStringLiteral("SpeedButton1"));
    QWidget* caption = mainWindow->findChild<QWidget*>(QStringLiteral("Label9"));
    ASSERT_TRUE(closeArrow && caption);
    for (QAccessibleInterface* control : {whole, half, Accessible(closeArrow), Accessible(caption)})
        EXPECT_TRUE(control->state().invisible) << control->text(QAccessible::Name).toStdString();

    press("F2");
    for (QAccessibleInterface* control : {half, Accessible(closeArrow), Accessible(caption)})
        EXPECT_FALSE(control->state().invisible) << control->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(events->stateChanged(partialFlowButton("G"), Invisible));
    EXPECT_TRUE(events->stateChanged(closeArrow, Invisible));
    clickButton(partialFlowButton("G"));
    EXPECT_TRUE(half->state().checked);
    EXPECT_FALSE(whole->state().checked); // one of one group

    events->clear();
    press("F2"); // closes the bar and takes the whole flow again
    EXPECT_TRUE(whole->state().checked);
    EXPECT_TRUE(half->state().invisible);
    EXPECT_TRUE(Accessible(closeArrow)->state().invisible);
    EXPECT_TRUE(events->stateChanged(partialFlowButton("A"), Invisible));
    EXPECT_TRUE(events->stateChanged(caption, Invisible));
}

TEST_F(AccessibleEventsTest, RoughnessSpinButtonHasTheKValueAndTellsEveryStep)
{
    QAccessibleInterface* spin = Accessible(roughnessSpin);
    ASSERT_NE(spin->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(spin->valueInterface()->currentValue().toDouble(), 0.1);
    EXPECT_EQ(spin->text(QAccessible::Value), QStringLiteral("0,10"));
    EXPECT_DOUBLE_EQ(spin->valueInterface()->minimumStepSize().toDouble(), 0.01); // two decimals heard

    struct Step {
        const char* key;
        double k;
        const char* name;
    };
    const Step steps[] = {{"Up", 0.05, "k-Wert 0,05"},
                          {"Up", 0.0, "k-Wert 0,00"},
                          {"Down", 0.05, "k-Wert 0,05"}};
    clickInto(flowEdit);
    pressTab();
    ASSERT_EQ(focused(), roughnessSpin);
    for (const Step& step : steps) {
        events->clear();
        press(step.key);
        EXPECT_DOUBLE_EQ(spin->valueInterface()->currentValue().toDouble(), step.k) << step.key;
        EXPECT_EQ(spin->text(QAccessible::Name), QString::fromUtf8(step.name));
        EXPECT_EQ(events->count(roughnessSpin, QAccessible::ValueChanged), 1) << step.key;
    }
}

TEST_F(AccessibleEventsTest, CloseArrowsAreNamedForWhatTheyDoAndDescribedByTheirKeys)
{
    struct Case {
        int language;
        const char* partialFlows;
        const char* zetaPanel;
    };
    const Case cases[] = {
        {1, "Teil-Ströme schließen, voller Förderstrom", "Zeta + Länge schließen"},
        {2, "Close fractions, total flow", "Close Zeta + Length"},
        {3, "Закрыть частичную подачу, полный расход", "Закрыть сопротивление + длину"},
    };
    for (const Case& c : cases) {
        i18n::ApplyLanguage(c.language);
        EXPECT_EQ(Accessible(closePartialFlowsButton)->text(QAccessible::Name),
                  QString::fromUtf8(c.partialFlows));
        EXPECT_EQ(Accessible(closeZetaPanelButton)->text(QAccessible::Name), QString::fromUtf8(c.zetaPanel));
        // Not the names of the buttons that open their rooms.
        EXPECT_NE(Accessible(closePartialFlowsButton)->text(QAccessible::Name),
                  Accessible(openPartialFlowsButton)->text(QAccessible::Name));
        EXPECT_NE(Accessible(closeZetaPanelButton)->text(QAccessible::Name),
                  Accessible(openZetaPanelButton)->text(QAccessible::Name));
    }
    EXPECT_EQ(Accessible(closePartialFlowsButton)->text(QAccessible::Description), QStringLiteral("F2"));
    EXPECT_EQ(Accessible(closeZetaPanelButton)->text(QAccessible::Description), QStringLiteral("F3"));
}

// After a language change a screen reader asks again for every name that changed: the readouts, the spin
// button, the unit toggle and the window titles, in the main window and in the dialogs (inputs and buttons
// are renamed with setAccessibleName, which tells it itself).
TEST_F(EnglishAccessibleEventsTest, ALanguageChangeTellsEveryChangedName)
{
    OrificeDialog* orifice = windows->orificeDialog();
    LoadUnitDialog* loadUnits = windows->loadUnitDialog();
    QWidget* orificeBore = find<QWidget>(orifice, "STD");
    QWidget* demand = find<QWidget>(loadUnits, "L_S");
    events->clear();
    i18n::ApplyLanguage(1);
    ASSERT_EQ(Accessible(velocityReadout)->text(QAccessible::Name), QStringLiteral("Geschwindigk. 1.00 m/s"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{orifice, loadUnits, velocityReadout, headLossReadout,
                                         roughnessReadout, roughnessSpin, unitToggle, orificeBore, demand})
        EXPECT_GE(events->count(w, QAccessible::NameChanged), 1) << w->objectName().toStdString();
    // The results' description is their hint, which names the copy key in the new language.
    EXPECT_GE(events->count(velocityReadout, QAccessible::DescriptionChanged), 1);
    EXPECT_EQ(Accessible(mainWindow)->text(QAccessible::Name), mainWindow->windowTitle());
}

TEST_F(AccessibleEventsTest, TabFromTheViscosityBoxFollowsTheTabOrder)
{
    // Without the loss-coefficient panel Tab goes round to the first box, as from the spin button.
    press("F8");
    ASSERT_EQ(focused(), viscosityEdit);
    pressTab();
    EXPECT_EQ(focused(), diameterEdit);

    press("F3");
    press("F8");
    ASSERT_EQ(focused(), viscosityEdit);
    pressTab();
    EXPECT_EQ(focused(), zetaEdit);
    pressTab();
    EXPECT_EQ(focused(), lengthEdit);
    pressTab();
    EXPECT_EQ(focused(), diameterEdit);

    // The viscosity box stays out of the tab order itself.
    clickInto(flowEdit);
    pressTab();
    EXPECT_EQ(focused(), roughnessSpin);
    pressTab();
    EXPECT_EQ(focused(), zetaEdit);
}

// A count typed into the load-unit grid is heard with what it changed: the fixture's total, the sum and the
// demand; so is a new number of dwellings. In both languages, with the window's own captions.
TEST_F(AccessibleEventsTest, LoadUnitGridTellsTotalsAndDemandAsTheyChange)
{
    LoadUnitDialog* dialog = windows->loadUnitDialog();
    auto* grid = find<platform::EditableGrid>(dialog, "StringGrid1");
    auto* dwellings = find<QLineEdit>(dialog, "Einheiten");
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    struct Case {
        int language;
        const char* count;
        const char* afterCount;
        const char* afterDwellings;
    };
    const Case cases[] = {
        {1, "3", "ges. 1,5, Summe 6,25, Wasserbedarf 0,625 l/s 2,25 m³/h", "Wasserbedarf 1,08 l/s 3,9 m³/h"},
        {2, "0", "tot. 0, Total 4,75, Consumption 0,545 l/s 1,96 m3/h", "Consumption 0,944 l/s 3,4 m3/h"},
    };
    for (const Case& c : cases) {
        i18n::ApplyLanguage(c.language);
        grid->setCurrentCell(5, 0); // the wash basins, two of them in a flat
        grid->cellEditor()->setFocus();
        grid->cellEditor()->selectAll();
        events->clear();
        QTest::keyClicks(grid->cellEditor(), QString::fromLatin1(c.count));
        EXPECT_EQ(lastNotification(dialog).toStdString(), c.afterCount);

        dwellings->setFocus();
        dwellings->selectAll();
        events->clear();
        QTest::keyClicks(dwellings, QStringLiteral("3"));
        EXPECT_EQ(lastNotification(dialog).toStdString(), c.afterDwellings);
        dwellings->selectAll();
        QTest::keyClicks(dwellings, QStringLiteral("1"));
    }

    // An emptied count changes nothing, so nothing is heard.
    grid->cellEditor()->setFocus();
    grid->cellEditor()->selectAll();
    events->clear();
    QTest::keyClick(grid->cellEditor(), Qt::Key_Backspace);
    EXPECT_EQ(lastNotification(dialog), QString());
    dialog->close();
}
