/*
 * Records the accessibility events Qt sends while one AccessibilityEvents object lives. The
 * constructor points a file-level pointer at itself, switches platform accessibility on and
 * installs the static record as Qt's update handler. The destructor puts back the previous handler
 * and activity state and clears the pointer, so recorders must not overlap. record copies the
 * object and type and, depending on the event type, the new value or the changed states. The
 * queries scan that list in order.
 */
#include "tests/gui/accessibility_events.h"

#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// The live recorder, or null outside its lifetime; record drops every event while it is null.
AccessibilityEvents* recorder = nullptr;

QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // Null when there is no platform integration, and the constructor and destructor then skip
    // switching activity.
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    recorder = this;
    // Read before switching on, so the destructor restores the state it found.
    wasActive_ = QAccessible::isActive();
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(true);
    previousHandler_ = QAccessible::installUpdateHandler(&AccessibilityEvents::record);
}

AccessibilityEvents::~AccessibilityEvents()
{
    QAccessible::installUpdateHandler(previousHandler_);
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(wasActive_);
    recorder = nullptr;
}

void AccessibilityEvents::record(QAccessibleEvent* event)
{
    if (!recorder)
        return;
    // Other event types keep an empty value and no changed states.
    Event heard{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::ValueChanged)
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (event->type() == QAccessible::StateChanged)
        heard.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    recorder->events_.push_back(heard);
}

int AccessibilityEvents::count(const QObject* object, QAccessible::Event type) const
{
    int n = 0;
    for (const Event& e : events_)
        n += e.object == object && e.type == type;
    return n;
}

std::vector<QVariant> AccessibilityEvents::values(const QObject* object) const
{
    std::vector<QVariant> values;
    for (const Event& e : events_) {
        if (e.object == object && e.type == QAccessible::ValueChanged)
            values.push_back(e.value);
    }
    return values;
}

std::vector<QString> AccessibilityEvents::notifications(const QWidget* window) const
{
    std::vector<QString> texts;
    for (const Event& e : events_) {
        if (e.type != QAccessible::ObjectShow)
            continue;
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(e.object);
        auto* widget = qobject_cast<QWidget*>(e.object);
        // With no window given, every notification counts; with one, the object must be a widget
        // inside that window.
        if (shown && shown->role() == QAccessible::Notification &&
            (!window || (widget && widget->window() == window)))
            texts.push_back(shown->text(QAccessible::Name));
    }
    return texts;
}
