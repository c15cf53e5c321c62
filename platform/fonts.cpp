#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

const char* const SansFamily = "Liberation Sans";
const char* const MonoFamily = "Liberation Mono";
const char* const VerdanaFamily = "DejaVu Sans";

QFont MakeFont(const char* family, int pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

void LoadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    struct FontFile {
        const char* family;
        const char* path;
    };
    const FontFile files[] = {
        {SansFamily, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
        {SansFamily, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
        {MonoFamily, "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"},
        {VerdanaFamily, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {VerdanaFamily, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    };
    // Installed for the whole system (the package depends on them), the faces are already in the font
    // database; registering a file again would only parse it again, the largest part of the start-up.
    const QStringList known = QFontDatabase::families(); // asked once: each hasFamily() matches anew
    for (const FontFile& file : files)
        if (!known.contains(QString::fromLatin1(file.family)))
            QFontDatabase::addApplicationFont(
                QString::fromLatin1(file.path)); // a missing file leaves fontconfig's choice
}

QFont ShellDlgFont(int pixelSize, bool bold)
{
    // The windows were laid out for a face about 6 % narrower than Liberation Sans at the same height;
    // a slight horizontal condensing gives the captions the widths the layout expects.
    QFont f = MakeFont(SansFamily, pixelSize, bold);
    f.setStretch(94);
    return f;
}

QFont FixedsysFont()
{
    QFont f = MakeFont(MonoFamily, 11, false);
    f.setFixedPitch(true);
    return f;
}

QFont VerdanaFont(int pixelSize, bool bold)
{
    return MakeFont(VerdanaFamily, pixelSize, bold);
}

} // namespace platform
