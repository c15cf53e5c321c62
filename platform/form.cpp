#include "platform/form.h"

#include "platform/focus_tracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace platform {

Form::Form(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
}

Form::~Form()
{
    // Destroying the controls moves the focus; no enter or exit may run on a window being destroyed.
    for (FocusTracker* tracker : findChildren<FocusTracker*>())
        tracker->stop();
}

void Form::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void Form::setClientHeight(int height)
{
    setFixedSize(width(), height);
}

void Form::centerOnScreen()
{
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no cancel button: Escape does nothing
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit shown();
}

} // namespace platform
