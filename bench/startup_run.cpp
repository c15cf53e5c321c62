// The shared end of the two start-up programs: run the event loop until the watched widget's first
// paint, quit, and print the peak resident memory of the process.
#include "bench/startup_run.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace startup {

namespace {

constexpr int GiveUpMs = 20000;

// Posts a quit at the watched object's first paint; the paint itself, and the rest of its frame, finish.
class QuitAtFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool posted_ = false;
};

// The "VmHWM:" line of /proc/self/status, e.g. "VmHWM:     41234 kB"; empty where there is none.
QByteArray PeakResidentLine()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A /proc file reports no size: read it whole rather than line by line up to its "end".
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.simplified();
    return {};
}

} // namespace

void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunToFirstPaint(QWidget& watched)
{
    QuitAtFirstPaint filter;
    watched.installEventFilter(&filter);
    QTimer::singleShot(GiveUpMs, QCoreApplication::instance(), [] { QCoreApplication::exit(2); });
    const int code = QCoreApplication::exec();
    watched.removeEventFilter(&filter);
    if (code != 0) {
        std::fprintf(stderr, "no paint within %d ms\n", GiveUpMs);
        return code;
    }
    const QByteArray peak = PeakResidentLine();
    if (peak.isEmpty()) {
        std::fprintf(stderr, "no VmHWM in /proc/self/status\n");
        return 3;
    }
    std::printf("%s\n", peak.constData());
    return 0;
}

} // namespace startup
