#pragma once

#include <optional>
#include <string_view>

#include "algorithms/graph_forecast.h"

namespace zendolo {

struct TGraf;

/// Kruskal's minimum spanning forest, a row of kGraphAlgorithms: Start initialises the run, writes the
/// headings and first rows and reports the pseudocode's initialisation lines; Tick makes one step with
/// its rows and reports the lines it carried out, or performs the ending action and returns false (the
/// engine adds the last line). Call them through TGraf::StartAlgorithm and TGraf::StepAlgorithm.
namespace kruskal {

void Start(TGraf& g);
bool Tick(TGraf& g);
/// What the next Tick picks and why, changing nothing.
std::optional<PickForecast> Forecast(const TGraf& g);
/// The Windows-1250 pseudocode of Start and Tick, '\n'-separated lines whose
/// last line is the one the ending step carries out.
std::string_view Pseudocode();
/// Every vertex its own component, with its colour and its label's number; every arc undecided.
void Init(TGraf& g);
/// The first undecided arc of the smallest weight and its source; null when none.
TEl* CheapestArc(const TGraf& g, TCsucs** source);
}  // namespace kruskal

}  // namespace zendolo
