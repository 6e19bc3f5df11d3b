#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "algorithms/graph_forecast.h"
#include "algorithms/step_lines.h"

namespace zendolo {

class LineSink;
struct TGraf;
class TVerem;

/// Phases of the two-pass depth-first algorithms, topological order and strong components.
enum class DepthFirstPhase : uint8_t {
  /// Topological order: the depth-first search that checks for a back arc.
  kAcyclicPass = 0,
  /// Topological order: writing the order from Stack2.
  kWriteOrder = 1,
  /// Strong components: the depth-first search that fills Stack2.
  kFirstPass = 2,
  /// Strong components: the search of the transposed graph from Stack2's vertices.
  kSecondPass = 3,
  /// Strong components: the next step colours the components and ends the run.
  kColouring = 4,
};

/// The depth-first steps shared by depth-first search, topological order and
/// strong components; every change goes through the step's record.
namespace depth_first {

/// What one depth-first step did: discovered the target of a tree arc,
/// examined an arc to a vertex already reached, met a directed back arc
/// (a grey target), or finished the vertex.
/// kSeenEdge: an undirected edge met again from its other end, left as it is.
enum class Move : uint8_t { kTreeArc, kOtherArc, kBackArc, kSeenEdge, kFinish };

/// Every vertex white and unreached, the counters at 0, Stack and the seen edges empty.
void Init(TGraf& g);
/// One depth-first step for u, the top of Stack: examines its next arc, or
/// finishes u (pushing it onto finished when given).
Move Advance(TGraf& g, TCsucs* u, TVerem* finished);
/// Advance that also records finished vertices on Stack2; false on a back arc.
bool StepOrdered(TGraf& g, TCsucs* u);
/// Makes w a new depth-first root.
void PushRoot(TGraf& g, TCsucs* w);
/// Makes the first white vertex a new root; false when no vertex is white.
bool PushWhiteRoot(TGraf& g);
/// The vertex the next depth-first step makes grey: the white target of the
/// next arc of Stack's top, or with Stack empty the first white vertex.
std::optional<PickForecast> Forecast(const TGraf& g);

// The first passes of topological order and strong components say their
// roots, tree arcs and finishes alike.
/// w became a new root.
void SayNewRoot(TGraf& g, const TCsucs& w);
/// u's arc `next` (as it stood before the step) discovered its white target.
void SayTreeArc(TGraf& g, const TCsucs& u, const NextArc& next);
/// u was finished and pushed onto Stack2.
void SayFinishedOntoStack2(TGraf& g, const TCsucs& u);

/// The lines, one after another, as the two-pass algorithms explain their phases in `pi`.
void AppendLines(LineSink& sink, std::initializer_list<std::string_view> lines);

}  // namespace depth_first

}  // namespace zendolo
