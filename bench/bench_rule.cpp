// The slide rule against the frame of a fast screen: one full redraw of the rule, one step of a drag
// (pointer move to finished hairline and readouts), the head loss with its Reynolds judgement, and the
// three readout texts. Each reports its share of a 240 Hz frame (4.17 ms) and how many fit into one.
#include "app/druckv.h"
#include "app/window_set.h"
#include "hydraulics/flow_model.h"
#include "scale/geometry.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr double FrameSeconds = 1.0 / 240; // 4.17 ms

TForm1* Form = nullptr;

using Clock = std::chrono::steady_clock;

void ReportFrameShare(benchmark::State& state, Clock::duration total)
{
    if (state.iterations() == 0)
        return;
    const double perIteration = std::chrono::duration<double>(total).count() / state.iterations();
    state.counters["frame_share"] = perIteration / FrameSeconds;
    state.counters["per_frame"] = perIteration > 0 ? FrameSeconds / perIteration : 0;
}

hydraulics::FlowState StartState()
{
    hydraulics::FlowState s;
    s.Diameter = 50;
    s.Viscosity = 1;
    s.PipeLength = 100;
    s.Velocity = 1;
    s.Flow = 7.0686f;
    s.RoughnessClass = 3;
    return s;
}

void BM_DrawScales(benchmark::State& state)
{
    const auto start = Clock::now();
    for (auto _ : state)
        Form->DrawScales();
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_DrawScales)->UseRealTime();

void BM_DragStep(benchmark::State& state)
{
    Form->PaintBox2MouseDown();
    int x = 10;
    const auto start = Clock::now();
    for (auto _ : state) {
        Form->PaintBox2MouseMove(x);
        x = x >= 510 ? 10 : x + 7;
    }
    ReportFrameShare(state, Clock::now() - start);
    Form->PaintBox2MouseUp();
}
BENCHMARK(BM_DragStep)->UseRealTime();

void BM_HeadLossWithReport(benchmark::State& state)
{
    const hydraulics::FlowState flow = StartState();
    double v = 0.1;
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hydraulics::HeadLoss(flow, true, v));
        v = v > 10 ? 0.1 : v * 1.0093;
    }
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_HeadLossWithReport)->UseRealTime();

void BM_ReadoutTexts(benchmark::State& state)
{
    double v = 0.1;
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scale::HeadLossText(3.16 * v * v));
        benchmark::DoNotOptimize(scale::VelocityText(v));
        benchmark::DoNotOptimize(scale::FlowText(7.0686 * v, true));
        v = v > 10 ? 0.1 : v * 1.0093;
    }
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_ReadoutTexts)->UseRealTime();

} // namespace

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
    Form = windows->Form1;
    Form->show();
    QApplication::processEvents(); // the first paint draws the rule

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Form = nullptr;
    windows.reset();
    return 0;
}
