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
    const QStringList files = {
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    };
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(file); // a missing file leaves fontconfig's choice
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
