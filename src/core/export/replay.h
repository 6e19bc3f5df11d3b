#pragma once

#include <cstdint>
#include <functional>

#include "algorithms/graf.h"
#include "matching/illesztes.h"

namespace zendolo {

/// Called at each state of a replayed run: k is 0 at its start and n at the
/// step it was at.
using StateShown = std::function<void(int32_t k, int32_t n)>;

/// Shows a run from its start to the step it is at: steps it back as far as
/// its steps are kept, calls shown there and again after each step taken
/// again, and leaves it where it was, its pause flag too, also when shown
/// raises. Returns n, the steps shown after the start.
int32_t ReplayRun(TGraf& graph, const StateShown& shown);
int32_t ReplayRun(TIllesztes& state, const StateShown& shown);

}  // namespace zendolo
