#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "algorithms/graph_forecast.h"

namespace zendolo {

struct TGraf;
struct TPar;

/// Floyd's shortest paths between every two vertices, a row of kGraphAlgorithms: Start initialises the
/// run, writes the headings and first rows and reports the pseudocode's initialisation lines; Tick
/// makes one step with its rows and reports the lines it carried out, or performs the ending action and
/// returns false (the engine adds the last line). Call them through TGraf::StartAlgorithm and
/// TGraf::StepAlgorithm.
namespace floyd {

void Start(TGraf& g);
bool Tick(TGraf& g);
/// The Windows-1250 pseudocode of Start and Tick, '\n'-separated lines whose
/// last line is the one the ending step carries out.
std::string_view Pseudocode();
/// The j-th entry of the i-th vertex's Row, both from 1; null when out of range.
TPar* Cell(const TGraf& g, int32_t i, int32_t j);
/// The r-th vertex's row of the distance and of the via table, as the lists show them.
std::string DMatrixRow(const TGraf& g, int32_t r);
std::string PiMatrixRow(const TGraf& g, int32_t r);
}  // namespace floyd

}  // namespace zendolo
