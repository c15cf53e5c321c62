// The program's four windows, created in order and kept until the end.
#pragma once

#include <memory>

class MainWindow;
class OrificeDialog;
class LoadUnitDialog;
class LanguageDialog;

struct WindowSet {
    MainWindow* mainWindow = nullptr;
    OrificeDialog* orificeDialog = nullptr;
    LoadUnitDialog* loadUnitDialog = nullptr;
    LanguageDialog* languageDialog = nullptr;

    WindowSet() = default;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();
};

// Sets the application title, creates the main window and the three dialogs (none shown) and applies
// the automatic language choice. Needs a QApplication.
std::unique_ptr<WindowSet> CreateWindowSet();
