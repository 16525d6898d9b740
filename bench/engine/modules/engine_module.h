#pragma once

#include <chrono>

#include "engine/settings.h"
#include "progress/work_progress.h"

// The engine built as a shared library that keeps its own symbols to itself,
// twice: with its progress boundaries and with them compiled out. Both are
// built alike, so that running the same work through both in one run shows
// what the boundaries cost. Each gives its entry points, its own settings and
// its own watch over the work: a watcher installed in the program is not the
// module's.
struct EngineModule {
  EngineSettings* settings;
  progress::WorkWatcher* (*installWorkWatcher)(progress::WorkWatcher* watcher, std::chrono::milliseconds interval);
  int (*train)(int symmetryType);
  int (*clearNetwork)();
  int (*openOutputFile)();
  int (*closeOutputFile)();
  int (*recognize2N1CAll)(int);
  int (*recognize2N1CBest)(int);
  int (*recognize3N1CAll)(int);
  int (*recognize3N1CBest)(int);
  int (*recognize4N1CAll)(int);
  int (*recognize4N1CBest)(int);
  int (*recognizeUserAll)(int);
  int (*recognizeGeneralBest)(int);
};

extern "C" const EngineModule& qv_engine_with_progress();
extern "C" const EngineModule& qv_engine_without_progress();
