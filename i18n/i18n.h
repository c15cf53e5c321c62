// Applying a language: the language state is set, then every window hears of it by a QEvent::LanguageChange
// and writes its own texts in its changeEvent: those of its tagged controls (WriteTaggedTexts), those no tag
// binds, and what a screen reader hears. A window made later writes them when it is made.
// A control's Tag binds it: its caption, edit text or item list is LoadText(LanguageBase + Tag), its
// hint LoadText(LanguageBase + Tag + 1). Fonts are Unicode here, so a language's character set is
// recorded on each font that takes it (the widget property "FontCharset") and in the screen fonts'
// state, and has no further effect on what is drawn.
#pragma once

#include "i18n/text_table.h"

#include <QObject>
#include <QString>

class QWidget;

namespace i18n {

struct ScreenFont {
    QString faceName;
    int charset = 0;
};

struct LanguageState {
    int languageBase = 0;    // 10000 + 1000 · n of the language last applied; 0 before the first
    int languageCharset = 0; // character set of that language
    QString helpFile;        // "brisvane-<English name>.hlp"
    ScreenFont hintFont, menuFont, iconFont;
};

const LanguageState& State();
int LanguageBase();

void SelectAutomaticLanguage();
// Puts language n (0: the automatic choice) in force and sends QEvent::LanguageChange to every window, shown
// or hidden; each has written its texts when this returns.
void ApplyLanguage(int n);
void ApplyComponentText(int base, QObject* component);

// The texts of `window` and of every tagged control of its own (a window inside it writes its own) in the
// language in force; nothing before the first language is applied. Each window calls it from its
// changeEvent and when it is made.
void WriteTaggedTexts(QWidget* window);

// The hint of a result readout in the language in force: how to copy the window's calculation, with the key.
QString CopyCalculationHint();

// The character set last given to a widget's font by ApplyComponentText.
int FontCharset(const QWidget* widget);

} // namespace i18n
