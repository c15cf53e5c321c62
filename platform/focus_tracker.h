// Enter and exit of the inputs of one window. Qt reports every focus change, including those that only
// deactivate the window (a message box, a modal dialog, another program); only a focus move between
// two controls inside the window is an exit of the control left and an enter of the control reached.
//
// While a handler runs, further focus changes are not reported: a rejected exit that opens a message
// box and puts the focus back on the control being left does not re-enter itself.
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

    void onEnter(std::function<void(QWidget*)> handler) { enter_ = std::move(handler); }
    void onExit(std::function<void(QWidget*)> handler) { exit_ = std::move(handler); }
    // Ends all reports; the window calls it before its controls are destroyed.
    void stop() { stopped_ = true; }

private:
    void focusChanged(QWidget* old, QWidget* now);

    QWidget* window_;
    std::vector<QPointer<QWidget>> tracked_;
    std::function<void(QWidget*)> enter_;
    std::function<void(QWidget*)> exit_;
    bool busy_ = false;
    bool stopped_ = false;
};

} // namespace platform
