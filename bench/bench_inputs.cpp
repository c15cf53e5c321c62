// One accepted exit of the diameter box against the frame of a fast screen: the main window reads all
// five boxes, validates them, moves the hairline, rewrites the readouts and redraws the scales. The
// diameter alternates between two valid values so that every exit moves the hairline; only the exit
// itself is timed, not the typing of the new diameter. The exit is the focus moving from the diameter box to
// the flow box, as a click or Tab makes it.
#include "app/main_window.h"
#include "bench/bench_support.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The five boxes the exit reads, with their texts at the start (the window's valid start values).
struct Boxes {
    Boxes()
        : edits{&bench::Control<QLineEdit>("EZeta"), &bench::Control<QLineEdit>("ELaen"),
                &bench::Control<QLineEdit>("ED"), &bench::Control<QLineEdit>("EQ"),
                &bench::Control<QLineEdit>("Eny")}
    {
        for (std::size_t i = 0; i < edits.size(); ++i)
            texts[i] = edits[i]->text();
    }
    void restore() const
    {
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(texts[i]);
    }
    std::array<QLineEdit*, 5> edits;
    std::array<QString, 5> texts;
};

// Enters the diameter box (untimed), then leaves it for the flow box; returns how long the leaving took.
Clock::duration LeaveDiameterBox(QLineEdit& diameter, QLineEdit& flow)
{
    diameter.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const auto start = Clock::now();
    flow.setFocus(Qt::OtherFocusReason);
    bench::FinishRulePictures();
    return Clock::now() - start;
}

void BM_AcceptedExit(benchmark::State& state)
{
    const MainWindow& mainWindow = bench::Window();
    const Boxes boxes;
    QLineEdit& diameter = bench::Control<QLineEdit>("ED");
    QLineEdit& flow = bench::Control<QLineEdit>("EQ");
    const std::array<QString, 2> diameters{QStringLiteral("50"), QStringLiteral("80")};
    std::array<int, 2> hairline{};
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        diameter.setText(diameters[i]);
        LeaveDiameterBox(diameter, flow);
        hairline[i] = mainWindow.hairlineX();
    }
    if (hairline[0] == hairline[1] || mainWindow.flowState().diameter != 80) {
        state.SkipWithError("the diameter box's exit was not accepted or did not move the hairline");
        boxes.restore();
        LeaveDiameterBox(diameter, flow);
        return;
    }

    Clock::duration total{};
    std::size_t next = 0;
    for (auto _ : state) {
        diameter.setText(diameters[next]);
        next ^= 1;
        const auto elapsed = LeaveDiameterBox(diameter, flow);
        total += elapsed;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    bench::ReportFrameShare(state, total);
    boxes.restore(); // the later benchmarks find the window as it was
    LeaveDiameterBox(diameter, flow);
}
BENCHMARK(BM_AcceptedExit)->UseManualTime();

} // namespace
