/*
 * Judges, before Qt starts, whether the window system Qt would pick can reach a display.
 * CurrentDisplaySettings gathers the command line and environment into DisplaySettings;
 * MissingDisplay returns an empty string when some system Qt would try can show windows, and
 * otherwise one error line.
 */
#include "platform/display.h"

#include <QStringList>

#include <cstring>

namespace platform {

DisplaySettings CurrentDisplaySettings(int argc, const char* const* argv)
{
    DisplaySettings settings;
    settings.platformVariable = qEnvironmentVariable("QT_QPA_PLATFORM");
    settings.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    settings.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Qt reads "-name value" and "--name value" alike.
    for (int i = 1; i + 1 < argc; ++i) {
        // "--platform" becomes "-platform" by skipping one dash; argv[i][1] is read only when
        // argv[i][0] is '-', so an empty argument never reads past its terminator.
        const char* option = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (std::strcmp(option, "-platform") == 0)
            settings.platformArgument = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(option, "-display") == 0)
            settings.x11Display = true;
    }
    return settings;
}

QString MissingDisplay(const DisplaySettings& settings)
{
    // A -platform on the command line overrides QT_QPA_PLATFORM; if both are empty, no system is
    // named.
    const QString chosen =
        settings.platformArgument.isEmpty() ? settings.platformVariable : settings.platformArgument;
    bool needsX11 = false;
    bool needsWayland = false;
    bool namedAny = false;
    for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed().toLower(); // "offscreen:size=…"
        if (name.isEmpty())
            continue;
        namedAny = true;
        // For "wayland-egl;xcb" both flags end up true, so either display is enough.
        if (name == QStringLiteral("xcb"))
            needsX11 = true;
        else if (name.startsWith(QStringLiteral("wayland")))
            needsWayland = true;
        else
            return {}; // draws without a display of a desktop
    }
    if (!namedAny)
        needsX11 = needsWayland = true; // the desktop's default: X11 or Wayland
    if ((needsX11 && settings.x11Display) || (needsWayland && settings.waylandDisplay))
        return {};
    // With no system named and neither DISPLAY nor WAYLAND_DISPLAY set, both flags are true and
    // the first message is chosen.
    const QString missing = needsX11 && needsWayland
                                ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                            : needsX11 ? QStringLiteral("DISPLAY is not set")
                                       : QStringLiteral("WAYLAND_DISPLAY is not set");
    return QStringLiteral("brisvane: no display to show the window on: %1 (start the program in a desktop "
                          "session)")
        .arg(missing);
}

} // namespace platform
