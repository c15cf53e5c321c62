// The program's one way to show a message box. Tests install a recorder instead of blocking.
#pragma once

#include <QString>

#include <functional>

namespace platform {

enum class MessageIcon { None, Error };

struct MessageRecord {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
};

// Shows a modal box with one OK button and returns when it is closed.
void ShowMessage(const QString& text, const QString& caption, MessageIcon icon);

// With a hook installed, ShowMessage calls it instead of showing a box. An empty function removes it.
void SetMessageBoxHook(std::function<void(const MessageRecord&)> hook);

// The default error handler's box: the message with a full stop added, the application's title as
// caption and the error icon.
void ShowErrorMessage(const QString& message);

} // namespace platform
