// One accepted exit of the diameter box against the frame of a fast screen: the main window reads all
// five boxes, validates them, moves the hairline, rewrites the readouts and redraws the scales. The
// diameter alternates between two valid values so that every exit moves the hairline; only the exit
// itself is timed, not the typing of the new diameter.
#include "app/main_window.h"
#include "bench/bench_support.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The five boxes the exit reads, with their texts at the start (the window's valid start values).
struct Boxes {
    explicit Boxes(MainWindow& mainWindow) : edits{mainWindow.EZeta, mainWindow.ELaen, mainWindow.ED, mainWindow.EQ, mainWindow.Eny}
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

void BM_AcceptedExit(benchmark::State& state)
{
    MainWindow& mainWindow = bench::Window();
    const Boxes boxes(mainWindow);
    const std::array<QString, 2> diameters{QStringLiteral("50"), QStringLiteral("80")};
    std::array<int, 2> hairline{};
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        mainWindow.ED->setText(diameters[i]);
        mainWindow.EditExit(mainWindow.ED);
        hairline[i] = mainWindow.HairlineX;
    }
    if (hairline[0] == hairline[1] || mainWindow.State.Diameter != 80) {
        state.SkipWithError("the diameter box's exit was not accepted or did not move the hairline");
        boxes.restore();
        mainWindow.EditExit(mainWindow.ED);
        return;
    }

    Clock::duration total{};
    std::size_t next = 0;
    for (auto _ : state) {
        mainWindow.ED->setText(diameters[next]);
        next ^= 1;
        const auto start = Clock::now();
        mainWindow.EditExit(mainWindow.ED);
        const auto elapsed = Clock::now() - start;
        total += elapsed;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    bench::ReportFrameShare(state, total);
    boxes.restore(); // the later benchmarks find the window as it was
    mainWindow.EditExit(mainWindow.ED);
}
BENCHMARK(BM_AcceptedExit)->UseManualTime();

} // namespace
