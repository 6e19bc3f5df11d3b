/*
 * Rewinds a run with StepBack while counting the steps, then takes as many forward again,
 * reporting the states through a callback.
 */
#include "export/replay.h"

namespace zendolo {

namespace {

template <class Run, class StepForward>
int32_t Replay(Run& run, StepForward forward, const StateShown& shown) {
  const bool paused = run.Paused;
  int32_t n = 0;
  while (run.CanStepBack()) {
    run.StepBack();
    ++n;
  }
  int32_t k = 0;
  try {
    shown(0, n);
    while (k < n) {
      forward(run);
      shown(++k, n);
    }
  } catch (...) {
    // k is raised before shown is called, so when shown throws, just the n - k steps not yet
    // retaken are left.
    for (; k < n; ++k) forward(run);
    run.Paused = paused;
    throw;
  }
  run.Paused = paused;
  return n;
}

}  // namespace

int32_t ReplayRun(TGraf& graph, const StateShown& shown) {
  return Replay(graph, [](TGraf& g) { g.StepAlgorithm(); }, shown);
}

int32_t ReplayRun(TIllesztes& state, const StateShown& shown) {
  return Replay(state, [](TIllesztes& s) { s.Step(); }, shown);
}

}  // namespace zendolo
