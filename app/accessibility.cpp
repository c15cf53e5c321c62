#include "app/accessibility.h"

#include "app/druckv.h"
#include "app/window_set.h"
#include "dialogs/unit_belastung.h"
#include "dialogs/unit_blende.h"
#include "dialogs/unit_i18n.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

// A control of the window itself (a dialog is a child of the main window, but not part of it).
QWidget* Control(QWidget* window, const char* name)
{
    for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) {
        if (w->window() == window)
            return w;
    }
    return nullptr;
}

QString Caption(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* panel = qobject_cast<platform::Panel*>(w))
        return panel->caption();
    return {};
}

// The control `name` is named by the caption of `nameLabel` and described by the caption of `unit`.
struct Binding {
    const char* name;
    const char* nameLabel;
    const char* unit;
};

constexpr Binding MainWindowBindings[] = {
    {"ED", "Label2", "Label8"},   {"EQ", "Label1", "Btn1"},        {"Eny", "Label4", "Label12"},
    {"Lbv", "Label6", "Label10"}, {"LbDh", "Label7", "Label11"},   {"Lbk", "Label3", nullptr},
    {"SpinButton1", "Label3", nullptr}, {"EZeta", "Label15", nullptr}, {"ELaen", "Label13", "Label14"},
    {"Btn1", "Label1", "Btn1"},   {"PaintBox2", "Label6", "Label10"},
};
constexpr Binding OrificeBindings[] = {
    {"EFStrom", "LbFStrom", nullptr}, {"EDurchm", "LbDurchm", "Label8"}, {"EDH", "LbDH", nullptr},
    {"STD", "LbBlende", nullptr},     {"STzeta", "LbZeta", nullptr},
};
constexpr Binding LoadUnitBindings[] = {
    {"StringGrid1", "Label3", nullptr}, {"Einheiten", "Label1", nullptr},
    {"L_S", "Label2", "Label4"},        {"m3_h", "Label2", "Label5"},
};
constexpr Binding LanguageBindings[] = {{"ComboBox1", "Label1", nullptr}};

template <std::size_t N>
void Bind(QWidget* window, const Binding (&bindings)[N], QWidget* unitWindow)
{
    for (const Binding& b : bindings) {
        QWidget* control = Control(window, b.name);
        QWidget* label = Control(window, b.nameLabel);
        if (!control || !label)
            continue;
        control->setAccessibleName(Caption(label));
        QWidget* unit = b.unit ? Control(window, b.unit) : nullptr;
        if (!unit && b.unit)
            unit = Control(unitWindow, b.unit);
        control->setAccessibleDescription(unit ? Caption(unit) : QString());
    }
}

// Buttons with a picture and no caption are named by their hint.
void NameButtonsByHint(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window)
            continue;
        const QString name = button->text().isEmpty() ? button->toolTip() : button->text().remove(u'&');
        if (!name.isEmpty())
            button->setAccessibleName(name);
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->window() == window && !combo->toolTip().isEmpty())
            combo->setAccessibleName(combo->toolTip());
    }
}

void NamePartialFlowButtons(TForm1* form)
{
    const char* const fractions[] = {"A", "1/1", "B", "5/6", "C", "4/5", "D", "3/4", "E", "2/3", "F", "3/5",
                                     "G", "1/2", "H", "2/5", "I", "1/3", "J", "1/4", "K", "1/5", "L", "1/6"};
    for (std::size_t i = 0; i + 1 < std::size(fractions); i += 2) {
        if (QWidget* button = Control(form, fractions[i])) {
            button->setAccessibleName(form->Label9->text() + QStringLiteral(" ") + QString::fromLatin1(fractions[i + 1]));
        }
    }
}

} // namespace

void ApplyAccessibleTexts(const WindowSet& windows)
{
    TForm1* form = windows.Form1;
    Bind(form, MainWindowBindings, form);
    NameButtonsByHint(form);
    NamePartialFlowButtons(form);
    // The two close buttons of the partial-flow bar and the loss-coefficient panel have no hint of their
    // own: they are named after the tool-bar button that opens their room.
    form->SpeedButton1->setAccessibleName(form->BtnMulti->toolTip());
    form->SpeedButton2->setAccessibleName(form->BtnZeta->toolTip());
    Bind(windows.FBlende, OrificeBindings, form);
    NameButtonsByHint(windows.FBlende);
    Bind(windows.FBelW, LoadUnitBindings, form);
    NameButtonsByHint(windows.FBelW);
    Bind(windows.FormI18N, LanguageBindings, form);
    NameButtonsByHint(windows.FormI18N);
}
