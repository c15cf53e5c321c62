// Applying a language: every tagged control of every window takes its texts from the text table.
// A control's Tag binds it: its caption, edit text or item list is LoadText(LanguageBase + Tag), its
// hint LoadText(LanguageBase + Tag + 1). Fonts are Unicode here, so a language's character set is
// recorded on each font that takes it (the widget property "FontCharset") and in the screen fonts'
// state, and has no further effect on what is drawn.
#pragma once

#include "i18n/text_table.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace i18n {

struct ScreenFont {
    QString faceName;
    int charset = 0;
};

struct LanguageState {
    int LanguageBase = 0;    // 10000 + 1000 · n of the language last applied; 0 before the first
    int LanguageCharset = 0; // character set of that language
    QString HelpFile;        // "brisvane-<English name>.hlp"
    ScreenFont HintFont, MenuFont, IconFont;
};

const LanguageState& State();
int LanguageBase();

// The windows that a language is applied to, in the order they were created.
void SetWindows(const QList<QWidget*>& windows);
// Adds a window made later and gives it the language in force (none before the first language is applied).
// The handler of SetLanguageAppliedHandler is not called: the caller finishes the new window itself.
void AddWindow(QWidget* window);
// The last step of ApplyLanguage: the load-unit grid's texts, then the accessible names.
void SetLanguageAppliedHandler(std::function<void()> handler);

void SelectAutomaticLanguage();
void ApplyLanguage(int n);
void ApplyComponentText(int base, QObject* component);

// The character set last given to a widget's font by ApplyComponentText.
int FontCharset(const QWidget* widget);

} // namespace i18n
