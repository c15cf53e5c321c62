// The program's four windows: the main window, made with the set, and its three dialogs, each made at its
// first use in the language in force. All are kept until the set ends, so a dialog keeps its state
// between showings.
#pragma once

#include <memory>

class MainWindow;
class OrificeDialog;
class LoadUnitDialog;
class LanguageDialog;

class WindowSet {
public:
    WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();

    MainWindow* const mainWindow;

    // Each dialog, made at the first call (none is shown).
    OrificeDialog* orificeDialog();
    LoadUnitDialog* loadUnitDialog();
    LanguageDialog* languageDialog();

private:
    template <class Dialog>
    Dialog* made(Dialog*& dialog);

    OrificeDialog* orificeDialog_ = nullptr;
    LoadUnitDialog* loadUnitDialog_ = nullptr;
    LanguageDialog* languageDialog_ = nullptr;
};

// Sets the application title, creates the window set with the main window (not shown) and applies the
// automatic language choice. Needs a QApplication.
std::unique_ptr<WindowSet> CreateWindowSet();
