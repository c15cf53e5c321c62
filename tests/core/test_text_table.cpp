/*
 * Checks the built-in text table through i18n::LoadText and i18n::LoadNumber. Ids 1000 to 1003 and
 * 2001 to 2003 hold the language count, the names and the charset numbers, and each language keeps
 * its texts at offsets from its own base. The tests compare spot entries, check that ids without
 * an entry give an empty text and 0, and check that all three languages fill the same offsets.
 * Further tests check scripts, the two-line dwelling list, and that no text carries a carriage
 * return, broken UTF-8 or padding. NonEmptyOffsets scans one base and is shared by the offset and
 * script tests.
 */
#include "i18n/text_table.h"
#include "tests/qt_printers.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int kGerman = 11000;
constexpr int kEnglish = 12000;
constexpr int kRussian = 13000;
// Same order as the names at 1001 to 1003, so language n starts at 10000 + 1000·n; Russian, 1003,
// starts at 13000.
constexpr int kBases[] = {kGerman, kEnglish, kRussian};

class TextTable : public ::testing::Test {
protected:
    // Each test starts from the C locale, so nothing read through QLocale depends on the machine
    // running the tests.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

bool HasCyrillic(const QString& text)
{
    // Only the basic Cyrillic block, U+0400 to U+04FF, counts.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

struct Expected {
    int id;
    const char* text; // UTF-8
};

// Spot checks across the three languages and every group of texts.
const Expected kSpotChecks[] = {
    {1000, "3"},
    {1001, "German"},
    {1002, "English"},
    {1003, "Russian"},
    {2001, "0"},
    {2002, "0"},
    {2003, "204"},
    {kGerman + 1, "Brisvane 1.3"},
    {kEnglish + 1, "Brisvane 1.3"},
    {kRussian + 1, "Brisvane 1.21"},
    {kGerman + 5, "Förderstrom"},
    {kRussian + 11, "Коэф-т k"},
    {kGerman + 13, "Viskosität"},
    {kGerman + 17, "m³/h"},
    {kEnglish + 17, "m3/h"},
    {kRussian + 17, "м3/ч"},
    {kGerman + 25, "mm²/s"},
    {kEnglish + 27, "Fraction of Total Flow"},
    {kGerman + 33, "l/s"},
    {kRussian + 33, "л/с"},
    {kGerman + 36, "Beenden"},
    {kRussian + 40, "Сопротивление + Длина"},
    {kEnglish + 46, "Help"},
    {kGerman + 60, "Berechnung kopieren"},
    {kEnglish + 61, "Calculation copied"},
    {kRussian + 62, "Класс шероховатости"},
    {kGerman + 63, "auf"},
    {kGerman + 90, " Ergebnis wird ungenau ! "},
    {kEnglish + 90, " Result inaccurate ! "},
    {kRussian + 90, " Приблизительный результат! "},
    {kGerman + 91, " Ergebnis technisch nicht verwertbar ! "},
    {kEnglish + 91, " Result cannot be used ! "},
    {kRussian + 91, " Результат использовать нельзя! "},
    {kGerman + 103, "Förderstrom[m³/h]"},
    {kEnglish + 103, "Flow [m3/h]"},
    {kRussian + 111, "Коэф-т Z"},
    {kEnglish + 116, "Reset Values"},
    {kGerman + 201, "Belastungswerte nach ÖNORM B2531 T1"},
    {kEnglish + 201, "Load Values acc. ÖNORM B2531 T1"},
    {kRussian + 201, "Нагрузка по нормам B2531 T1"},
    {kGerman + 210, "Zurück"},
    {kGerman + 211, "Wohnung\nEinfamilienhaus"},
    {kEnglish + 211, "Flat\nSingle Fam. House"},
    {kRussian + 211, "Квартира\nКоттедж"},
    {kEnglish + 212, "Puts standard values for quant."},
    {kGerman + 900, "Anz."},
    {kEnglish + 902, "LV"},
    {kGerman + 903, "ges."},
    {kRussian + 903, "Всего"},
    {kEnglish + 904, "Total"},
    {kGerman + 905, "Auslaufventil NW10"},
    {kGerman + 911, "Küchenspüle, Abwäsche"},
    {kRussian + 913, "Душ NW10 (Ручной"},
    {kEnglish + 916, "Geyser up to 17,4kW"},
    {kRussian + 917, "Проточный нагр. до 22,6 кВт"},
    {kGerman + 920, "Gewerbe- Spül-/Waschmaschine"},
    {kEnglish + 920, "Commercial dishw./washing mach."},
    {kRussian + 920, "Промышленная мойка"},
};

TEST_F(TextTable, SpotChecksAcrossLanguagesAndGroups)
{
    for (const Expected& e : kSpotChecks) {
        SCOPED_TRACE(e.id);
        // Expected texts are written as UTF-8 literals, so "ö" and "³" must be decoded before they
        // compare equal.
        EXPECT_EQ(i18n::LoadText(e.id), QString::fromUtf8(e.text));
    }
}

TEST_F(TextTable, IdsWithoutEntryAreEmpty)
{
    // Ids just beside real entries, the bases themselves, a gap inside a language (kGerman + 35
    // lies between 33 and 36), and ids above 0xFFFF.
    const int missing[] = {0,           -1,           999,          1004,         2000,
                           2004,        4000,         10000,        10001,        kGerman,
                           kGerman + 2, kEnglish + 2, kRussian + 2, kGerman + 35, kRussian + 999,
                           14000,       14001,        65535,        70000};
    for (int id : missing) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(i18n::LoadText(id).isEmpty());
        // A missing id reads as 0, just like the entry "0" at 2001, so LoadNumber alone cannot
        // tell the two apart.
        EXPECT_EQ(i18n::LoadNumber(id), 0);
    }
}

TEST_F(TextTable, NumericEntries)
{
    EXPECT_EQ(i18n::LoadNumber(1000), 3);
    EXPECT_EQ(i18n::LoadNumber(2001), 0);
    EXPECT_EQ(i18n::LoadNumber(2003), 204);
    // A text that is not a number reads as 0.
    EXPECT_EQ(i18n::LoadNumber(1001), 0);
    EXPECT_EQ(i18n::LoadNumber(kGerman + 1), 0);
}

TEST_F(TextTable, EveryLanguageHasANameAndCharset)
{
    // ASSERT stops the test here, so a wrong count never sends the loop over ids that have no
    // entry.
    const int count = i18n::LoadNumber(1000);
    ASSERT_EQ(count, 3);
    std::set<QString> names;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(i18n::LoadText(1000 + n).isEmpty());
        names.insert(i18n::LoadText(1000 + n));
        EXPECT_FALSE(i18n::LoadText(2000 + n).isEmpty());
    }
    // Three distinct names: no two languages share one.
    EXPECT_EQ(names.size(), 3u);
}

std::vector<int> NonEmptyOffsets(int base)
{
    std::vector<int> offsets;
    // Only offsets 0 to 999 are scanned, since 1000 further on is the next language's base.
    for (int offset = 0; offset < 1000; ++offset)
        if (!i18n::LoadText(base + offset).isEmpty())
            offsets.push_back(offset);
    return offsets;
}

TEST_F(TextTable, LanguagesFillExactlyTheSameOffsets)
{
    // Built in ascending order, because NonEmptyOffsets returns ascending offsets and vector
    // equality depends on order.
    std::vector<int> expected;
    for (int o = 1; o <= 33; o += 2)
        expected.push_back(o);
    for (int o = 36; o <= 46; o += 2)
        expected.push_back(o);
    expected.insert(expected.end(), {60, 61, 62, 63, 64, 65, 66, 90, 91});
    for (int o = 101; o <= 111; o += 2)
        expected.push_back(o);
    expected.insert(expected.end(), {114, 116, 201, 203, 205, 207, 210, 211, 212});
    for (int o = 900; o <= 920; ++o)
        expected.push_back(o);

    for (int base : kBases) {
        SCOPED_TRACE(base);
        EXPECT_EQ(NonEmptyOffsets(base), expected);
    }
}

TEST_F(TextTable, DwellingTypeListHasTwoItemsPerLanguage)
{
    for (int base : kBases) {
        SCOPED_TRACE(base);
        // A trailing newline would split off a third, empty item and fail the size check.
        const QStringList items = i18n::LoadText(base + 211).split(QLatin1Char('\n'));
        ASSERT_EQ(items.size(), 2);
        EXPECT_FALSE(items[0].isEmpty());
        EXPECT_FALSE(items[1].isEmpty());
    }
}

TEST_F(TextTable, RussianTextsAreCyrillicAndOthersAreNot)
{
    for (int offset : NonEmptyOffsets(kRussian)) {
        SCOPED_TRACE(offset);
        const bool title = offset == 1; // the program's name, the same in every language
        EXPECT_EQ(HasCyrillic(i18n::LoadText(kRussian + offset)), !title);
        EXPECT_FALSE(HasCyrillic(i18n::LoadText(kGerman + offset)));
        EXPECT_FALSE(HasCyrillic(i18n::LoadText(kEnglish + offset)));
    }
}

TEST_F(TextTable, NoStrayCarriageReturnOrPadding)
{
    int entries = 0;
    // Scans the whole 16-bit id range, which also takes in ids that no language uses.
    for (int id = 0; id <= 0xFFFF; ++id) {
        const QString text = i18n::LoadText(id);
        if (text.isEmpty())
            continue;
        ++entries;
        SCOPED_TRACE(id);
        EXPECT_FALSE(text.contains(QLatin1Char('\r')));
        EXPECT_FALSE(text.contains(QChar(0xFFFD))); // broken UTF-8
        // Offset 90 or 91 under any base; ids such as 1090 have no entry, so only the three
        // languages' warnings match.
        const bool warning = id % 1000 == 90 || id % 1000 == 91;
        // Only the two warnings are padded, by exactly one blank at each end.
        if (warning) {
            EXPECT_TRUE(text.startsWith(QLatin1Char(' ')) && !text.startsWith(QLatin1String("  ")));
            EXPECT_TRUE(text.endsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1String("  ")));
        } else {
            EXPECT_EQ(text, text.trimmed());
        }
    }
    // 7 general entries (1000, 1001 to 1003, 2001 to 2003) plus 68 per language: 17 + 6 + 9 + 6 +
    // 9 + 21 from the offset list above.
    EXPECT_EQ(entries, 7 + 3 * 68);
}

} // namespace
