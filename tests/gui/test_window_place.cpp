// Where windows open: the three dialogs centred over the main window, frame included, from their first
// showing on; the help viewer beside the main window or centred over it; every window kept on the screen.
#include "tests/gui/window_fixture.h"

#include "dialogs/language_dialog.h"
#include "dialogs/load_unit_dialog.h"
#include "dialogs/orifice_dialog.h"
#include "i18n/i18n.h"
#include "platform/help_viewer.h"
#include "platform/window_placer.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <string>

using platform::BesideOrCentredOver;
using platform::CentredOver;

TEST(CentredOver, CentresTheFrameAndKeepsItInsideTheArea)
{
    const QRect area(0, 0, 1280, 900);
    const struct {
        const char* what;
        QRect anchor;
        QSize frame;
        QPoint at;
    } cases[] = {
        {"smaller window", {360, 335, 560, 229}, {252, 144}, {514, 377}},
        {"taller window", {360, 335, 560, 229}, {277, 405}, {501, 247}},
        {"anchor at the top edge", {360, 0, 560, 229}, {277, 405}, {501, 0}},
        {"anchor at the bottom right", {1000, 800, 560, 229}, {252, 144}, {1028, 756}},
        {"larger than the area", {100, 100, 560, 229}, {1400, 1000}, {0, 0}},
        {"the area itself as anchor", area, {560, 229}, {360, 335}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredOver(c.anchor, c.frame, area), c.at) << c.what;
}

TEST(BesideOrCentredOver, RightThenLeftThenOver)
{
    const QSize viewer(562, 505);
    const struct {
        const char* what;
        QRect anchor;
        QRect area;
        QPoint at;
    } cases[] = {
        {"room on the right", {680, 425, 560, 229}, {0, 0, 1920, 1080}, {1240, 425}},
        {"room on the left only", {1300, 100, 560, 229}, {0, 0, 1920, 1080}, {738, 100}},
        {"no room beside", {360, 335, 560, 229}, {0, 0, 1280, 900}, {359, 197}},
        {"kept above the bottom", {680, 800, 560, 229}, {0, 0, 1920, 1080}, {1240, 575}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideOrCentredOver(c.anchor, viewer, c.area), c.at) << c.what;
}

TEST(FittedInside, KeepsTheWantedSizeWhereTheFrameFitsElseFillsTheArea)
{
    const QSize viewer(560, 480);
    const QMargins frame(1, 23, 1, 1); // a title bar and thin borders
    const struct {
        const char* what;
        QRect area;
        QSize size;
    } cases[] = {
        {"a 1280 x 900 screen", {0, 0, 1280, 900}, {560, 480}},
        {"exactly room for the frame", {0, 0, 562, 504}, {560, 480}},
        {"a 640 x 480 screen", {0, 0, 640, 480}, {560, 456}},
        {"a panel at the top", {0, 30, 640, 450}, {560, 426}},
        {"1280 x 900 at scale 2", {0, 0, 640, 450}, {560, 426}},
        {"too narrow", {0, 0, 500, 900}, {498, 480}},
        {"no room for the frame keeps a pixel", {0, 0, 1, 20}, {1, 1}},
        {"no area known", {}, {560, 480}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FittedInside(viewer, frame, c.area), c.size) << c.what;
}

namespace {

// The help viewer, once shown.
QWidget* HelpViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible())
            return w;
    return nullptr;
}

// Opens a dialog modally the way its tool-bar button does and reports its frame as first shown.
QRect FrameWhenShown(QDialog* dialog)
{
    QRect frame;
    QTimer::singleShot(0, [dialog, &frame] {
        frame = dialog->frameGeometry();
        dialog->close();
    });
    dialog->exec();
    return frame;
}

// How far apart two rectangles' centres are, in doubled pixels per axis (so halves stay whole).
QPoint DoubledCentreOffset(const QRect& a, const QRect& b)
{
    return QPoint(2 * a.x() + a.width() - 2 * b.x() - b.width(),
                  2 * a.y() + a.height() - 2 * b.y() - b.height());
}

} // namespace

TEST_F(WindowTest, DialogsOpenCentredOverTheMainWindowFromTheirFirstShowing)
{
    const QRect area = mainWindow->screen()->availableGeometry();
    for (const QPoint& mainAt : {QPoint(300, 200), QPoint(150, 120)}) {
        mainWindow->move(mainAt);
        QApplication::processEvents();
        for (QDialog* dialog : std::initializer_list<QDialog*>{
                 windows->orificeDialog(), windows->loadUnitDialog(), windows->languageDialog()}) {
            for (int showing = 1; showing <= 2; ++showing) {
                SCOPED_TRACE(dialog->objectName().toStdString() + " showing " + std::to_string(showing));
                const QRect frame = FrameWhenShown(dialog);
                ASSERT_TRUE(area.contains(frame)) << "the test's screen is too small for the case";
                const QPoint offset = DoubledCentreOffset(frame, mainWindow->frameGeometry());
                EXPECT_LE(std::abs(offset.x()), 4) << offset.x() / 2.0;
                EXPECT_LE(std::abs(offset.y()), 4) << offset.y() / 2.0;
                EXPECT_NE(frame, dialog->geometry()) << "a frame was counted";
            }
        }
    }
}

TEST_F(WindowTest, DialogStaysOnTheScreenWhenTheMainWindowIsAtItsEdge)
{
    const QRect area = mainWindow->screen()->availableGeometry();
    mainWindow->move(area.topLeft());
    QApplication::processEvents();
    const QRect frame = FrameWhenShown(windows->loadUnitDialog()); // taller than the main window
    EXPECT_TRUE(area.contains(frame)) << frame.y();
    EXPECT_EQ(frame.top(), area.top());
}

TEST_F(WindowTest, HelpViewerOpensBesideOrOverTheMainWindow)
{
    // On the test screen (800 × 600) there is no room beside the main window here: the viewer opens
    // centred over it, wholly on the screen.
    QApplication::setActiveWindow(mainWindow);
    mainWindow->move(119, 194);
    QApplication::processEvents();
    platform::ShowHelpContents(i18n::State().helpFile);
    QWidget* viewer = HelpViewer();
    ASSERT_NE(viewer, nullptr);
    QApplication::processEvents();
    const QRect main = mainWindow->frameGeometry();
    const QRect help = viewer->frameGeometry();
    const QRect area = mainWindow->screen()->availableGeometry();
    const QPoint expected = BesideOrCentredOver(main, help.size(), area);
    EXPECT_EQ(help.topLeft(), expected);
    EXPECT_TRUE(area.contains(help));
    const QPoint offset = DoubledCentreOffset(help, main);
    EXPECT_LE(std::abs(offset.x()), 4) << offset.x() / 2.0;
    EXPECT_LE(std::abs(offset.y()), 4) << offset.y() / 2.0;
    platform::QuitHelp();
    QApplication::processEvents();
}

// On any screen the viewer's frame stays inside the available area, at 560 x 480 where it fits there and
// as large as the area holds where it does not. CTest runs this test again on a 640 x 480 screen and at
// scale 2 (tests/CMakeLists.txt), where it does not fit.
TEST_F(WindowTest, HelpViewerFitsTheAvailableArea)
{
    QApplication::setActiveWindow(mainWindow);
    platform::ShowHelpContents(i18n::State().helpFile);
    QWidget* viewer = HelpViewer();
    ASSERT_NE(viewer, nullptr);
    QApplication::processEvents();
    const QRect area = mainWindow->screen()->availableGeometry();
    const QRect frame = viewer->frameGeometry();
    const QRect client = viewer->geometry();
    const QSize frameOnly = frame.size() - client.size();
    SCOPED_TRACE("area " + std::to_string(area.width()) + " x " + std::to_string(area.height()));
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
    EXPECT_EQ(client.width(), std::min(560, area.width() - frameOnly.width()));
    EXPECT_EQ(client.height(), std::min(480, area.height() - frameOnly.height()));
    platform::QuitHelp();
    QApplication::processEvents();
}
