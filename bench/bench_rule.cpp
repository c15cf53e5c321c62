// The slide rule against the frame of a fast screen: one full redraw of the rule, one step of a drag
// (pointer move to finished hairline and readouts), the head loss with its Reynolds judgement, and the
// three readout texts. Each reports its share of a 240 Hz frame (4.17 ms) and how many fit into one.
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "hydraulics/flow_model.h"
#include "scale/geometry.h"
#include "tests/start_state.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using bench::ReportFrameShare;

void BM_DrawScales(benchmark::State& state)
{
    const auto start = Clock::now();
    MainWindow& mainWindow = bench::Window();
    for (auto _ : state) {
        mainWindow.showFlowState(mainWindow.flowState(), mainWindow.flowUnit());
        bench::FinishRulePictures();
    }
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_DrawScales)->UseRealTime();

void BM_DragStep(benchmark::State& state)
{
    QWidget& strip = bench::Control<QWidget>("PaintBox2");
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(10, 8));
    int x = 10;
    const auto start = Clock::now();
    for (auto _ : state) {
        QTest::mouseMove(&strip, QPoint(x, 8)); // with the button held: one step of the drag
        bench::FinishRulePictures();
        x = x >= 510 ? 10 : x + 7;
    }
    ReportFrameShare(state, Clock::now() - start);
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(x, 8));
}
BENCHMARK(BM_DragStep)->UseRealTime();

void BM_HeadLossAndReynoldsBand(benchmark::State& state)
{
    const hydraulics::FlowState flow = StartState();
    double v = 0.1;
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hydraulics::JudgeReynolds(hydraulics::HeadLoss(flow, v).reynolds));
        v = v > 10 ? 0.1 : v * 1.0093;
    }
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_HeadLossAndReynoldsBand)->UseRealTime();

void BM_ReadoutTexts(benchmark::State& state)
{
    double v = 0.1;
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scale::HeadLossText(3.16 * v * v));
        benchmark::DoNotOptimize(scale::VelocityText(v));
        benchmark::DoNotOptimize(scale::FlowText(7.0686 * v, hydraulics::FlowUnit::CubicMetresPerHour));
        v = v > 10 ? 0.1 : v * 1.0093;
    }
    ReportFrameShare(state, Clock::now() - start);
}
BENCHMARK(BM_ReadoutTexts)->UseRealTime();

} // namespace
