// libFuzzer target: the text-to-number conversion and the number formatter must never crash, hang or
// misbehave on any input. A text that converts must format and convert back to the same value.
#include "platform/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

const char* const Patterns[] = {"0.00",     "0.0",     "#0.0  ",  "##0   ",
                                "  #0.00 ", "  #0.00", " ###0.0", "#,000E-00"};

void CheckFormatting(double value, const numtext::Separators& sep)
{
    for (const char* pattern : Patterns)
        (void)numtext::FormatPattern(value, pattern, sep);
    for (int k = 0; k <= 3; ++k)
        (void)numtext::FormatFixed(value, k, sep);
    (void)numtext::FormatGeneral(value, 3, sep);
    const QString shortest = numtext::FormatShortest(value, sep);
    if (!std::isfinite(value) || std::fabs(value) > 1e300 || (value != 0 && std::fabs(value) < 1e-300))
        return;
    // The shortest form keeps 15 significant digits: reading it back lands within that precision.
    const double back = numtext::StrToFloat(shortest, sep);
    if (std::fabs(back - value) > std::fabs(value) * 1e-14)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool comma = data[0] & 1;
    const numtext::Separators sep = comma ? numtext::Separators{u',', u'.'} : numtext::Separators{u'.', u','};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        CheckFormatting(numtext::StrToFloat(text, sep), sep);
    } catch (const numtext::ConversionError&) {
    }
    try {
        (void)numtext::StrToFloat32(text, sep);
    } catch (const numtext::ConversionError&) {
    }
    if (size >= 9) { // the raw bytes as a double, to reach values no text gives
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        CheckFormatting(raw, sep);
    }
    return 0;
}
