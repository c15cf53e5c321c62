// What the benchmarks share (bench_main.cpp): the shown main window and the frame-share counters.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

class MainWindow;

namespace bench {

MainWindow& Window();
QWidget& WindowWidget();
// The main window's control named `name` (its objectName); the benchmark program stops when it is missing.
template <class T>
T& Control(const char* name)
{
    T* control = WindowWidget().findChild<T*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "the main window has no control %s\n", name);
        std::exit(1);
    }
    return *control;
}
// Brings the slide rule's two pictures up to date, as its next paint would: the rule draws what a change
// asked for when it is painted.
void FinishRulePictures();
// Reports the share of one 240 Hz frame (4.17 ms) that one iteration took, and how many fit into it.
void ReportFrameShare(benchmark::State& state, std::chrono::steady_clock::duration total);

} // namespace bench
