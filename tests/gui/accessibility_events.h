// The accessibility events Qt sends for the program's widgets, as a screen reader would receive them. The
// offscreen platform has no screen reader, so Qt sends none until its accessibility is switched on: the
// recorder switches it on while it lives and puts everything back after.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

class QWidget;

class AccessibilityEvents {
public:
    struct Event {
        QObject* object = nullptr;
        QAccessible::Event type = QAccessible::InvalidEvent;
        QVariant value;             // the new value of a ValueChanged event
        QAccessible::State changed; // the states a StateChanged event says have changed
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
    // Whether a change of a state of `object` was told that `which` picks from the changed states.
    template <typename Pick>
    bool stateChanged(const QObject* object, Pick which) const
    {
        for (const Event& e : events_) {
            if (e.object == object && e.type == QAccessible::StateChanged && which(e.changed))
                return true;
        }
        return false;
    }
    // The texts of the notifications shown (of `window` only, if given), in order, as a screen reader
    // speaks them.
    std::vector<QString> notifications(const QWidget* window = nullptr) const;
    void clear() { events_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    std::vector<Event> events_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
    bool wasActive_ = false;
};
