// The one main of the benchmark program: an offscreen application with the program's window set, the
// main window shown and painted once, then every registered benchmark. Also the frame-share report the
// benchmarks share.
#include "app/main_window.h"
#include "app/window_set.h"
#include "bench/bench_support.h"
#include "scale/slide_rule_widget.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bench {

namespace {

constexpr double FrameSeconds = 1.0 / 240; // 4.17 ms

::MainWindow* Shown = nullptr;

} // namespace

::MainWindow& Window()
{
    return *Shown;
}

QWidget& WindowWidget()
{
    return *Shown;
}

void FinishRulePictures()
{
    static scale::SlideRuleWidget* rule = WindowWidget().findChild<scale::SlideRuleWidget*>();
    benchmark::DoNotOptimize(rule->scalePicture());
    benchmark::DoNotOptimize(rule->stripPicture());
}

void ReportFrameShare(benchmark::State& state, std::chrono::steady_clock::duration total)
{
    if (state.iterations() == 0)
        return;
    const double perIteration = std::chrono::duration<double>(total).count() / state.iterations();
    state.counters["frame_share"] = perIteration / FrameSeconds;
    state.counters["per_frame"] = perIteration > 0 ? FrameSeconds / perIteration : 0;
}

} // namespace bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::unique_ptr<WindowSet> windows = CreateWindowSet();
    bench::Shown = windows->mainWindow;
    bench::Shown->show();
    QApplication::setActiveWindow(bench::Shown); // focus moves between its inputs count as exits
    QApplication::processEvents();               // the first paint draws the rule

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::Shown = nullptr;
    windows.reset();
    return 0;
}
