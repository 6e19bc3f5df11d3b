#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "algorithms/graph_forecast.h"
#include "algorithms/step_lines.h"

namespace zendolo {

struct TGraf;

/// Bellman-Ford's shortest paths, a row of kGraphAlgorithms: Start initialises the run, writes the
/// headings and first rows and reports the pseudocode's initialisation lines; Tick makes one step with
/// its rows and reports the lines it carried out, or performs the ending action and returns false (the
/// engine adds the last line). Call them through TGraf::StartAlgorithm and TGraf::StepAlgorithm.
namespace bellman_ford {

void Start(TGraf& g);
bool Tick(TGraf& g);
/// The Windows-1250 pseudocode of Start and Tick, '\n'-separated lines whose
/// last line is the one the ending step carries out.
std::string_view Pseudocode();
/// One pass over every arc in vertex order, relaxing what it can; counts the
/// pass and returns the distances it lowered, in the order it lowered them.
std::vector<Lowered> Pass(TGraf& g);
}  // namespace bellman_ford

}  // namespace zendolo
