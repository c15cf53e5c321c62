// Every command from the keyboard: each key does what the click on its button does, only while the button
// can be used, and the hints, screen readers and help documents say which key it is.
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/copy_command.h"
#include "platform/glyph_button.h"
#include "platform/help_viewer.h"
#include "platform/key_hint.h"
#include "platform/toggle_button.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <utility>

class KeyboardTest : public WindowTest {
protected:
    // What the hint shows when the pointer rests on `control`.
    QString shownHint(QWidget* control)
    {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &event);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

    int clientHeight() const { return mainWindow->height(); }

    // Every window with its keys, the dialogs made as their first use makes them.
    QList<std::pair<QWidget*, QList<platform::KeyCommand>>> windowsWithKeys() const
    {
        return {{mainWindow, mainWindow->keyCommands()},
                {windows->orificeDialog(), windows->orificeDialog()->keyCommands()},
                {windows->loadUnitDialog(), windows->loadUnitDialog()->keyCommands()},
                {windows->languageDialog(), windows->languageDialog()->keyCommands()}};
    }
};

TEST_F(KeyboardTest, FunctionKeysOpenAndCloseTheBarAndThePanel)
{
    const int shortHeight = clientHeight();
    press("F2");
    EXPECT_FALSE(openPartialFlowsButton->isEnabled());
    EXPECT_EQ(clientHeight(), shortHeight + 24);
    press("F2"); // now the bar's close button: the disabled BtnMulti takes no key
    EXPECT_TRUE(openPartialFlowsButton->isEnabled());
    EXPECT_EQ(clientHeight(), shortHeight);

    press("F3");
    EXPECT_TRUE(zetaPanel->isVisible());
    EXPECT_FALSE(referenceLengthLabel->isVisible());
    press("F3");
    EXPECT_FALSE(zetaPanel->isVisible());
    EXPECT_TRUE(openZetaPanelButton->isEnabled());
}

TEST_F(KeyboardTest, AKeyActsLikeTheClickOnItsButton)
{
    // The click on the bar's button leaves the flow box first, so the flow typed there becomes the 100 %.
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("12"));
    press("F2");
    EXPECT_EQ(focused(), flowEdit); // back in the box left, after its exit
    EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 12.0f);

    // The unit toggle: the flow typed is read in the unit still in force, then shown in the new one.
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("9"));
    press("F7");
    EXPECT_EQ(mainWindow->flowUnit(), Ls);
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 9.0f);
    EXPECT_EQ(flowEdit->text().trimmed(), QStringLiteral("2,50"));
    EXPECT_EQ(unitToggle->text(), QStringLiteral("l/s"));
    press("F7");
    EXPECT_EQ(mainWindow->flowUnit(), M3h);
}

TEST_F(KeyboardTest, PartialFlowKeysActOnlyWhileTheBarIsOpen)
{
    clickInto(flowEdit);
    typeInto(flowEdit, QStringLiteral("12"));
    pressTab();
    press("Alt+5");
    EXPECT_FLOAT_EQ(mainWindow->flowState().flow, 12.0f) << "the bar is closed";
    EXPECT_TRUE(partialFlowButton("A")->isChecked());

    press("F2");
    struct Case {
        const char* key;
        platform::GlyphButton* button;
        float flow;
    };
    const Case cases[] = {
        {"Alt+5", partialFlowButton("B"), 10},     {"Ctrl+4", partialFlowButton("C"), 9.6f},
        {"Ctrl+Alt+3", partialFlowButton("D"), 9}, {"Alt+4", partialFlowButton("E"), 8},
        {"Ctrl+3", partialFlowButton("F"), 7.2f},  {"Alt+3", partialFlowButton("G"), 6},
        {"Ctrl+2", partialFlowButton("H"), 4.8f},  {"Alt+2", partialFlowButton("I"), 4},
        {"Ctrl+Alt+1", partialFlowButton("J"), 3}, {"Ctrl+1", partialFlowButton("K"), 2.4f},
        {"Alt+1", partialFlowButton("L"), 2},      {"Alt+6", partialFlowButton("A"), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        press(c.key);
        EXPECT_FLOAT_EQ(mainWindow->flowState().flow, c.flow);
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_FLOAT_EQ(mainWindow->flowState().fullFlow, 12.0f);
    }
}

TEST_F(KeyboardTest, ADisabledButtonTakesNoKey)
{
    orificeButton->setEnabled(false);
    press("F4"); // a dialog opened here would stay open and fail the test
    EXPECT_FALSE(windows->orificeDialog()->isVisible());
    press("F3");
    ASSERT_FALSE(openZetaPanelButton->isEnabled());
    press("F3"); // the panel's close button, never the disabled BtnZeta again
    EXPECT_FALSE(zetaPanel->isVisible());
}

TEST_F(KeyboardTest, DialogsOpenAndCloseByTheirKeys)
{
    OrificeDialog* orifice = windows->orificeDialog();
    QLineEdit* orificeFlow = find<QLineEdit>(orifice, "EFStrom");
    QLineEdit* orificeHeadLoss = find<QLineEdit>(orifice, "EDH");
    ASSERT_TRUE(orificeFlow && orificeHeadLoss);
    runDialog(
        "F4", orifice,
        [&] {
            press("F1"); // the main window's keys do not act while a dialog is in front
            press("F2");
            EXPECT_FALSE(platform::HelpIsShown());
            EXPECT_TRUE(openPartialFlowsButton->isEnabled());
            orificeHeadLoss->setText(QStringLiteral("1"));
            press("Ctrl+N"); // reset: every box back to 0
            EXPECT_EQ(orificeFlow->text(), QStringLiteral("0"));
            EXPECT_EQ(orificeHeadLoss->text(), QStringLiteral("0"));
        },
        "F4");

    runDialog(
        "F5", windows->loadUnitDialog(), [] {}, "F5");
    EXPECT_EQ(focused(), flowEdit); // the load-unit hand-over puts the focus into the flow box

    LanguageDialog* language = windows->languageDialog();
    runDialog(
        "F6", language, [&] { find<QComboBox>(language, "ComboBox1")->setCurrentIndex(2); }, "Alt+O");
    EXPECT_EQ(i18n::State().languageBase, 12000);
}

// No window has a cancel button: Escape closes no dialog, wherever its focus is, and not the main window.
TEST_F(KeyboardTest, EscapeClosesNoWindow)
{
    const struct {
        const char* openKey;
        QWidget* dialog;
        const char* closeKey;
    } dialogs[] = {
        {"F4", windows->orificeDialog(), "F4"},
        {"F5", windows->loadUnitDialog(), "F5"},
        {"F6", windows->languageDialog(), "Alt+O"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.openKey);
        runDialog(
            d.openKey, d.dialog,
            [&] {
                press("Escape");
                EXPECT_TRUE(d.dialog->isVisible());
            },
            d.closeKey);
    }
    press("Escape");
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(KeyboardTest, F8TakesTheFocusToTheViscosityBoxAndAltXQuits)
{
    clickInto(diameterEdit);
    press("F8");
    EXPECT_EQ(focused(), viscosityEdit);
    press("Alt+X");
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(KeyboardTest, HintsShowTheKeyAndKeepTheirText)
{
    EXPECT_EQ(shownHint(exitButton), QStringLiteral("Beenden (Alt+X)"));
    EXPECT_EQ(exitButton->toolTip(), QStringLiteral("Beenden"));
    EXPECT_EQ(shownHint(languageButton), QStringLiteral("Select Language (F6)"));
    EXPECT_EQ(shownHint(unitToggle), QStringLiteral("F7"));
    EXPECT_EQ(shownHint(partialFlowButton("G")), QStringLiteral("Alt+3"));

    OrificeDialog* orifice = windows->orificeDialog();
    orifice->show();
    QApplication::processEvents();
    EXPECT_EQ(shownHint(find<QWidget>(orifice, "SpeedButton1")), QStringLiteral("Zurück (F4)"));
    EXPECT_EQ(shownHint(find<QWidget>(orifice, "SpeedButton2")), QStringLiteral("Alles Neu (Strg+N)"));
    orifice->close();

    // The results say how the calculation is taken away, in every window that has one; the key is named
    // as a German keyboard names it.
    const QString copyHint = QStringLiteral("Berechnung kopieren (Strg+Umschalt+C)");
    for (QWidget* result :
         {static_cast<QWidget*>(velocityReadout), static_cast<QWidget*>(headLossReadout),
          find<QWidget>(windows->orificeDialog(), "STD"), find<QWidget>(windows->orificeDialog(), "STzeta"),
          find<QWidget>(windows->loadUnitDialog(), "L_S"),
          find<QWidget>(windows->loadUnitDialog(), "m3_h")}) {
        SCOPED_TRACE(result->objectName().toStdString());
        result->window()->show();
        QApplication::processEvents();
        EXPECT_EQ(shownHint(result), copyHint);
        if (result->window() != mainWindow)
            result->window()->close();
    }
    EXPECT_EQ(shownHint(roughnessReadout), QString()) << "not a result";

    i18n::ApplyLanguage(3); // a new language keeps the keys
    EXPECT_EQ(shownHint(exitButton), QStringLiteral("Выход (Alt+X)"));
    EXPECT_EQ(shownHint(headLossReadout), QStringLiteral("Копировать расчет (Ctrl+Shift+C)"));
}

TEST_F(KeyboardTest, EveryKeyIsKnownToScreenReaders)
{
    for (const auto& [window, keys] : windowsWithKeys()) {
        ASSERT_FALSE(keys.isEmpty()) << window->objectName().toStdString();
        for (const platform::KeyCommand& k : keys) {
            ASSERT_NE(k.control, nullptr) << window->objectName().toStdString();
            EXPECT_EQ(k.control->window(), window);
            if (qobject_cast<QLineEdit*>(k.control))
                continue; // a box reached by a key is no button
            SCOPED_TRACE((window->objectName() + u'.' + k.control->objectName()).toStdString());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(k.control);
            ASSERT_NE(accessible->actionInterface(), nullptr);
            // A button that stays down (a partial-flow button) offers "toggle", which names no key: there the
            // description alone says it.
            const QStringList actions = accessible->actionInterface()->actionNames();
            if (actions.contains(QAccessibleActionInterface::pressAction()) || !k.control->isEnabled()) {
                EXPECT_EQ(accessible->actionInterface()->keyBindingsForAction(
                              QAccessibleActionInterface::pressAction()),
                          QStringList{k.key.toString()});
            }
            EXPECT_EQ(accessible->text(QAccessible::Description), platform::KeyText(k.key));
        }
    }
}

TEST_F(KeyboardTest, EveryHelpDocumentListsEveryKey)
{
    for (int language = 1; language <= 3; ++language) {
        i18n::ApplyLanguage(language); // the keys are named in the document's language
        const QString file =
            QStringLiteral("brisvane-") + i18n::LoadText(1000 + language) + QStringLiteral(".hlp");
        const QString path = platform::FindHelpDocument(file);
        ASSERT_FALSE(path.isEmpty()) << file.toStdString();
        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(path));
        const QString text = browser.toPlainText();
        for (const auto& [window, keys] : windowsWithKeys()) {
            for (const platform::KeyCommand& k : keys) {
                const QString key = platform::KeyText(k.key);
                EXPECT_TRUE(text.contains(key)) << file.toStdString() << ": " << key.toStdString();
            }
        }
        // The key that copies the calculation, with the words of its hint.
        EXPECT_TRUE(text.contains(platform::KeyText(platform::CopyCalculationKey()))) << file.toStdString();
        EXPECT_TRUE(text.contains(i18n::LoadText(10000 + 1000 * language + TextId::CopyCalculationHint)))
            << file.toStdString();
    }
}
