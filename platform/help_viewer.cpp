#include "platform/help_viewer.h"

#include "platform/message_box.h"
#include "platform/window_placer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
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

// The viewer's client size where the screen has room for it.
constexpr QSize kViewerSize(560, 480);

// The viewer opens beside the window that asked for it, or centred over it where the screen has no room
// beside it, at its size or as much of it as the screen's available area holds; its frame is guessed from
// that window's until the window manager has framed the viewer. Asked for by no window, it opens centred on
// its screen.
void PlaceBesideAskingWindow(QTextBrowser* viewer)
{
    const QPointer<QWidget> anchor = AskingWindow(viewer);
    // The screen the viewer appears on: the asking window's, else the one it is given.
    auto area = [anchor, viewer] { return AvailableArea(anchor ? anchor.data() : viewer); };
    auto* placer = new WindowPlacer(
        viewer,
        [anchor, area](const QSize& frame) -> std::optional<QPoint> {
            const QRect room = area();
            if (anchor)
                return BesideOrCentredOver(anchor->frameGeometry(), frame, room);
            if (room.isEmpty())
                return std::nullopt;
            return CentredOver(room, frame, room);
        },
        anchor);
    placer->fitInside(kViewerSize, area);
}

QString& FirstHelpFolder()
{
    static QString folder;
    return folder;
}

// The document's file name for a help file name ("brisvane-German.hlp" gives "brisvane-German.html"), or
// an empty string for a name that is not a bare file name.
QString HelpDocumentName(const QString& helpFileName)
{
    // Only a bare file name is accepted: the name never leads outside the help folders.
    const QString base = QFileInfo(helpFileName).completeBaseName();
    if (base.isEmpty() || helpFileName.contains(u'/') || helpFileName.contains(u'\\'))
        return {};
    return base + QStringLiteral(".html");
}

// The message for a document not found: its file name and the folders it was looked for in.
QString HelpNotFoundMessage(const QString& helpFileName)
{
    const QString name = HelpDocumentName(helpFileName);
    if (name.isEmpty()) // nothing was looked for
        return QStringLiteral("The help file \"%1\" could not be found.").arg(helpFileName);
    QStringList folders;
    for (const QString& folder : HelpFolders())
        folders << QDir::toNativeSeparators(QDir::cleanPath(folder));
    folders.removeDuplicates(); // installed, the program reaches its prefix's folder both ways
    return QStringLiteral("The help file \"%1\" could not be found in:\n%2").arg(name, folders.join(u'\n'));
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
    const QString name = HelpDocumentName(helpFileName);
    if (name.isEmpty())
        return {};
    for (const QString& folder : HelpFolders()) {
        const QFileInfo doc(QDir(folder).absoluteFilePath(name));
        if (doc.isFile() && doc.isReadable())
            return doc.absoluteFilePath();
    }
    return {};
}

void ShowHelpContents(const QString& helpFileName)
{
    const QString path = FindHelpDocument(helpFileName);
    if (path.isEmpty()) {
        ShowMessage(HelpNotFoundMessage(helpFileName), QApplication::applicationName(), MessageIcon::Error);
        return;
    }
    QPointer<QTextBrowser>& viewer = Viewer();
    if (!viewer) {
        viewer = new QTextBrowser;
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(false);
        viewer->resize(kViewerSize);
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
