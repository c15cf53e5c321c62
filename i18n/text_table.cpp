/*
 * Resolves a numeric id to one UTF-8 entry and hands it out as a QString or an int. Language-wide
 * entries (the count, each language's name and character set) come from kLanguages. Per-language
 * texts come from kRows, one row per offset with a column per language. Find splits an id into a
 * language index and an offset, then binary-searches the rows. LoadText and LoadNumber only
 * convert what Find returns. Static asserts keep the count string in step with kLanguages and the
 * rows strictly ascending, which the binary search relies on.
 */
#include "i18n/text_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace i18n {
namespace {

// The count and the name ids share 1000: names start at 1001 (language n at 1000 + n), so the bare
// 1000 is free for the count.
constexpr int kLanguageCountId = 1000;
constexpr int kLanguageNameId = 1000; // + n
constexpr int kCharsetId = 2000;      // + n
// Language 1's block starts here, matching the 10000 + 1000 · n base that ApplyLanguage computes;
// each block spans offsets 0 to 999.
constexpr int kFirstLanguageBase = 11000;
constexpr int kLanguageBlockSize = 1000;

struct Language {
    const char* name;    // English name
    const char* charset; // the font character set its texts need (a character-set number)
};

// The position here is n - 1: German is language 1, English 2, Russian 3; every Row's text array
// uses the same order.
constexpr std::array<Language, 3> kLanguages{{
    {"German", "0"},
    {"English", "0"},
    {"Russian", "204"},
}};

constexpr char kLanguageCount[] = "3";
// Holds the count as a single digit equal to the number of languages, so adding a language without
// updating kLanguageCount fails to compile.
static_assert(sizeof kLanguageCount == 2 &&
              static_cast<std::size_t>(kLanguageCount[0] - '0') == kLanguages.size());

// One row per offset inside a language's block, the languages side by side in the order of kLanguages.
struct Row {
    int offset;
    std::array<const char*, kLanguages.size()> text;
};

// UTF-8, sorted by offset.
constexpr Row kRows[] = {
    // Main window: captions at odd offsets, toolbar hints at even ones.
    {1, {"Brisvane 1.3", "Brisvane 1.3", "Brisvane 1.21"}},
    {3, {"Innendurchm.", "Inner Diam.", "Внутр. диам."}},
    {5, {"Förderstrom", "Capacity", "Расход"}},
    {7, {"Geschwindigk.", "Velocity", "Скорость"}},
    {9, {"Druckverlust", "Pressure Loss", "Потери"}},
    {11, {"k-Wert", "k-Value", "Коэф-т k"}},
    {13, {"Viskosität", "Viscosity", "Вязкость"}},
    {15, {"mm", "mm", "мм"}},
    {17, {"m³/h", "m3/h", "м3/ч"}},
    {19, {"m/s", "m/s", "м/с"}},
    {21, {"m", "m", "м"}},
    {23, {"pro 100 m", "per 100 m", "на 100 м"}},
    {25, {"mm²/s", "mm2/s", "мм2/с"}},
    {27, {"Teil-Förderstrom", "Fraction of Total Flow", "Частичная подача"}},
    {29, {"Summe Zeta", "Total Zeta", "Общее Zeta"}},
    {31, {"Länge", "Length", "Длина"}},
    {33, {"l/s", "l/s", "л/с"}},
    {36, {"Beenden", "Quit", "Выход"}},
    {38, {"Teil-Ströme", "Fractions", "Частичная подача"}},
    {40, {"Zeta + Länge", "Zeta + Length", "Сопротивление + Длина"}},
    {42, {"Blende", "Throttle", "Дроссель"}},
    {44, {"Belastungswert", "Load Value", "Коэф-т нагрузки"}},
    {46, {"Hilfe", "Help", "Помощь"}},
    // The copied calculation of every window.
    {60, {"Berechnung kopieren", "Copy calculation", "Копировать расчет"}},
    {61, {"Berechnung kopiert", "Calculation copied", "Расчет скопирован"}},
    {62, {"Rauigkeitsklasse", "Roughness class", "Класс шероховатости"}},
    {63, {"auf", "over", "на"}},
    // The close arrows, heard by a screen reader.
    {64,
     {"Teil-Ströme schließen, voller Förderstrom", "Close fractions, total flow",
      "Закрыть частичную подачу, полный расход"}},
    {65, {"Zeta + Länge schließen", "Close Zeta + Length", "Закрыть сопротивление + длину"}},
    // The slide rule's hint.
    {66,
     {"Läuferstrich verschieben: Pfeiltasten, Bild auf/ab, Pos1/Ende",
      "Move the hairline: arrow keys, Page Up/Down, Home/End",
      "Перемещение визира: стрелки, Page Up/Down, Home/End"}},
    // Warnings of the flow model in the status header.
    {90, {" Ergebnis wird ungenau ! ", " Result inaccurate ! ", " Приблизительный результат! "}},
    {91,
     {" Ergebnis technisch nicht verwertbar ! ", " Result cannot be used ! ",
      " Результат использовать нельзя! "}},
    // Orifice dialog.
    {101, {"Blendenberechnung", "Throttle Calculation", "Расчет дросселя"}},
    {103, {"Förderstrom[m³/h]", "Flow [m3/h]", "Расход [м3/ч]"}},
    {105, {"Rohrdurchmesser", "Pipe Diameter", "Диаметр трубы"}},
    {107, {"Druckverlust [m]", "Pressure Loss [m]", "Потери [м]"}},
    {109, {"Blendendurchm.", "Throttle Diam.", "Диам. дросселя"}},
    {111, {"Zeta-Wert", "Zeta-Value", "Коэф-т Z"}},
    {114, {"Zurück", "Back", "Закрыть"}},
    {116, {"Alles Neu", "Reset Values", "Обновить"}},
    // Load-unit dialog; 211 is the item list of the dwelling-type box, one item per line.
    {201,
     {"Belastungswerte nach ÖNORM B2531 T1", "Load Values acc. ÖNORM B2531 T1",
      "Нагрузка по нормам B2531 T1"}},
    {203, {"Belastungswerte / Wohneinheit", "Load Value per Dwelling", "Нагрузка / помещение"}},
    {205, {"Wohneinheiten", "No. of Dwellings", "Помещений"}},
    {207, {"Wasserbedarf", "Consumption", "Водоразбор"}},
    {210, {"Zurück", "Back", "Закрыть"}},
    {211, {"Wohnung\nEinfamilienhaus", "Flat\nSingle Fam. House", "Квартира\nКоттедж"}},
    {212,
     {"Setzt Standardwerte für Anz.", "Puts standard values for quant.", "Задание стандартных значений"}},
    // Load-unit grid: headings, sum label, fixture names of rows 1 to 16.
    {900, {"Anz.", "Quant.", "Кол-во"}},
    {901, {"Entnahmestelle", "Device", "Разбор"}},
    {902, {"BW", "LV", "Нагр."}},
    {903, {"ges.", "tot.", "Всего"}},
    {904, {"Summe", "Total", "Итого"}},
    {905, {"Auslaufventil NW10", "Tap NW10", "Сливной кран NW10"}},
    {906, {"Auslaufventil NW15", "Tap NW15", "Сливной кран NW15"}},
    {907, {"Auslaufventil NW20", "Tap NW20", "Сливной кран NW20"}},
    {908, {"Auslaufventil NW25", "Tap NW25", "Сливной кран NW25"}},
    {909, {"Spülkasten, Bidet u. dgl.", "Flush box, Bidet etc.", "Туал. бачок, биде"}},
    {910, {"Handwaschbecken, Waschtisch", "Wash basin", "Раковина"}},
    {911, {"Küchenspüle, Abwäsche", "Kitchen tap, wash basin tap", "Кухонная мойка"}},
    {912, {"Geschirrspüler, Waschmaschine", "Dishwasher, washing machine", "Посудомоечная, стир. машина"}},
    {913, {"Brause NW10 (Handbrause)", "Shower NW10 (hand shower)", "Душ NW10 (Ручной"}},
    {914, {"Brause NW15", "Shower NW15", "Душ NW15"}},
    {915, {"Badewanne inkl. Brause", "Bath tub incl. shower", "Ванна с душем"}},
    {916, {"Durchlauferhitzer bis 17,4kW", "Geyser up to 17,4kW", "Проточный нагр. до 17,4 кВт"}},
    {917, {"Durchlauferhitzer bis 22,6kW", "Geyser up to 22,6kW", "Проточный нагр. до 22,6 кВт"}},
    {918, {"Druckspüler NW15", "Valve tap NW15", "Смывной кран NW15"}},
    {919, {"Druckspüler NW20", "Valve tap NW20", "Смывной кран NW20"}},
    {920, {"Gewerbe- Spül-/Waschmaschine", "Commercial dishw./washing mach.", "Промышленная мойка"}},
};

// Comparing with >= rejects both a row out of order and a repeated offset, either of which would
// break the lower_bound lookup in Find.
static_assert(std::adjacent_find(std::begin(kRows), std::end(kRows),
                                 [](const Row& a, const Row& b) { return a.offset >= b.offset; }) ==
                  std::end(kRows),
              "rows must be sorted by offset, each offset once");

// The UTF-8 text of an id, or nullptr when the table has no entry for it.
const char* Find(int id)
{
    // Checked before the name range, whose lower bound excludes 1000 itself.
    if (id == kLanguageCountId)
        return kLanguageCount;
    const int count = static_cast<int>(kLanguages.size());
    // For example, id 1002 gives index 1, "English"; id 1004 is past the three languages and falls
    // through to nullptr.
    if (id > kLanguageNameId && id <= kLanguageNameId + count)
        return kLanguages[id - kLanguageNameId - 1].name;
    if (id > kCharsetId && id <= kCharsetId + count)
        return kLanguages[id - kCharsetId - 1].charset;
    // With three languages the texts occupy 11000 to 13999; anything outside, such as 500 or
    // 14001, has no entry.
    if (id < kFirstLanguageBase || id >= kFirstLanguageBase + count * kLanguageBlockSize)
        return nullptr;

    // For example, id 12062 gives 1062, so language index 1 (English) and offset 62, which finds
    // "Roughness class".
    const int language = (id - kFirstLanguageBase) / kLanguageBlockSize;
    const int offset = (id - kFirstLanguageBase) % kLanguageBlockSize;
    // lower_bound returns the first row whose offset is not below the wanted one, which is either
    // the exact row or a later one.
    const auto row = std::lower_bound(std::begin(kRows), std::end(kRows), offset,
                                      [](const Row& r, int value) { return r.offset < value; });
    // An offset with no row, such as 35, lands on the next row (36) or the end and is rejected
    // here, so it reads as empty.
    if (row == std::end(kRows) || row->offset != offset)
        return nullptr;
    return row->text[language];
}

} // namespace

QString LoadText(int id)
{
    const char* text = Find(id);
    // A missing entry becomes a null QString, which callers see as the empty text.
    return text ? QString::fromUtf8(text) : QString();
}

int LoadNumber(int id)
{
    const char* text = Find(id);
    if (!text)
        return 0;
    // The whole entry must parse: "204" gives 204, while "German" or "20x" leave chars unconsumed
    // or fail and give 0.
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [last, error] = std::from_chars(text, end, value);
    // A number too large for int reports result_out_of_range and also yields 0.
    return error == std::errc() && last == end ? value : 0;
}

} // namespace i18n
