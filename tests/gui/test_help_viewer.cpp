// The help as a screen-reader user reads it: a read-only document whose caret the keyboard moves line by
// line, links reached by Tab and followed by Enter, and Escape or Ctrl+W to close the window.
#include "tests/gui/window_fixture.h"

#include "i18n/i18n.h"
#include "platform/help_viewer.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// Only a visible top-level widget named "HelpViewer" counts, so a closed or hidden viewer gives
// nullptr; the tests rely on that both to find the viewer F1 opened and to check that Tab or
// Return left it open.
QTextBrowser* ShownHelpViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible())
            return qobject_cast<QTextBrowser*>(w);
    }
    return nullptr;
}

// Where the anchor `name` starts in the document, or -1.
int AnchorPosition(const QTextDocument& doc, const QString& name)
{
    // Walks every fragment of every block and returns the position of the first one whose format
    // names the anchor. Text-interface offsets are compared against this position, which holds
    // only while they count the document's characters one to one, as the test at 318 requires.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
        }
    }
    return -1;
}

} // namespace

// SetUp opens the help with F1 and then gets, in this order, the viewer, its accessible document
// and that document's text interface. Each step needs the one before, and a failed ASSERT stops
// the test before any of them is used.
class HelpViewerTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        press("F1");
        viewer = ShownHelpViewer();
        ASSERT_NE(viewer, nullptr) << "F1 showed no help";
        // Key clicks go to the viewer and the document reports itself focused only once the viewer
        // is the active window, so the test waits for that.
        QApplication::setActiveWindow(viewer);
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        document = QAccessible::queryAccessibleInterface(viewer);
        ASSERT_NE(document, nullptr);
        text = document->textInterface();
        ASSERT_NE(text, nullptr) << "the help's text is not offered to assistive technology";
    }
    void TearDown() override
    {
        platform::QuitHelp();
        WindowTest::TearDown();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The events are processed so that caret moves, scrolling and focus changes have landed
        // before the test reads the accessible state.
        QTest::keyClick(viewer, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    // The line on screen that holds the caret, as a screen reader asks for it.
    QString caretLine(int* start = nullptr) const
    {
        // The boundary query fills `from` and `to`, and only `from` is handed back. A first line
        // of 30 characters gives the next line a start of 30, which is what the line-by-line test
        // checks.
        int from = 0, to = 0;
        const QString line =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &from, &to);
        if (start)
            *start = from;
        return line;
    }

    QTextBrowser* viewer = nullptr;
    QAccessibleInterface* document = nullptr;
    QAccessibleTextInterface* text = nullptr;
};

TEST_F(HelpViewerTest, IsAReadOnlyDocumentNamedByItsTitle)
{
    EXPECT_EQ(document->role(), QAccessible::Document);
    const QAccessible::State state = document->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    EXPECT_EQ(document->text(QAccessible::Name), viewer->documentTitle());
    // Equal counts show the accessible text and the plain text cover the same characters.
    EXPECT_EQ(text->characterCount(), viewer->toPlainText().size());
}

TEST_F(HelpViewerTest, TheScreenLinesCoverTheTextOnceInOrder)
{
    QString joined;
    int start = 0, end = 0, lines = 0;
    // The walk starts at the line holding offset 0 and then asks for the line after each line's
    // start. A negative start means no line follows.
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    ASSERT_EQ(start, 0);
    joined = text->text(start, end);
    while (true) {
        int next = 0, nextEnd = 0;
        const QString line = text->textAfterOffset(start, QAccessible::LineBoundary, &next, &nextEnd);
        if (next < 0)
            break;
        // A line must begin exactly where the one before ended and must not be empty. Otherwise
        // the joined text could still match while a reader skips or repeats characters.
        ASSERT_EQ(next, end) << "a gap or an overlap after line " << lines;
        ASSERT_GT(nextEnd, next);
        joined += line;
        start = next;
        end = nextEnd;
        ++lines;
    }
    EXPECT_EQ(end, text->characterCount());
    EXPECT_EQ(joined, text->text(0, text->characterCount()));
    EXPECT_GT(lines, 50) << "lines as laid out on screen, not paragraphs";
}

TEST_F(HelpViewerTest, TheKeyboardMovesTheCaretLineByLine)
{
    ASSERT_EQ(text->cursorPosition(), 0);
    // The caret is hidden until the user moves it; after the Down keys its width must be above
    // zero.
    EXPECT_EQ(viewer->cursorWidth(), 0) << "a caret shown before the user moved it";
    int first = -1, second = -1, third = -1;
    const QString firstLine = caretLine(&first);
    key(Qt::Key_Down);
    const QString secondLine = caretLine(&second);
    key(Qt::Key_Down);
    caretLine(&third);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, first + firstLine.size());
    EXPECT_EQ(third, second + secondLine.size());
    EXPECT_GT(viewer->cursorWidth(), 0) << "the caret the user moved is not shown";
    key(Qt::Key_Up);
    EXPECT_EQ(caretLine(), secondLine);

    // Ctrl+End puts the caret one past the last character, that is at characterCount, and the view
    // must have scrolled down to it.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), text->characterCount());
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0) << "the caret at the end is out of sight";
    key(Qt::Key_PageUp);
    const int pageUp = text->cursorPosition();
    EXPECT_LT(pageUp, text->characterCount());
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text->cursorPosition(), 0);
    key(Qt::Key_PageDown);
    EXPECT_GT(text->cursorPosition(), third) << "Page Down moves further than two lines";
    EXPECT_EQ(text->selectionCount(), 0) << "moving the caret selects nothing";
}

TEST_F(HelpViewerTest, TabReachesLinksAndEnterFollowsOne)
{
    // Each link Tab reaches is selected and has the focus as a link of its own, named by its text, so a
    // screen reader hears every one of them as a new link.
    QAccessibleInterface* previous = nullptr;
    QString href;
    int end = 0;
    // Two Tabs let the second link be compared with the first: it must be a different accessible
    // object, and the first must have lost its focused state.
    for (int tab = 1; tab <= 2; ++tab) {
        SCOPED_TRACE(tab);
        key(Qt::Key_Tab);
        ASSERT_TRUE(ShownHelpViewer()) << "Tab left the help";
        ASSERT_EQ(text->selectionCount(), 1);
        int start = 0;
        text->selection(0, &start, &end);
        EXPECT_GT(end, start);
        EXPECT_TRUE(viewer->textCursor().charFormat().isAnchor()) << text->text(start, end).toStdString();
        href = viewer->textCursor().charFormat().anchorHref();

        QAccessibleInterface* link = document->focusChild();
        ASSERT_NE(link, nullptr) << "the link is not what has the focus";
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), text->text(start, end));
        EXPECT_TRUE(link->state().focused);
        // The focused link is expected as the document's last child and with the document as its
        // parent.
        EXPECT_EQ(document->indexOfChild(link), document->childCount() - 1);
        EXPECT_EQ(link->parent(), document);
        if (previous) {
            EXPECT_NE(link, previous);
            EXPECT_FALSE(previous->state().focused);
        }
        previous = link;
    }
    // The last link must be internal, so that Return stays inside the help and its target can be
    // found by the name after '#'.
    ASSERT_TRUE(href.startsWith(u'#')) << href.toStdString();

    key(Qt::Key_Return);
    EXPECT_TRUE(ShownHelpViewer());
    // Reading goes on from the link's target: the caret is there, in sight, and selects nothing.
    EXPECT_EQ(text->cursorPosition(), AnchorPosition(*viewer->document(), href.mid(1)));
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_TRUE(viewer->viewport()->rect().contains(viewer->cursorRect())) << "the caret is out of sight";
    // Once the link is followed, the document itself is its focus child again.
    EXPECT_EQ(document->focusChild(), document) << "a link keeps the focus it no longer has";
}

TEST_F(HelpViewerTest, EscapeAndCtrlWCloseIt)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                          {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case closes the help, so the second reopens it. The main window is made active
        // first so that F1 reaches it.
        if (!viewer) {
            QApplication::setActiveWindow(mainWindow);
            press("F1");
            viewer = ShownHelpViewer();
            ASSERT_NE(viewer, nullptr);
        }
        key(c.key, c.modifiers);
        EXPECT_FALSE(platform::HelpIsShown());
        // The pointer is cleared after each case because the viewer it pointed to is no longer
        // shown.
        viewer = nullptr;
    }
}
