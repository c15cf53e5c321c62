// The fixture of the window tests: the whole window set, created the way the program creates it, with a
// chosen locale and user language, the main window shown and painted, and message boxes recorded.
#pragma once

#include "app/loss_coefficient_panel.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "platform/glyph_button.h"
#include "platform/line_frame.h"
#include "platform/message_box.h"
#include "platform/status_header.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"
#include "scale/slide_rule_widget.h"
#include "tests/flow_units.h"
#include "tests/qt_printers.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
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

// The text of the window's notification, as a screen reader finds it among the window's children; empty
// before the window has said anything.
QString NotificationText(QWidget* window);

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
    // Presses a key ("F4", "Ctrl+Shift+C") where the focus is, or on the active window, as the user does.
    void press(const char* key);
    // Presses `key` in the main window to open a dialog, runs `inside` in its modal loop and leaves it with
    // `closeKey`; returns when the main window's handler has finished.
    void runDialog(const char* key, QWidget* dialog, const std::function<void()>& inside,
                   const char* closeKey);
    void clickButton(QWidget* button);
    QWidget* focused() const;

    // A drag on the thumb strip with the left mouse button, as the user makes it: press, moves, release.
    void pressStrip(int x = 100);
    void moveOnStrip(int x);
    void releaseStrip();
    // Draws scales, hairline and readouts again for the state in force, as the unit toggle does.
    void redrawRule() { mainWindow->showFlowState(mainWindow->flowState(), mainWindow->flowUnit()); }
    // A pointer move over the strip with no button held.
    void hoverStrip(int x);
    // The partial-flow button named `name` ("A" the whole flow … "L" one sixth).
    platform::GlyphButton* partialFlowButton(const char* name) const;

    std::unique_ptr<WindowSet> windows;
    MainWindow* mainWindow = nullptr;
    std::vector<platform::MessageRecord> messages;

    // The main window's controls the tests work with, found by their control names in SetUp.
    QLineEdit* flowEdit = nullptr;                            // EQ
    QLineEdit* diameterEdit = nullptr;                        // ED
    QLineEdit* viscosityEdit = nullptr;                       // Eny
    QLineEdit* zetaEdit = nullptr;                            // EZeta
    QLineEdit* lengthEdit = nullptr;                          // ELaen
    QLabel* flowLabel = nullptr;                              // Label1
    QLabel* referenceLengthLabel = nullptr;                   // Label5
    QLabel* partialFlowLabel = nullptr;                       // Label9
    QLabel* viscosityUnit = nullptr;                          // Label12
    QLabel* headLossReadout = nullptr;                        // LbDh
    QLabel* velocityReadout = nullptr;                        // Lbv
    QLabel* roughnessReadout = nullptr;                       // Lbk
    platform::UpDownButtons* roughnessSpin = nullptr;         // SpinButton1
    scale::SlideRuleWidget* slideRule = nullptr;              // PaintBox2 over PaintBox1
    QWidget* scaleBox = nullptr;                              // PaintBox1
    QWidget* thumbStrip = nullptr;                            // PaintBox2
    platform::StatusHeader* statusHeader = nullptr;           // Header1
    platform::ToggleButton* unitToggle = nullptr;             // Btn1
    QWidget* toolBar = nullptr;                               // Panel1
    LossCoefficientPanel* zetaPanel = nullptr;                // Panel2
    platform::GlyphButton* exitButton = nullptr;              // BtnExit
    platform::GlyphButton* openPartialFlowsButton = nullptr;  // BtnMulti
    platform::GlyphButton* closePartialFlowsButton = nullptr; // SpeedButton1
    platform::GlyphButton* helpButton = nullptr;              // BtnHelp
    platform::GlyphButton* openZetaPanelButton = nullptr;     // BtnZeta
    platform::GlyphButton* closeZetaPanelButton = nullptr;    // SpeedButton2
    platform::GlyphButton* orificeButton = nullptr;           // BtnBlende
    platform::GlyphButton* loadUnitButton = nullptr;          // BtnBW
    platform::GlyphButton* languageButton = nullptr;          // SpeedButton3

private:
    int stripX_ = 0;
};
