// Every command from the keyboard: each key does what the click on its button does, only while the button
// can be used, and the hints, screen readers and help documents say which key it is.
#include "tests/gui/window_fixture.h"

#include "app/accessibility.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "dialogs/language_dialog.h"
#include "i18n/i18n.h"
#include "i18n/text_table.h"
#include "platform/help_viewer.h"
#include "platform/key_hint.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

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

class KeyboardTest : public WindowTest {
protected:
    // Presses a key where the focus is, as the user does.
    void press(const char* key)
    {
        const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        QApplication::processEvents();
    }

    // Presses `key` in the main window to open a dialog, runs `inside` in its modal loop and leaves it with
    // `closeKey`; returns when the main window's handler has finished.
    void runDialog(const char* key, QWidget* dialog, const std::function<void()>& inside, const char* closeKey)
    {
        bool wasModal = false;
        QTimer::singleShot(0, [this, dialog, inside, closeKey, &wasModal] {
            wasModal = QApplication::activeModalWidget() == dialog;
            QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            inside();
            press(closeKey);
        });
        press(key);
        EXPECT_TRUE(wasModal) << key;
        EXPECT_FALSE(dialog->isVisible()) << closeKey;
        QApplication::setActiveWindow(mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
        QApplication::processEvents();
    }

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
};

TEST_F(KeyboardTest, FunctionKeysOpenAndCloseTheBarAndThePanel)
{
    const int shortHeight = clientHeight();
    press("F2");
    EXPECT_FALSE(mainWindow->BtnMulti->isEnabled());
    EXPECT_EQ(clientHeight(), shortHeight + 24);
    press("F2"); // now the bar's close button: the disabled BtnMulti takes no key
    EXPECT_TRUE(mainWindow->BtnMulti->isEnabled());
    EXPECT_EQ(clientHeight(), shortHeight);

    press("F3");
    EXPECT_TRUE(mainWindow->Panel2->isVisible());
    EXPECT_FALSE(mainWindow->Label5->isVisible());
    press("F3");
    EXPECT_FALSE(mainWindow->Panel2->isVisible());
    EXPECT_TRUE(mainWindow->BtnZeta->isEnabled());
}

TEST_F(KeyboardTest, AKeyActsLikeTheClickOnItsButton)
{
    // The click on the bar's button leaves the flow box first, so the flow typed there becomes the 100 %.
    clickInto(mainWindow->EQ);
    typeInto(mainWindow->EQ, QStringLiteral("12"));
    press("F2");
    EXPECT_EQ(focused(), mainWindow->Panel1);
    EXPECT_FLOAT_EQ(mainWindow->State.FullFlow, 12.0f);

    // The unit toggle: the flow typed is read in the unit still in force, then shown in the new one.
    clickInto(mainWindow->EQ);
    typeInto(mainWindow->EQ, QStringLiteral("9"));
    press("F7");
    EXPECT_FALSE(mainWindow->UnitsM3h);
    EXPECT_FLOAT_EQ(mainWindow->State.Flow, 9.0f);
    EXPECT_EQ(mainWindow->EQ->text().trimmed(), QStringLiteral("2,50"));
    EXPECT_EQ(mainWindow->Btn1->caption(), QStringLiteral("l/s"));
    press("F7");
    EXPECT_TRUE(mainWindow->UnitsM3h);
}

TEST_F(KeyboardTest, PartialFlowKeysActOnlyWhileTheBarIsOpen)
{
    clickInto(mainWindow->EQ);
    typeInto(mainWindow->EQ, QStringLiteral("12"));
    pressTab();
    press("Alt+5");
    EXPECT_FLOAT_EQ(mainWindow->State.Flow, 12.0f) << "the bar is closed";
    EXPECT_TRUE(mainWindow->A->isChecked());

    press("F2");
    struct Case { const char* key; platform::SpeedButton* button; float flow; };
    const Case cases[] = {
        {"Alt+5", mainWindow->B, 10},      {"Ctrl+4", mainWindow->C, 9.6f},  {"Ctrl+Alt+3", mainWindow->D, 9}, {"Alt+4", mainWindow->E, 8},
        {"Ctrl+3", mainWindow->F, 7.2f},   {"Alt+3", mainWindow->G, 6},      {"Ctrl+2", mainWindow->H, 4.8f},  {"Alt+2", mainWindow->I, 4},
        {"Ctrl+Alt+1", mainWindow->J, 3},  {"Ctrl+1", mainWindow->K, 2.4f},  {"Alt+1", mainWindow->L, 2},     {"Alt+6", mainWindow->A, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        press(c.key);
        EXPECT_FLOAT_EQ(mainWindow->State.Flow, c.flow);
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_FLOAT_EQ(mainWindow->State.FullFlow, 12.0f);
    }
}

TEST_F(KeyboardTest, ADisabledButtonTakesNoKey)
{
    mainWindow->BtnBlende->setEnabled(false);
    press("F4"); // a dialog opened here would stay open and fail the test
    EXPECT_FALSE(windows->orificeDialog->isVisible());
    press("F3");
    ASSERT_FALSE(mainWindow->BtnZeta->isEnabled());
    press("F3"); // the panel's close button, never the disabled BtnZeta again
    EXPECT_FALSE(mainWindow->Panel2->isVisible());
}

TEST_F(KeyboardTest, DialogsOpenAndCloseByTheirKeys)
{
    OrificeDialog* orifice = windows->orificeDialog;
    runDialog("F4", orifice, [&] {
        press("F1"); // the main window's keys do not act while a dialog is in front
        press("F2");
        EXPECT_FALSE(platform::HelpIsShown());
        EXPECT_TRUE(mainWindow->BtnMulti->isEnabled());
        orifice->EDH->setText(QStringLiteral("1"));
        press("Ctrl+N"); // reset: every box back to 0
        EXPECT_EQ(orifice->EFStrom->text(), QStringLiteral("0"));
        EXPECT_EQ(orifice->EDH->text(), QStringLiteral("0"));
    }, "F4");

    runDialog("F5", windows->loadUnitDialog, [] {}, "F5");
    EXPECT_EQ(focused(), mainWindow->EQ); // the load-unit hand-over puts the focus into the flow box

    LanguageDialog* language = windows->languageDialog;
    runDialog("F6", language, [&] { language->ComboBox1->setCurrentIndex(2); }, "Alt+O");
    EXPECT_EQ(i18n::State().LanguageBase, 12000);
}

TEST_F(KeyboardTest, F8TakesTheFocusToTheViscosityBoxAndAltXQuits)
{
    clickInto(mainWindow->ED);
    press("F8");
    EXPECT_EQ(focused(), mainWindow->Eny);
    press("Alt+X");
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(KeyboardTest, HintsShowTheKeyAndKeepTheirText)
{
    EXPECT_EQ(shownHint(mainWindow->BtnExit), QStringLiteral("Beenden (Alt+X)"));
    EXPECT_EQ(mainWindow->BtnExit->toolTip(), QStringLiteral("Beenden"));
    EXPECT_EQ(shownHint(mainWindow->SpeedButton3), QStringLiteral("Select Language (F6)"));
    EXPECT_EQ(shownHint(mainWindow->Btn1), QStringLiteral("F7"));
    EXPECT_EQ(shownHint(mainWindow->G), QStringLiteral("Alt+3"));

    OrificeDialog* orifice = windows->orificeDialog;
    orifice->show();
    QApplication::processEvents();
    EXPECT_EQ(shownHint(orifice->SpeedButton1), QStringLiteral("Zurück (F4)"));
    EXPECT_EQ(shownHint(orifice->SpeedButton2), QStringLiteral("Alles Neu (Ctrl+N)"));
    orifice->close();

    i18n::ApplyLanguage(3); // a new language keeps the keys
    EXPECT_EQ(shownHint(mainWindow->BtnExit), QStringLiteral("Выход (Alt+X)"));
}

TEST_F(KeyboardTest, EveryKeyIsKnownToScreenReaders)
{
    for (const KeyCommand& k : KeyCommands()) {
        QWidget* window = nullptr;
        for (QWidget* w : std::initializer_list<QWidget*>{mainWindow, windows->orificeDialog, windows->loadUnitDialog, windows->languageDialog}) {
            if (w->objectName() == QLatin1String(k.window))
                window = w;
        }
        ASSERT_NE(window, nullptr) << k.window;
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(k.control));
        ASSERT_NE(control, nullptr) << k.control;
        if (qobject_cast<QLineEdit*>(control))
            continue; // a box reached by a key is no button
        SCOPED_TRACE(std::string(k.window) + "." + k.control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        // A button that stays down (a partial-flow button) offers "toggle", which names no key: there the
        // description alone says it.
        const QStringList actions = accessible->actionInterface()->actionNames();
        if (actions.contains(QAccessibleActionInterface::pressAction()) || !control->isEnabled()) {
            EXPECT_EQ(accessible->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                      QStringList{QString::fromLatin1(k.key)});
        }
        EXPECT_EQ(accessible->text(QAccessible::Description),
                  platform::KeyText(QKeySequence(QString::fromLatin1(k.key))));
    }
}

TEST(KeyboardHelp, EveryHelpDocumentListsEveryKey)
{
    for (int language = 1; language <= 3; ++language) {
        const QString file = QStringLiteral("brisvane-") + i18n::LoadText(1000 + language) + QStringLiteral(".hlp");
        const QString path = platform::FindHelpDocument(file);
        ASSERT_FALSE(path.isEmpty()) << file.toStdString();
        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(path));
        const QString text = browser.toPlainText();
        for (const KeyCommand& k : KeyCommands()) {
            const QString key = platform::KeyText(QKeySequence(QString::fromLatin1(k.key)));
            EXPECT_TRUE(text.contains(key)) << file.toStdString() << ": " << key.toStdString();
        }
    }
}
