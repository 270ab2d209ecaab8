// The entry point of the benchmarks that draw or run the engine: a Qt
// application on the offscreen platform, with a private runtime folder, around
// Google Benchmark.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "engine/runtime_folder.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  sdro::use_private_runtime_folder();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
