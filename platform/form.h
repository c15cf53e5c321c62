// A window of the program: a fixed-size dialog frame around a client area of the given size. Escape
// does not close it; the main window and the three dialogs all derive from it.
#pragma once

#include <QDialog>

namespace platform {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Sets the client area and fixes it, so the user cannot resize the window.
    void setClientSize(int width, int height);
    void setClientHeight(int height);
    // Places the window in the middle of its screen's available area.
    void centerOnScreen();

signals:
    void shown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace platform
