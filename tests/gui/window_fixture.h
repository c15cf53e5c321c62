// The fixture of the window tests: the whole window set, created the way the program creates it, with a
// chosen locale and user language, the main window shown and painted, and message boxes recorded.
#pragma once

#include "app/main_window.h"
#include "app/window_set.h"
#include "platform/message_box.h"

#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The control named `name` (its objectName, e.g. "EQ") that belongs to `window` itself, not to a window
// inside it; fails the running test and returns nullptr when the window has no such control.
template <class T>
T* find(QWidget* window, const char* name)
{
    if (!window) {
        ADD_FAILURE() << "no window to look for control " << name << " in";
        return nullptr;
    }
    for (T* child : window->findChildren<T*>(QString::fromLatin1(name))) {
        if (child->window() == window)
            return child;
    }
    ADD_FAILURE() << "window " << window->objectName().toStdString() << " has no control " << name;
    return nullptr;
}

// Closes any modal dialog that stays open longer than a few seconds and fails the running test.
void InstallModalWatchdog();

class WindowTest : public ::testing::Test {
protected:
    // German locale and German user language unless a test says otherwise before SetUp.
    QLocale locale{QLocale::German, QLocale::Germany};
    std::uint16_t userLanguage = 0x0407;

    void SetUp() override;
    void TearDown() override;

    // Gives the focus to `w` by a mouse click (a move inside the window, so the control left exits).
    void clickInto(QWidget* w);
    // Replaces the text of an edit box as if typed, key by key, through the key filter.
    void typeInto(class QLineEdit* edit, const QString& text);
    void pressTab();
    void pressEnter();
    void clickButton(QWidget* button);
    QWidget* focused() const;

    std::unique_ptr<WindowSet> windows;
    MainWindow* mainWindow = nullptr;
    std::vector<platform::MessageRecord> messages;
};
