/*
 * Sends every message through a replaceable hook, or through a modal QMessageBox when no hook is
 * set.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

std::function<void(const MessageRecord&)>& Hook()
{
    // A function-local static, so the hook exists before its first use and is shared by all calls.
    static std::function<void(const MessageRecord&)> hook;
    return hook;
}

} // namespace

void SetMessageBoxHook(std::function<void(const MessageRecord&)> hook)
{
    Hook() = std::move(hook);
}

void ShowMessage(const QString& text, const QString& caption, MessageIcon icon)
{
    if (Hook()) {
        Hook()(MessageRecord{text, caption, icon});
        return;
    }
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok);
    box.exec();
}

void ShowErrorMessage(const QString& message)
{
    QString text = message;
    // 'Disk full' becomes 'Disk full.'; a text that already ends in a full stop is left unchanged.
    if (!text.endsWith(u'.'))
        text += u'.';
    ShowMessage(text, QApplication::applicationName(), MessageIcon::Error);
}

} // namespace platform
