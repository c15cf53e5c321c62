#include "tests/gui/accessibility_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

AccessibilityEvents* recorder = nullptr;

QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    recorder = this;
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
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    recorder->events_.push_back({event->object(), event->type(), value});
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
