// One accepted exit of the diameter box against the frame of a fast screen: the main window reads all
// five boxes, validates them, moves the hairline, rewrites the readouts and redraws the scales. The
// diameter alternates between two valid values so that every exit moves the hairline; only the exit
// itself is timed, not the typing of the new diameter.
#include "app/druckv.h"
#include "bench/bench_support.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The five boxes the exit reads, with their texts at the start (the window's valid start values).
struct Boxes {
    explicit Boxes(TForm1& form) : edits{form.EZeta, form.ELaen, form.ED, form.EQ, form.Eny}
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
    TForm1& form = bench::MainWindow();
    const Boxes boxes(form);
    const std::array<QString, 2> diameters{QStringLiteral("50"), QStringLiteral("80")};
    std::array<int, 2> hairline{};
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        form.ED->setText(diameters[i]);
        form.EditExit(form.ED);
        hairline[i] = form.HairlineX;
    }
    if (hairline[0] == hairline[1] || form.State.Diameter != 80) {
        state.SkipWithError("the diameter box's exit was not accepted or did not move the hairline");
        boxes.restore();
        form.EditExit(form.ED);
        return;
    }

    Clock::duration total{};
    std::size_t next = 0;
    for (auto _ : state) {
        form.ED->setText(diameters[next]);
        next ^= 1;
        const auto start = Clock::now();
        form.EditExit(form.ED);
        const auto elapsed = Clock::now() - start;
        total += elapsed;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    bench::ReportFrameShare(state, total);
    boxes.restore(); // the later benchmarks find the window as it was
    form.EditExit(form.ED);
}
BENCHMARK(BM_AcceptedExit)->UseManualTime();

} // namespace
