// Whether the program has a screen to show its windows on, judged before Qt starts, as Qt chooses its
// window system: Qt aborts when none of the systems it tries can start, so the program asks first and
// says what is missing instead.
#pragma once

#include <QString>

namespace platform {

// What Qt's choice of a window system depends on.
struct DisplaySettings {
    QString platformArgument;    // the name after -platform on the command line, which Qt takes first
    QString platformVariable;    // QT_QPA_PLATFORM: systems separated by ';', tried in order
    bool x11Display = false;     // DISPLAY is set, or -display names one on the command line
    bool waylandDisplay = false; // WAYLAND_DISPLAY is set
};

// The settings of this process: its command line and its environment.
DisplaySettings CurrentDisplaySettings(int argc, const char* const* argv);

// Empty when one of the window systems Qt would try can show windows: xcb with an X11 display, wayland
// with a Wayland display, the desktop's default (no system named) with either, any other system
// (offscreen, vnc, eglfs, …) without one. Otherwise the one line that says which display is missing.
QString MissingDisplay(const DisplaySettings& settings);

} // namespace platform
