/*
 * Builds a 16-bit language id from a locale, or asks a replaceable source held in a function-local
 * static first.
 */
#include "platform/user_language.h"

namespace platform {

namespace {

std::function<std::uint16_t()>& Source()
{
    static std::function<std::uint16_t()> source;
    return source;
}

std::uint16_t PrimaryLanguage(QLocale::Language language)
{
    switch (language) {
    case QLocale::German: return 0x07;
    case QLocale::English: return 0x09;
    case QLocale::French: return 0x0C;
    case QLocale::Italian: return 0x10;
    case QLocale::Spanish: return 0x0A;
    case QLocale::Russian: return 0x19;
    case QLocale::Ukrainian: return 0x22;
    case QLocale::Polish: return 0x15;
    default: return 0x00; // neutral: none of the program's languages
    }
}

std::uint16_t SubLanguage(const QLocale& locale)
{
    // Chosen by territory alone, whatever the language: English in Switzerland also gets 0x02.
    switch (locale.territory()) {
    case QLocale::Switzerland: return 0x02;
    case QLocale::Austria: return 0x03;
    case QLocale::UnitedKingdom: return 0x02;
    default: return 0x01;
    }
}

} // namespace

std::uint16_t LanguageIdFromLocale(const QLocale& locale)
{
    const std::uint16_t primary = PrimaryLanguage(locale.language());
    // Example: German in Austria gives (0x03 << 10) | 0x07 = 0x0C07; French in France gives
    // 0x040C.
    return static_cast<std::uint16_t>((SubLanguage(locale) << 10) | primary);
}

std::uint16_t UserLanguageId()
{
    // An empty source falls back to the system locale.
    if (Source())
        return Source()();
    return LanguageIdFromLocale(QLocale::system());
}

void SetUserLanguageIdSource(std::function<std::uint16_t()> source)
{
    Source() = std::move(source);
}

} // namespace platform
