// The accessibility events Qt sends for the program's widgets, as a screen reader would receive them. The
// offscreen platform has no screen reader, so Qt sends none until its accessibility is switched on: the
// recorder switches it on while it lives and puts everything back after.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QVariant>

#include <vector>

class AccessibilityEvents {
public:
    struct Event {
        QObject* object = nullptr;
        QAccessible::Event type = QAccessible::InvalidEvent;
        QVariant value; // the new value of a ValueChanged event
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    const std::vector<Event>& all() const { return events_; }
    // How many events of `type` were sent for `object`.
    int count(const QObject* object, QAccessible::Event type) const;
    // The values of the ValueChanged events of `object`, in order.
    std::vector<QVariant> values(const QObject* object) const;
    void clear() { events_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    std::vector<Event> events_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
    bool wasActive_ = false;
};
