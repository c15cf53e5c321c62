// What the benchmarks share (bench_main.cpp): the shown main window and the frame-share counters.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

class MainWindow;

namespace bench {

MainWindow& Window();
// Reports the share of one 240 Hz frame (4.17 ms) that one iteration took, and how many fit into it.
void ReportFrameShare(benchmark::State& state, std::chrono::steady_clock::duration total);

} // namespace bench
