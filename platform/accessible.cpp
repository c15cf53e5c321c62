#include "platform/accessible.h"

#include "platform/key_hint.h"
#include "platform/status_header.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QStyle>

#include <cmath>

namespace platform {

namespace {

struct Entry {
    AccessibleKind kind = AccessibleKind::Readout;
    QPointer<QWidget> caption;
    QPointer<QWidget> value;
    QList<QPointer<QWidget>> units;
    QString unitText;
};

QHash<const QWidget*, Entry>& Described()
{
    static QHash<const QWidget*, Entry> described;
    return described;
}

bool HasCaption(const QWidget* widget)
{
    const auto it = Described().constFind(widget);
    return it != Described().constEnd() && it->caption;
}

QString ShownText(const QWidget* w)
{
    if (!w)
        return {};
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* header = qobject_cast<const StatusHeader*>(w))
        return header->sectionText(0) + u' ' + header->sectionText(1);
    return {};
}

QString Joined(const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts) {
        const QString text = part.simplified();
        if (!text.isEmpty())
            shown << text;
    }
    return shown.join(u' ');
}

// The value and, when there is one, the units shown with it.
QStringList ValueParts(const QWidget* widget, const Entry& entry)
{
    QStringList parts{ShownText(entry.value ? entry.value.data() : widget)};
    if (parts.front().trimmed().isEmpty())
        return {};
    for (const QPointer<QWidget>& unit : entry.units) {
        if (unit && !unit->isHidden())
            parts << ShownText(unit);
    }
    parts << entry.unitText;
    return parts;
}

QAccessible::Role RoleOf(AccessibleKind kind)
{
    switch (kind) {
    case AccessibleKind::Button: return QAccessible::Button;
    case AccessibleKind::RadioButton: return QAccessible::RadioButton;
    case AccessibleKind::SpinButton: return QAccessible::SpinBox;
    case AccessibleKind::Status: return QAccessible::StatusBar;
    case AccessibleKind::Readout: break;
    }
    return QAccessible::StaticText;
}

// Marks a control its window does not show, though it is not hidden (the partial-flow bar below the status
// header of a window too short for it).
constexpr char NotShowingProperty[] = "platform.notShowing";

bool Clicks(AccessibleKind kind)
{
    return kind == AccessibleKind::Button || kind == AccessibleKind::RadioButton;
}

class DescribedWidget : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    DescribedWidget(QWidget* w, AccessibleKind kind) : QAccessibleWidget(w, RoleOf(kind)), kind_(kind) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface && kind_ == AccessibleKind::SpinButton)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A radio button, or a button described without a caption, is named by its owner (the bar's
            // caption and its fraction; what a close arrow does).
            if (kind_ == AccessibleKind::RadioButton ||
                (kind_ == AccessibleKind::Button && !HasCaption(widget())))
                return QAccessibleWidget::text(t);
            return DescribedName(widget());
        case QAccessible::Value: return DescribedValue(widget());
        case QAccessible::Accelerator: return KeyText(key());
        default: return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        if (Clicks(kind_))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    // A status bar is heard by its name, its texts; the labels that show them are not heard again.
    int childCount() const override
    {
        return kind_ == AccessibleKind::Status ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return kind_ == AccessibleKind::Status ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return kind_ == AccessibleKind::Status ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    // A checkable button tells whether it is checked (the flow-unit toggle: checked in l/s; a radio button
    // while it is down). A control its window does not show is heard as not showing.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QAbstractButton* b = button(); b && b->isCheckable()) {
            state.checkable = true;
            state.checked = b->isChecked();
        }
        if (widget()->property(NotShowingProperty).toBool()) {
            state.invisible = true;
            state.offscreen = true;
            state.focusable = false;
        }
        return state;
    }

    void doAction(const QString& action) override
    {
        if (Clicks(kind_) && action == pressAction() && button())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (Clicks(kind_) && action == pressAction() && !key().isEmpty())
            return {key().toString()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // A spin button's value is the number its value control shows ("0,10" is 0.1); it is stepped only by
    // its owner, never set through assistive technology.
    QVariant currentValue() const override
    {
        bool ok = false;
        const double value = QLocale().toDouble(DescribedValue(widget()), &ok);
        return ok ? QVariant(value) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return currentValue(); }
    QVariant minimumValue() const override { return currentValue(); }
    // One unit of its last shown decimal ("0,05": 0.01), so that a screen reader writes as many decimals.
    QVariant minimumStepSize() const override
    {
        const QString shown = DescribedValue(widget());
        const qsizetype point = shown.indexOf(QLocale().decimalPoint());
        return point < 0 ? 1.0 : std::pow(10.0, -static_cast<double>(shown.size() - point - 1));
    }

private:
    QAbstractButton* button() const { return qobject_cast<QAbstractButton*>(widget()); }

    QKeySequence key() const { return button() ? button()->shortcut() : QKeySequence(); }

    AccessibleKind kind_;
};

QAccessibleInterface* DescribedFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const auto it = widget ? Described().constFind(widget) : Described().constEnd();
    return it == Described().constEnd() ? nullptr : new DescribedWidget(widget, it->kind);
}

// A unit shown or hidden (the head loss's "per 100 m") changes the name of the readouts it follows.
class UnitWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent && event->type() != QEvent::HideToParent)
            return false;
        for (auto it = Described().constBegin(); it != Described().constEnd(); ++it) {
            if (it->units.contains(qobject_cast<QWidget*>(object)))
                AnnounceNameChange(const_cast<QWidget*>(it.key()));
        }
        return false;
    }
};

UnitWatcher* UnitsWatcher()
{
    static UnitWatcher* watcher = new UnitWatcher;
    return watcher;
}

// The notification of a window: never shown, no size, no focus; heard by its text alone.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    QString text;
};

QHash<const QWidget*, QPointer<Announcer>>& Announcers()
{
    static QHash<const QWidget*, QPointer<Announcer>> announcers;
    return announcers;
}

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object)
{
    for (const QPointer<Announcer>& announcer : std::as_const(Announcers())) {
        if (announcer && announcer.data() == object)
            return new AnnouncerInterface(announcer.data());
    }
    return nullptr;
}

// An edit box as a screen reader reads it: Qt's line edit interface, but with the whole text as one run.
class BoxInterface : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit BoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = *start + static_cast<int>(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    // Where a character stands on the screen, from the text's width in the box's font and alignment.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect room = box()->contentsRect().adjusted(2, 0, -2, 0);
        const int width = metrics.horizontalAdvance(text);
        const Qt::Alignment align = QStyle::visualAlignment(box()->layoutDirection(), box()->alignment());
        int left = room.left();
        if (align & Qt::AlignRight)
            left = room.right() + 1 - width;
        else if (align & Qt::AlignHCenter)
            left = room.left() + (room.width() - width) / 2;
        const int x = left + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, room.top() + (room.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }

    // One run over the whole text, without attributes.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (!box()->isReadOnly())
            box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

QSet<const QObject*>& Boxes()
{
    static QSet<const QObject*> boxes;
    return boxes;
}

QAccessibleInterface* BoxFactory(const QString&, QObject* object)
{
    return Boxes().contains(object) ? new BoxInterface(static_cast<QLineEdit*>(object)) : nullptr;
}

} // namespace

void HearTextWhole(QLineEdit* box)
{
    QAccessible::installFactory(BoxFactory); // once: the same factory is not installed twice
    Boxes().insert(box);
    QObject::connect(box, &QObject::destroyed, [box] { Boxes().remove(box); });
    // An interface made before, while the box was built, is dropped so that the next query makes this one.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(box);
    if (cached && !dynamic_cast<BoxInterface*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void Describe(QWidget* widget, const AccessibleParts& parts)
{
    QAccessible::installFactory(DescribedFactory); // once: the same factory is not installed twice
    const bool fresh = !Described().contains(widget);
    Entry& entry = Described()[widget];
    entry.kind = parts.kind;
    entry.caption = parts.caption;
    entry.value = parts.value;
    entry.unitText = parts.unitText;
    entry.units.clear();
    for (QWidget* unit : parts.units) {
        entry.units << unit;
        if (unit)
            unit->installEventFilter(UnitsWatcher());
    }
    if (!fresh) {
        // New parts, or new texts in them (a language change): a screen reader asks for both again.
        AnnounceNameChange(widget);
        QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        return;
    }
    QObject::connect(widget, &QObject::destroyed, [widget] { Described().remove(widget); });
    // A label asks for its interface while it is built (to announce its first text), before anyone could
    // describe it: that interface is dropped, so the next query makes the described one.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    if (cached && !dynamic_cast<DescribedWidget*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

QString DescribedName(const QWidget* widget)
{
    const auto it = Described().constFind(widget);
    if (it == Described().constEnd())
        return {};
    return Joined(QStringList{ShownText(it->caption)} + ValueParts(widget, *it));
}

QString DescribedValue(const QWidget* widget)
{
    const auto it = Described().constFind(widget);
    return it == Described().constEnd() ? QString() : Joined(ValueParts(widget, *it));
}

void NameInputs(const QList<CaptionedInput>& inputs)
{
    for (const CaptionedInput& in : inputs) {
        if (!in.input || !in.caption)
            continue;
        in.input->setAccessibleName(in.caption->text());
        if (qobject_cast<QLineEdit*>(in.input) || qobject_cast<QComboBox*>(in.input))
            in.caption->setBuddy(in.input);
        in.input->setAccessibleDescription(in.unit);
    }
}

void NameButtonsByCaptionOrHint(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window)
            continue;
        const QString name = button->text().isEmpty() ? button->toolTip() : button->text().remove(u'&');
        if (!name.isEmpty())
            button->setAccessibleName(name);
    }
}

void AnnounceNameChange(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AnnounceValueChange(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->valueInterface())
        return;
    QAccessibleValueChangeEvent event(widget, iface->valueInterface()->currentValue());
    QAccessible::updateAccessibility(&event);
    AnnounceNameChange(widget);
}

void SetShowing(QWidget* widget, bool showing)
{
    if (widget->property(NotShowingProperty).toBool() == !showing)
        return;
    widget->setProperty(NotShowingProperty, !showing);
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void Announce(QWidget* window, const QString& text)
{
    QAccessible::installFactory(AnnouncerFactory); // once: the same factory is not installed twice
    QPointer<Announcer>& announcer = Announcers()[window];
    if (!announcer) {
        announcer = new Announcer(window);
        QObject::connect(window, &QObject::destroyed, [window] { Announcers().remove(window); });
        // An interface made while the widget was built, before it was known as an announcer, is dropped.
        QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(announcer.data());
        if (cached && !dynamic_cast<AnnouncerInterface*>(cached))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
    announcer->text = text;
    // A notification that shows is what a screen reader speaks (Orca: "notification Berechnung kopiert").
    QAccessibleEvent shown(announcer.data(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
