// The program without a display says so instead of letting Qt abort: which window systems Qt would try,
// and whether one of them finds what it needs.
#include "platform/display.h"
#include "tests/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using platform::DisplaySettings;
using platform::MissingDisplay;

// Each case pairs settings with a fragment the message must contain. Only that fragment is pinned
// down, not the full wording. As the cases read, the settings hold the -platform argument, the
// platform variable, and then whether an X11 display and a Wayland display are found.
TEST(MissingDisplay, OnlyWhenNoWindowSystemQtWouldTryCanStart)
{
    const struct {
        const char* what;
        DisplaySettings settings;
        const char* missing; // nullptr: a display is there
    } cases[] = {
        {"X11 desktop", {"", "", true, false}, nullptr},
        {"Wayland desktop", {"", "", false, true}, nullptr},
        {"no desktop", {"", "", false, false}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"offscreen as the tests run", {"", "offscreen", false, false}, nullptr},
        {"offscreen with arguments", {"", "offscreen:size=640x480", false, false}, nullptr},
        {"a framebuffer", {"", "linuxfb", false, false}, nullptr},
        {"xcb without X11", {"", "xcb", false, true}, "DISPLAY is not set"},
        {"wayland without Wayland", {"", "wayland", true, false}, "WAYLAND_DISPLAY is not set"},
        {"wayland-egl with Wayland", {"", "wayland-egl", false, true}, nullptr},
        {"a list, the second can start", {"", "wayland;xcb", true, false}, nullptr},
        {"a list, none can start",
         {"", "wayland;xcb", false, false},
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"a list ending in offscreen", {"", "xcb;offscreen", false, false}, nullptr},
        {"names in capitals", {"", "XCB", false, false}, "DISPLAY is not set"},
        {"only separators: the default",
         {"", ";", false, false},
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"-platform comes before the variable", {"offscreen", "xcb", false, false}, nullptr},
        {"-platform xcb over offscreen", {"xcb", "offscreen", false, false}, "DISPLAY is not set"},
    };
    for (const auto& c : cases) {
        const QString message = MissingDisplay(c.settings);
        // No expected fragment means a display can start, so the message must be empty.
        if (!c.missing) {
            EXPECT_TRUE(message.isEmpty()) << c.what << ": " << message.toStdString();
            continue;
        }
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.missing)))
            << c.what << ": " << message.toStdString();
        // The message is checked to hold no newline, so it fits on one line.
        EXPECT_FALSE(message.contains(u'\n')) << c.what << ": one line";
    }
}

TEST(CurrentDisplaySettings, ReadsTheCommandLineAsQtDoes)
{
    const char* const plain[] = {"brisvane"};
    // Without -platform on the command line the argument stays empty.
    EXPECT_TRUE(platform::CurrentDisplaySettings(1, plain).platformArgument.isEmpty());

    const char* const platform[] = {"brisvane", "-platform", "offscreen"};
    EXPECT_EQ(platform::CurrentDisplaySettings(3, platform).platformArgument, QStringLiteral("offscreen"));
    const char* const doubleDash[] = {"brisvane", "--platform", "vnc"};
    // The double-dash spelling is read the same way as the single dash.
    EXPECT_EQ(platform::CurrentDisplaySettings(3, doubleDash).platformArgument, QStringLiteral("vnc"));
    const char* const cut[] = {"brisvane", "-platform"}; // no name follows: Qt ignores it
    EXPECT_TRUE(platform::CurrentDisplaySettings(2, cut).platformArgument.isEmpty());

    // DISPLAY is saved and cleared so that only the command line decides. It is restored at the
    // end; if it was unset before, it stays unset.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_FALSE(platform::CurrentDisplaySettings(1, plain).x11Display);
    const char* const displayOption[] = {"brisvane", "-display", ":1"};
    // With DISPLAY unset, a -display option on the command line still counts as an X11 display.
    EXPECT_TRUE(platform::CurrentDisplaySettings(3, displayOption).x11Display);
    // qgetenv gives a null array for an unset variable, so only a variable that existed is put
    // back.
    if (!display.isNull())
        qputenv("DISPLAY", display);
}

} // namespace
