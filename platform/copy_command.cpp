#include "platform/copy_command.h"

#include "platform/accessible.h"
#include "platform/guard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

namespace platform {

QKeySequence CopyCalculationKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

void InstallCopyCommand(QWidget* window, std::function<QString()> text, std::function<QString()> announcement)
{
    // A window shortcut: it acts while its window is the active one, so a dialog in front copies its own
    // calculation. No box takes the key for itself (its copy is Ctrl+C or Ctrl+Insert).
    auto* shortcut = new QShortcut(CopyCalculationKey(), window);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [window, text = std::move(text), announcement = std::move(announcement)] {
                         Guarded([&] {
                             QGuiApplication::clipboard()->setText(text());
                             Announce(window, announcement());
                         });
                     });
}

} // namespace platform
