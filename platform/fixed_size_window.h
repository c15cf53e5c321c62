// What every window of the program keeps, the main window and the dialogs alike: a client area of a fixed
// size that the user cannot resize, a frame with a title and a close box only, Escape that closes
// nothing, the `shown` signal, and its place: centred over its owner each time it is shown (a dialog), or
// centred on its screen (the main window, once asked to). Centred means the whole window, frame and title
// bar included (WindowPlacer).
#pragma once

#include <QObject>

class QWidget;

namespace platform {

class WindowPlacer;

class FixedSizeWindow : public QObject {
    Q_OBJECT
public:
    // Gives `window` (a top-level widget, its owner the parent it has now or none) the frame, keys and
    // placement above; the helper is the window's child. Made before the window's controls, it goes before
    // them when the window is destroyed.
    explicit FixedSizeWindow(QWidget* window);
    // Ends the enter and exit reports of the window's focus trackers: destroying the controls moves the
    // focus, and no enter or exit may run on a window being destroyed.
    ~FixedSizeWindow() override;

    // Sets the client area and fixes it.
    void setClientSize(int width, int height);
    void setClientHeight(int height);
    // Places the window in the middle of its screen's available area, now and whenever it is shown.
    void centerOnScreen();

signals:
    // The window has been shown (each showing).
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    WindowPlacer* placer_ = nullptr;
};

} // namespace platform
