// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every benchmark program: a Qt application of type A on the
// offscreen platform (unless another is asked for), the environment of pauses
// and kept pictures as the program has it (ui/Srodowisko.h), the program's own
// preparation (a non-zero result ends the program with it), then the
// registered benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <functional>

#include "ui/Srodowisko.h"

template <class A>
int UruchomPomiary(int argc, char** argv, const std::function<int()>& przygotuj = {}) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  A app(argc, argv);
  grafinka::TSrodowisko srodowisko;
  if (przygotuj)
    if (const int w = przygotuj()) return w;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
