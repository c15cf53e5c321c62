#include "app/accessibility.h"

#include "app/partial_flows.h"
#include "i18n/i18n.h"
#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/accessible.h"
#include "platform/copy_command.h"
#include "platform/key_hint.h"
#include "platform/toggle_button.h"
#include "platform/up_down_buttons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace {

// The main window's objectName.
constexpr const char* MainWindowName = "Form1";

bool IsMainWindow(const QWidget* window)
{
    return window->objectName() == QLatin1String(MainWindowName);
}

// Function keys in the order of the tool bar; F1 is the help, pressed anywhere in the main window (the whole
// window carries help context 1), and in a dialog it does nothing. The same key closes what it opened.
// The partial-flow buttons take a digit: Alt for sixths (Alt+6 is the whole flow), Ctrl for fifths, Ctrl+Alt
// for quarters (a half is Alt+3). The viscosity box, which the tab order leaves out, takes F8.
constexpr KeyCommand Keys[] = {
    {MainWindowName, "BtnHelp", "F1"},      {MainWindowName, "BtnMulti", "F2"},
    {MainWindowName, "SpeedButton1", "F2"}, {MainWindowName, "BtnZeta", "F3"},
    {MainWindowName, "SpeedButton2", "F3"}, {MainWindowName, "BtnBlende", "F4"},
    {MainWindowName, "BtnBW", "F5"},        {MainWindowName, "SpeedButton3", "F6"},
    {MainWindowName, "Btn1", "F7"},         {MainWindowName, "Eny", "F8"},
    {MainWindowName, "BtnExit", "Alt+X"},   {"FBlende", "SpeedButton1", "F4"},
    {"FBlende", "SpeedButton2", "Ctrl+N"},  {"FBelW", "BtnClose", "F5"},
    {"FormI18N", "SpeedButton1", "Alt+O"},
};

// A control of the window itself (a dialog is a child of the main window, but not part of it).
QWidget* Control(QWidget* window, const char* name)
{
    for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name))) {
        if (w->window() == window)
            return w;
    }
    return nullptr;
}

// A control found in its own window first, else in the main window (the dialogs use its units).
QWidget* ControlOrShared(QWidget* window, QWidget* shared, const char* name)
{
    if (!name)
        return nullptr;
    QWidget* w = Control(window, name);
    return w ? w : Control(shared, name);
}

QString Caption(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

// An input is named by the caption of its label and described by its unit.
struct Input {
    const char* name;
    const char* label;
    const char* unit;
};

constexpr Input MainWindowInputs[] = {
    {"ED", "Label2", "Label8"},    {"EQ", "Label1", "Btn1"},        {"Eny", "Label4", "Label12"},
    {"EZeta", "Label15", nullptr}, {"ELaen", "Label13", "Label14"}, {"PaintBox2", "Label6", "Label10"},
};
constexpr Input OrificeInputs[] = {
    {"EFStrom", "LbFStrom", nullptr}, {"EDurchm", "LbDurchm", "Label8"}, {"EDH", "LbDH", nullptr}};
constexpr Input LoadUnitInputs[] = {
    {"StringGrid1", "Label3", nullptr}, {"ComboBox1", "Label3", nullptr}, {"Einheiten", "Label1", nullptr}};
constexpr Input LanguageInputs[] = {{"ComboBox1", "Label1", nullptr}};

void NameInputs(QWidget* window, std::span<const Input> inputs, QWidget* shared)
{
    for (const Input& in : inputs) {
        QWidget* control = Control(window, in.name);
        QWidget* label = Control(window, in.label);
        if (!control || !label)
            continue;
        control->setAccessibleName(Caption(label));
        // On Linux a screen reader names a box or a list by the label it is the buddy of (a list's own
        // name is the item it shows).
        if (auto* caption = qobject_cast<QLabel*>(label);
            qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control))
            caption->setBuddy(control);
        QWidget* unit = ControlOrShared(window, shared, in.unit);
        control->setAccessibleDescription(unit ? Caption(unit) : QString());
    }
}

// A readout is heard with its caption, what it shows and its units. A result's hint says how to copy the
// calculation (heard as its description too).
struct Readout {
    const char* name;
    platform::AccessibleKind kind;
    const char* caption;
    const char* value; // the control whose text is the value; the readout itself when null
    const char* units[2];
    bool result = false;
};

using Kind = platform::AccessibleKind;
constexpr Readout MainWindowReadouts[] = {
    {"Lbv", Kind::Readout, "Label6", nullptr, {"Label10", nullptr}, true},
    {"LbDh", Kind::Readout, "Label7", nullptr, {"Label11", "Label5"}, true}, // "per 100 m" while it is shown
    {"Lbk", Kind::Readout, "Label3", nullptr, {nullptr, nullptr}},
    {"SpinButton1", Kind::SpinButton, "Label3", "Lbk", {nullptr, nullptr}},
    {"Btn1", Kind::Button, "Label1", nullptr, {nullptr, nullptr}},
    {"Header1", Kind::Status, nullptr, nullptr, {nullptr, nullptr}},
};
constexpr Readout OrificeReadouts[] = {
    {"STD", Kind::Readout, "LbBlende", nullptr, {"Label8", nullptr}, true}, // the bore, in mm
    {"STzeta", Kind::Readout, "LbZeta", nullptr, {nullptr, nullptr}, true},
};
constexpr Readout LoadUnitReadouts[] = {
    {"L_S", Kind::Readout, "Label2", nullptr, {"Label4", nullptr}, true},
    {"m3_h", Kind::Readout, "Label2", nullptr, {"Label5", nullptr}, true},
};

void DescribeReadouts(QWidget* window, std::span<const Readout> readouts, QWidget* shared)
{
    for (const Readout& r : readouts) {
        QWidget* control = Control(window, r.name);
        if (!control)
            continue;
        platform::AccessibleParts parts;
        parts.kind = r.kind;
        parts.caption = ControlOrShared(window, shared, r.caption);
        parts.value = ControlOrShared(window, shared, r.value);
        for (const char* unit : r.units) {
            if (QWidget* w = ControlOrShared(window, shared, unit))
                parts.units << w;
        }
        platform::Describe(control, parts);
        if (r.result)
            control->setToolTip(
                platform::HintWithKey(i18n::LoadText(i18n::LanguageBase() + TextId::CopyCalculationHint),
                                      platform::CopyCalculationKey()));
    }
}

// Each window's inputs and readouts, by the window's name.
struct WindowTexts {
    const char* window;
    std::span<const Input> inputs;
    std::span<const Readout> readouts;
};
const WindowTexts WindowTable[] = {
    {MainWindowName, MainWindowInputs, MainWindowReadouts},
    {"FBlende", OrificeInputs, OrificeReadouts},
    {"FBelW", LoadUnitInputs, LoadUnitReadouts},
    {"FormI18N", LanguageInputs, {}},
};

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
}

void NamePartialFlowButtons(QWidget* mainWindow)
{
    const auto* caption = qobject_cast<QLabel*>(Control(mainWindow, "Label9"));
    for (const partial_flows::PartialFlow& part : partial_flows::Table) {
        if (QWidget* button = Control(mainWindow, part.name); button && caption)
            button->setAccessibleName(caption->text() + QStringLiteral(" ") +
                                      QString::fromLatin1(part.fractionText));
    }
}

// The keys of the window's own controls, with the control each one serves.
template <class Use>
void ForEachKey(QWidget* window, Use use)
{
    for (const KeyCommand& k : Keys) {
        if (window->objectName() != QLatin1String(k.window))
            continue;
        if (QWidget* control = Control(window, k.control))
            use(control, QKeySequence(QString::fromLatin1(k.key)));
    }
    if (!IsMainWindow(window))
        return;
    for (const partial_flows::PartialFlow& part : partial_flows::Table) {
        if (QWidget* button = Control(window, part.name))
            use(button, QKeySequence(QString::fromLatin1(part.key)));
    }
}

// A button's description is its key, so a screen reader says how to press it.
void DescribeButtonsByKey(QWidget* window)
{
    ForEachKey(window, [](QWidget* control, const QKeySequence& key) {
        if (qobject_cast<QAbstractButton*>(control))
            control->setAccessibleDescription(platform::KeyText(key));
    });
}

void AssignKey(QWidget* control, const QKeySequence& key)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setShortcut(key);
    } else {
        // A box: the key gives it the focus, as a click would.
        auto* shortcut = new QShortcut(key, control);
        QObject::connect(shortcut, &QShortcut::activated, control, [control] {
            if (platform::CanBeClicked(control))
                control->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

} // namespace

std::span<const KeyCommand> KeyCommands()
{
    return Keys;
}

void InstallAccessibility(QWidget* window)
{
    if (!window)
        return;
    ForEachKey(window, AssignKey);
    if (!IsMainWindow(window))
        return;
    // The flow box's unit is the toggle's caption; the spin button is heard with the roughness it sets.
    auto* unitToggle = qobject_cast<platform::ToggleButton*>(Control(window, "Btn1"));
    QWidget* flowEdit = Control(window, "EQ");
    if (unitToggle && flowEdit)
        QObject::connect(unitToggle, &platform::ToggleButton::captionChanged, flowEdit,
                         [flowEdit](const QString& unit) { flowEdit->setAccessibleDescription(unit); });
    if (auto* roughnessSpin = qobject_cast<platform::UpDownButtons*>(Control(window, "SpinButton1"))) {
        for (auto signal : {&platform::UpDownButtons::upClicked, &platform::UpDownButtons::downClicked}) {
            QObject::connect(roughnessSpin, signal, roughnessSpin,
                             [roughnessSpin] { platform::AnnounceNameChange(roughnessSpin); });
        }
    }
}

void ApplyAccessibleTexts(QWidget* window, QWidget* mainWindow)
{
    if (!window)
        return;
    NameButtonsByHint(window);
    for (const WindowTexts& texts : WindowTable) {
        if (window->objectName() != QLatin1String(texts.window))
            continue;
        NameInputs(window, texts.inputs, mainWindow);
        DescribeReadouts(window, texts.readouts, mainWindow);
    }
    if (IsMainWindow(window)) {
        NamePartialFlowButtons(window);
        // The two close buttons of the partial-flow bar and the loss-coefficient panel have no hint of their
        // own: they are named after the tool-bar button that opens their room.
        for (auto [close, open] :
             {std::pair{"SpeedButton1", "BtnMulti"}, std::pair{"SpeedButton2", "BtnZeta"}}) {
            QWidget* closeButton = Control(window, close);
            QWidget* openButton = Control(window, open);
            if (closeButton && openButton)
                closeButton->setAccessibleName(openButton->toolTip());
        }
    }
    DescribeButtonsByKey(window);
}
