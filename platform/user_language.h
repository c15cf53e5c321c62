// The user's language as a 16-bit language id: the primary language in the low 10 bits
// (German 0x07, English 0x09, Russian 0x19), the country above. Taken from the user's locale;
// tests replace the source.
#pragma once

#include <QLocale>

#include <cstdint>
#include <functional>

namespace platform {

std::uint16_t LanguageIdFromLocale(const QLocale& locale);
std::uint16_t UserLanguageId();
// Replaces where UserLanguageId comes from; an empty function restores the user's locale.
void SetUserLanguageIdSource(std::function<std::uint16_t()> source);

} // namespace platform
