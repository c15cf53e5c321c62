// Enter and exit of the inputs of one window. Qt reports every focus change, including those that only
// deactivate the window (a message box, a modal dialog, another program); only a focus move between
// two controls inside the window is an exit of the control left and an enter of the control reached.
// The exit of the control left always runs first, then the enter of the control reached.
//
// While a handler runs, further focus changes are not reported: a rejected exit that opens a message
// box and puts the focus back on the control being left does not re-enter itself. An exit that sends the
// focus on to another tracked control (the one holding a value at fault) enters that control.
//
// An edit box that the focus reaches by anything but a mouse click (Tab, Shift+Tab, a move made by the
// program, the first focus of a window just shown) ends with its whole text selected, after the exit and
// the enter have run, so that typing replaces what the handlers wrote into it. A mouse click keeps the
// caret where the click put it; the focus coming back to a window that was only deactivated changes
// nothing.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

class FocusTracker : public QObject {
    Q_OBJECT
public:
    explicit FocusTracker(QWidget* window);

    // Controls whose enter and exit are reported.
    void track(QWidget* control);
    bool isTracked(const QWidget* control) const;

    // The tracker of a window, or null.
    static FocusTracker* of(QWidget* window);

    // Moves the focus to `control` for a handler and selects its text. Inside a report (an exit that
    // rejects its values) the report finishes the move; from anywhere else the move exits nothing and
    // only enters `control`.
    void moveFocus(QWidget* control);

    void onEnter(std::function<void(QWidget*)> handler) { enter_ = std::move(handler); }
    void onExit(std::function<void(QWidget*)> handler) { exit_ = std::move(handler); }
    // Ends all reports; the window calls it before its controls are destroyed.
    void stop() { stopped_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    Qt::FocusReason reasonOf(const QWidget* control) const;

    QWidget* window_;
    std::vector<QPointer<QWidget>> tracked_;
    std::function<void(QWidget*)> enter_;
    std::function<void(QWidget*)> exit_;
    QPointer<QWidget> lastFocusIn_; // the tracked control that got the focus last, and how
    Qt::FocusReason lastReason_ = Qt::OtherFocusReason;
    bool justShown_ = false;
    bool busy_ = false;
    bool stopped_ = false;
};

} // namespace platform
