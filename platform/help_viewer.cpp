#include "platform/help_viewer.h"

#include "platform/message_box.h"
#include "platform/window_placer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace platform {

namespace {

class HelpBrowser;
// The link that Tab has reached, as assistive technology sees it (made at the first question).
QAccessibleInterface* LinkInterface(HelpBrowser* browser);
// Tells assistive technology that the link `browser` has selected has the focus.
void ReportLinkFocus(HelpBrowser* browser);

// The help document as a reader moves through it: a caret the keyboard moves line by line (arrows, Page Up
// and Page Down, Ctrl+Home and Ctrl+End), Tab and Shift+Tab from link to link, Enter to follow one, and
// Escape or Ctrl+W to close the window. The caret stays unseen until the user moves it, so the document
// opens looking as a page does.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser()
    {
        setObjectName(QStringLiteral("HelpViewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        setOpenExternalLinks(false);
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
            if (!loading_)
                setCursorWidth(1);
        });
    }

    void load(const QUrl& document)
    {
        loading_ = true;
        links_.clear();
        setSource(document);
        setCursorWidth(0);
        loading_ = false;
    }

    // The link Tab has reached: its text is selected.
    bool onLink() const { return textCursor().hasSelection() && textCursor().charFormat().isAnchor(); }
    // What assistive technology knows the link reached by Tab by, one object for each link of the document
    // (a link is no widget of its own); null while no link is selected.
    QObject* selectedLinkObject()
    {
        if (!onLink())
            return nullptr;
        std::unique_ptr<QObject>& object = links_[textCursor().selectionStart()];
        if (!object)
            object = std::make_unique<QObject>();
        return object.get();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
            event->matches(QKeySequence::Close)) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }

    bool focusNextPrevChild(bool next) override
    {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        if (moved && onLink() && hasFocus())
            ReportLinkFocus(this);
        return moved;
    }

    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(name, type);
        if (!loading_ && name.hasFragment())
            putCaretAt(name.fragment());
    }

private:
    // Following a link takes the caret to the link's target, so that reading goes on from there.
    void putCaretAt(const QString& anchor)
    {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                    QTextCursor cursor(document());
                    cursor.setPosition(it.fragment().position());
                    setTextCursor(cursor);
                    return;
                }
            }
        }
    }

    bool loading_ = false;
    std::map<int, std::unique_ptr<QObject>> links_; // by the offset where the link starts
};

// What assistive technology reads of the help: a read-only document, its title as its name, its text with
// the caret and the lines as they are laid out on screen, so a screen reader reads the line the caret
// moves to.
class HelpDocumentInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocumentInterface(HelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    // The widget's children, then the link Tab has reached, while one is selected.
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (browser()->onLink() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount() && browser()->onLink())
            return LinkInterface(browser());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->role() == QAccessible::Link)
            return child == LinkInterface(browser()) ? QAccessibleWidget::childCount() : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override
    {
        if (browser()->hasFocus() && browser()->onLink())
            return LinkInterface(browser());
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && browser()->accessibleName().isEmpty())
            return browser()->documentTitle();
        return QAccessibleWidget::text(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        const bool any = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = any ? cursor.selectionStart() : 0;
        *endOffset = any ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamped(position));
        browser()->setTextCursor(cursor);
    }

    // The document's plain text: every paragraph, frame and table cell ends in one line break, so each
    // character keeps its offset in the document.
    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamped(startOffset);
        return browser()->document()->toPlainText().mid(start, std::max(clamped(endOffset) - start, 0));
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const auto [start, end] = lineAt(clamped(offset));
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineText(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        const auto [start, end] = lineAt(clamped(offset));
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineText(end, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return lineText(clamped(offset), startOffset, endOffset);
    }

    int characterCount() const override { return browser()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(offset));
        QRect rect = browser()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect next = browser()->cursorRect(cursor);
        if (next.top() == rect.top() && next.left() > rect.left())
            rect.setRight(next.left() - 1);
        return QRect(browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(local))
            return -1;
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(startIndex));
        const QRect rect = browser()->cursorRect(cursor);
        if (rect.top() < 0 || rect.bottom() >= browser()->viewport()->height())
            browser()->verticalScrollBar()->setValue(browser()->verticalScrollBar()->value() + rect.top());
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = clamped(offset);
        return {};
    }

private:
    HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The line on screen that holds `offset`, from its first character to the first of the next line.
    std::pair<int, int> lineAt(int offset) const
    {
        const QTextBlock block = browser()->document()->findBlock(offset);
        if (!block.isValid())
            return {offset, offset};
        const int blockEnd = std::min(block.position() + block.length(), characterCount());
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid())
            return {block.position(), blockEnd};
        const int start = block.position() + line.textStart();
        const bool last = line.lineNumber() == layout->lineCount() - 1;
        return {start, last ? blockEnd : start + line.textLength()};
    }
    QString lineText(int offset, int* startOffset, int* endOffset) const
    {
        const auto [start, end] = lineAt(offset);
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
};

// A link of the help document, as assistive technology sees it once Tab has reached it: a child of the
// document, named by the link's text, that has the focus while the link is selected.
class HelpLinkInterface : public QAccessibleInterface {
public:
    HelpLinkInterface(HelpBrowser* browser, QObject* link)
        : browser_(browser), link_(link), start_(browser->textCursor().selectionStart()),
          end_(browser->textCursor().selectionEnd())
    {
    }

    bool isValid() const override { return browser_ && link_; }
    QObject* object() const override { return link_; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(browser_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!browser_ || t != QAccessible::Name)
            return {};
        return browser_->toPlainText().mid(start_, end_ - start_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!browser_)
            return {};
        QTextCursor cursor(browser_->document());
        cursor.setPosition(start_);
        QRect r = browser_->cursorRect(cursor);
        cursor.setPosition(end_);
        r = r.united(browser_->cursorRect(cursor));
        return QRect(browser_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        s.focused = selected() && browser_->hasFocus();
        s.invisible = !selected();
        return s;
    }

private:
    bool selected() const
    {
        return browser_ && browser_->onLink() && browser_->textCursor().selectionStart() == start_ &&
               browser_->textCursor().selectionEnd() == end_;
    }

    QPointer<HelpBrowser> browser_;
    QPointer<QObject> link_;
    int start_ = 0;
    int end_ = 0;
};

QAccessibleInterface* LinkInterface(HelpBrowser* browser)
{
    QObject* link = browser->selectedLinkObject();
    if (!link)
        return nullptr;
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(link))
        return known;
    auto* iface = new HelpLinkInterface(browser, link);
    QAccessible::registerAccessibleInterface(iface); // deleted with the link's object, by Qt's cache
    return iface;
}

void ReportLinkFocus(HelpBrowser* browser)
{
    if (QAccessibleInterface* link = LinkInterface(browser)) {
        QAccessibleEvent event(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* HelpDocumentFactory(const QString&, QObject* object)
{
    if (auto* browser = dynamic_cast<HelpBrowser*>(object))
        return new HelpDocumentInterface(browser);
    return nullptr;
}

QPointer<HelpBrowser>& Viewer()
{
    static QPointer<HelpBrowser> viewer;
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
    QPointer<HelpBrowser>& viewer = Viewer();
    if (!viewer) {
        QAccessible::installFactory(HelpDocumentFactory); // once: the same factory is not installed twice
        viewer = new HelpBrowser;
        viewer->resize(kViewerSize);
        PlaceBesideAskingWindow(viewer);
    }
    viewer->load(QUrl::fromLocalFile(path));
    viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? QApplication::applicationName()
                                                             : viewer->documentTitle());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // The document itself takes the keys: a window without a focus widget gets them too, but a screen
    // reader would not know what it reads.
    viewer->setFocus(Qt::ActiveWindowFocusReason);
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
