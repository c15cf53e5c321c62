#include "platform/help_viewer.h"

#include "platform/form.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

QPointer<QTextBrowser>& Viewer()
{
    static QPointer<QTextBrowser> viewer;
    return viewer;
}

// The window the help is asked from: the active one, else the first visible window of the program.
QWidget* AskingWindow(const QWidget* viewer)
{
    if (QWidget* active = QApplication::activeWindow(); active && active != viewer)
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != viewer && w->isVisible() && !w->isMinimized())
            return w;
    return nullptr;
}

// The viewer opens beside the window that asked for it, or centred over it where the screen has no room
// beside it; its frame is guessed from that window's until the window manager has framed the viewer.
void PlaceBesideAskingWindow(QTextBrowser* viewer)
{
    const QPointer<QWidget> anchor = AskingWindow(viewer);
    if (!anchor)
        return;
    new WindowPlacer(
        viewer,
        [anchor](const QSize& frame) -> std::optional<QPoint> {
            if (!anchor)
                return std::nullopt;
            const QScreen* screen = anchor->screen();
            return BesideOrCentredOver(anchor->frameGeometry(), frame,
                                       screen ? screen->availableGeometry() : QRect());
        },
        anchor);
}

QString& FirstHelpFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QStringList HelpFolders()
{
    QStringList folders;
    if (!FirstHelpFolder().isEmpty())
        folders << FirstHelpFolder();
    folders << QDir(QCoreApplication::applicationDirPath())
                   .absoluteFilePath(QStringLiteral("../share/brisvane/help"))
            << QStringLiteral(BRISVANE_INSTALL_HELP_DIR);
    return folders;
}

void UseHelpFolder(const QString& folder)
{
    FirstHelpFolder() = folder;
}

QString FindHelpDocument(const QString& helpFileName)
{
    // Only a bare file name is accepted: the name never leads outside the help folders.
    const QString base = QFileInfo(helpFileName).completeBaseName();
    if (base.isEmpty() || helpFileName.contains(u'/') || helpFileName.contains(u'\\'))
        return {};
    for (const QString& folder : HelpFolders()) {
        const QFileInfo doc(QDir(folder).absoluteFilePath(base + QStringLiteral(".html")));
        if (doc.isFile() && doc.isReadable())
            return doc.absoluteFilePath();
    }
    return {};
}

void ShowHelpContents(const QString& helpFileName)
{
    const QString path = FindHelpDocument(helpFileName);
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("The help file \"%1\" could not be found.").arg(helpFileName),
                    QApplication::applicationName(), MessageIcon::Error);
        return;
    }
    QPointer<QTextBrowser>& viewer = Viewer();
    if (!viewer) {
        viewer = new QTextBrowser;
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(false);
        viewer->resize(560, 480);
        PlaceBesideAskingWindow(viewer);
    }
    viewer->setSource(QUrl::fromLocalFile(path));
    viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? QApplication::applicationName()
                                                             : viewer->documentTitle());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void QuitHelp()
{
    if (Viewer())
        Viewer()->close();
}

bool HelpIsShown()
{
    return Viewer() && Viewer()->isVisible();
}

} // namespace platform
