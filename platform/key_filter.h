// Character filtering before a control sees a key, the way the program's key handlers work: the
// handler gets the typed character and returns it (pass), another one (replace) or 0 (swallow).
// Keys that type no character (arrows, Delete, F1) and shortcuts held with Ctrl or Alt (paste, copy)
// are not characters typed and pass untouched.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace platform {

using KeyHandler = std::function<QChar(QWidget* target, QChar key)>;

// The keys of a box that takes a decimal number: digits, Backspace (8) and Tab (9) pass; the comma and
// the full stop both type the decimal separator of the locale in force (read at each key); every other
// character gives 0, to be swallowed.
QChar DecimalNumberKey(QChar key);

// The keys a filter sees: those sent to its target alone, or those sent to every control of the target's
// window (the window's key preview).
enum class KeyScope { Target, WholeWindow };

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // Filters the keys sent to `target`, or with KeyScope::WholeWindow to every control of its window.
    KeyFilter(QWidget* target, KeyHandler handler, KeyScope scope = KeyScope::Target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* target_;
    KeyHandler handler_;
    bool wholeWindow_;
};

} // namespace platform
