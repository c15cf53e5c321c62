#include "i18n/i18n.h"

#include "i18n/tags.h"
#include "platform/copy_command.h"
#include "platform/fonts.h"
#include "platform/glyph_button.h"
#include "platform/key_hint.h"
#include "platform/number_readout.h"
#include "platform/tag.h"
#include "platform/toggle_button.h"
#include "platform/user_language.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace i18n {

namespace {

LanguageState& MutableState()
{
    static LanguageState state;
    return state;
}

void SetCharset(QWidget* w)
{
    w->setProperty("FontCharset", MutableState().languageCharset);
}

void SetScreenFonts()
{
    LanguageState& s = MutableState();
    const QString face = QStringLiteral("MS Shell Dlg");
    for (ScreenFont* f : {&s.hintFont, &s.menuFont, &s.iconFont})
        f->faceName = face;
    for (ScreenFont* f : {&s.hintFont, &s.menuFont, &s.iconFont})
        f->charset = s.languageCharset;
    QToolTip::setFont(platform::ShellDlgFont(11));
}

// The languages the program knows by name: the primary language of the user's settings that chooses each
// automatically, and the suffix of Qt's own translation of its texts in that language.
struct KnownLanguage {
    int primaryLanguageId;
    const char* name;
    const char* qtSuffix;
};
constexpr KnownLanguage KnownLanguages[] = {{7, "German", "de"}, {9, "English", "en"}, {25, "Russian", "ru"}};

// Qt's own texts (the key names in hints, "Strg+Umschalt+C"; the context menus of boxes and of the help)
// follow the language named `name`; Qt's English where it has no translation for it.
void TranslateQtTexts(const QString& name)
{
    if (!QCoreApplication::instance())
        return; // no application, no Qt texts
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    for (const KnownLanguage& known : KnownLanguages) {
        if (name == QLatin1String(known.name) &&
            translator->load(QStringLiteral("qtbase_") + QLatin1String(known.qtSuffix),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
        }
    }
    // Qt posts a language change to every window when its translation changes; the windows hear the
    // change at once instead (TellWindows), and only once.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
}

// Every window hears of the language now, before ApplyLanguage returns (QApplication would only post the
// event). A window inside another, as the dialogs are inside the main window, hears it from that window:
// a widget passes the event on to each of its children, so it is sent to the outermost windows only.
void TellWindows()
{
    QEvent change(QEvent::LanguageChange);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            QCoreApplication::sendEvent(window, &change);
    }
}

} // namespace

const LanguageState& State()
{
    return MutableState();
}

int LanguageBase()
{
    return MutableState().languageBase;
}

void WriteTaggedTexts(QWidget* window)
{
    const int base = MutableState().languageBase;
    if (!window || base == 0)
        return;
    if (platform::Tag(window) != 0)
        ApplyComponentText(base, window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window && platform::Tag(control) != 0)
            ApplyComponentText(base, control);
    }
}

QString CopyCalculationHint()
{
    return platform::HintWithKey(LoadText(LanguageBase() + TextId::CopyCalculationHint),
                                 platform::CopyCalculationKey());
}

int FontCharset(const QWidget* widget)
{
    return widget ? widget->property("FontCharset").toInt() : 0;
}

void SelectAutomaticLanguage()
{
    const int primary = platform::UserLanguageId() & 0x3FF;
    QString wanted = QStringLiteral("German");
    for (const KnownLanguage& known : KnownLanguages) {
        if (known.primaryLanguageId == primary)
            wanted = QString::fromLatin1(known.name);
    }
    const int count = LoadNumber(TextId::LanguageCount);
    int n = 1;
    for (int i = 1; i <= count; ++i) {
        if (LoadText(TextId::LanguageNames + i) == wanted)
            n = i; // the loop runs to the end: among equal names the last one wins
    }
    ApplyLanguage(n);
}

void ApplyLanguage(int n)
{
    if (n == 0) {
        SelectAutomaticLanguage();
        return;
    }
    LanguageState& s = MutableState();
    s.languageBase = 10000 + 1000 * n;
    s.languageCharset = LoadNumber(TextId::Charsets + n);
    SetScreenFonts();
    const QString name = LoadText(TextId::LanguageNames + n);
    s.helpFile = QStringLiteral("brisvane-") + name + QStringLiteral(".hlp");
    TranslateQtTexts(name);
    TellWindows();
}

void ApplyComponentText(int base, QObject* component)
{
    auto* control = qobject_cast<QWidget*>(component);
    if (!control)
        return;
    const int tag = platform::Tag(control);
    const QString text = LoadText(base + tag);
    control->setToolTip(LoadText(base + tag + 1));
    if (control->isWindow()) {
        control->setWindowTitle(text);
        SetCharset(control);
    } else if (auto* label = qobject_cast<QLabel*>(control);
               label && !qobject_cast<platform::NumberReadout*>(label)) {
        label->setText(text);
        if (label->property("AutoSize").toBool())
            label->adjustSize();
        SetCharset(label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        SetCharset(edit);
    } else if (auto* toggle = qobject_cast<platform::ToggleButton*>(control)) {
        toggle->setCaption(text);
        SetCharset(toggle);
    } else if (auto* button = qobject_cast<platform::GlyphButton*>(control)) {
        platform::SetCaptionKeepingKey(button, text);
        SetCharset(button);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->clear();
        if (!text.isEmpty())
            combo->addItems(text.split(u'\n'));
        combo->setCurrentIndex(-1);
        SetCharset(combo);
    }
}

} // namespace i18n
