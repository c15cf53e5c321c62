/*
 * Turns each key press into one character, asks a handler what to do with it, and then passes,
 * swallows or replaces the key before the control sees it. The filter watches its target alone or
 * the whole application, and in the latter case keeps only keys for the focused control of the
 * target's window.
 */
#include "platform/key_filter.h"

#include "platform/number_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

QChar DecimalNumberKey(QChar key)
{
    if (key == QChar(8) || key == QChar(9) || (key >= u'0' && key <= u'9'))
        return key;
    const QChar separator = numtext::Separators::current().decimal;
    if (key == u',' || key == u'.' || key == separator)
        return separator;
    return QChar();
}

KeyFilter::KeyFilter(QWidget* target, KeyHandler handler, KeyScope scope)
    : QObject(target), target_(target), handler_(std::move(handler)),
      wholeWindow_(scope == KeyScope::WholeWindow)
{
    // An application-wide filter sees the keys of every window, so eventFilter drops those outside
    // the target's window.
    if (wholeWindow_)
        qApp->installEventFilter(this);
    else
        target_->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (wholeWindow_ ? (widget->window() != target_ || !target_->isVisible() || widget->focusProxy())
                     : widget != target_)
        return false;
    if (wholeWindow_ && widget != QApplication::focusWidget())
        return false; // a key that propagates to a parent was seen once already
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QChar in;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        in = QChar(13);
    else if (key->key() == Qt::Key_Backspace)
        in = QChar(8);
    else if (key->key() == Qt::Key_Tab)
        in = QChar(9);
    else if (key->text().size() == 1 && key->text().at(0).isPrint())
        in = key->text().at(0);
    else
        return false;
    const QChar out = handler_(widget, in);
    if (out.isNull())
        return true;
    if (out != in) {
        // The replacement keeps the key code and modifiers, carries the new text and passes
        // through this filter again. With DecimalNumberKey, a '.' typed under a ',' locale comes
        // back as ',' and then passes.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(out));
        QApplication::sendEvent(watched, &replaced);
        return true;
    }
    return false;
}

} // namespace platform
