// The program's four windows, created in order and kept until the end.
#pragma once

#include <memory>

class TForm1;
class TFBlende;
class TFBelW;
class TFormI18N;

struct WindowSet {
    TForm1* Form1 = nullptr;
    TFBlende* FBlende = nullptr;
    TFBelW* FBelW = nullptr;
    TFormI18N* FormI18N = nullptr;

    WindowSet() = default;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();
};

// Sets the application title, creates the main window and the three dialogs (none shown) and applies
// the automatic language choice. Needs a QApplication.
std::unique_ptr<WindowSet> CreateWindowSet();
