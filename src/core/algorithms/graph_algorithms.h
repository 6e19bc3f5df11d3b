#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/bellman_ford.h"
#include "algorithms/bfs.h"
#include "algorithms/dfs.h"
#include "algorithms/dijkstra.h"
#include "algorithms/floyd.h"
#include "algorithms/graph_forecast.h"
#include "algorithms/kruskal.h"
#include "algorithms/prim.h"
#include "algorithms/strong_components.h"
#include "algorithms/topological_order.h"
#include "run/question_kind.h"
#include "text/messages.h"

namespace zendolo {

struct TGraf;

/// Internal algorithm codes; their order differs from the items of `algvalaszt`.
enum class GraphAlgorithmCode : uint8_t {
  kBfs = 0,
  kDfs = 1,
  kDijkstra = 2,
  kBellmanFord = 3,
  kFloyd = 4,
  kPrim = 5,
  kKruskal = 6,
  kTopologicalOrder = 7,
  kStrongComponents = 8,
};
// The codes read as they did when they were plain constants; the type keeps
// them from mixing with other numbers.
using enum GraphAlgorithmCode;

/// One algorithm of the graph window: its code, its item in `algvalaszt`,
/// whether "Fa kirajzolása" stays enabled for its runs, its start, its tick,
/// its forecast, its pseudocode, its help page and what "Tippelj!" asks.
struct GraphAlgorithm {
  GraphAlgorithmCode code;
  std::string_view item;
  bool treeButton;
  void (*start)(TGraf&);
  bool (*tick)(TGraf&);
  /// What the next tick picks and why; null where a step picks nothing to guess.
  std::optional<PickForecast> (*forecast)(const TGraf&);
  /// The Hungarian pseudocode of start and tick, declared beside them.
  std::string_view (*pseudocode)();
  /// The page of `sugo/` that explains the algorithm and shows its pseudocode.
  std::string_view helpPage;
  /// What "Tippelj!" asks before a step that picks: kNone exactly where forecast is null.
  QuestionKind question;
};

/// The graph window's algorithms in the item order of `algvalaszt`, which
/// differs from the codes' order.
inline constexpr auto kGraphAlgorithms = std::to_array<GraphAlgorithm>({
    {kBfs, msg::kItemBfs, true, &bfs::Start, &bfs::Tick, &bfs::Forecast, &bfs::Pseudocode, "bfs.html",
     QuestionKind::kVertex},
    {kDijkstra, msg::kItemDijkstra, true, &dijkstra::Start, &dijkstra::Tick, &dijkstra::Forecast,
     &dijkstra::Pseudocode, "dijkstra.html", QuestionKind::kVertex},
    {kBellmanFord, msg::kItemBellmanFord, true, &bellman_ford::Start, &bellman_ford::Tick, nullptr,
     &bellman_ford::Pseudocode, "bellmanford.html", QuestionKind::kNone},
    {kFloyd, msg::kItemFloyd, false, &floyd::Start, &floyd::Tick, nullptr, &floyd::Pseudocode, "floyd.html",
     QuestionKind::kNone},
    {kPrim, msg::kItemPrim, true, &prim::Start, &prim::Tick, &prim::Forecast, &prim::Pseudocode, "prim.html",
     QuestionKind::kVertex},
    {kKruskal, msg::kItemKruskal, false, &kruskal::Start, &kruskal::Tick, &kruskal::Forecast,
     &kruskal::Pseudocode, "kruskal.html", QuestionKind::kEdgeJoinsTree},
    {kDfs, msg::kItemDfs, true, &dfs::Start, &dfs::Tick, &dfs::Forecast, &dfs::Pseudocode, "dfs.html",
     QuestionKind::kVertex},
    {kTopologicalOrder, msg::kItemTopologicalOrder, true, &topological::Start, &topological::Tick,
     &topological::Forecast, &topological::Pseudocode, "topologikus.html", QuestionKind::kVertex},
    {kStrongComponents, msg::kItemStrongComponents, true, &components::Start, &components::Tick,
     &components::Forecast, &components::Pseudocode, "mek.html", QuestionKind::kVertex},
});

/// The row of kGraphAlgorithms with that code; null when no row has it.
inline const GraphAlgorithm* AlgorithmOfCode(GraphAlgorithmCode code) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

static_assert([] {
  std::array<int, kGraphAlgorithms.size()> rows{};
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    const auto code = static_cast<std::size_t>(row.code);
    if (code >= rows.size() || rows[code]++ > 0) return false;
  }
  return true;
}(), "the codes count from 0, one row each");

/// The code for an `algvalaszt` item index; an index outside the items keeps `current`.
GraphAlgorithmCode AlgorithmCodeForItem(int itemIndex, GraphAlgorithmCode current);

/// The algorithm with that code asks "which comes next?": its row has a
/// forecast. False for Bellman-Ford, Floyd and a code without a row.
inline bool ForetellsPicks(GraphAlgorithmCode code) {
  const GraphAlgorithm* const row = AlgorithmOfCode(code);
  return row && row->forecast;
}

/// What "Tippelj!" asks before a step of the algorithm with that code; kNone for a code without a row.
inline QuestionKind QuestionOf(GraphAlgorithmCode code) {
  const GraphAlgorithm* const row = AlgorithmOfCode(code);
  return row ? row->question : QuestionKind::kNone;
}

/// The pseudocode of the algorithm with that code as the graph window's
/// pseudocode window and the help page show it, numbered like
/// NumberedPseudocodeLines; empty for a code without a row.
std::vector<std::string> GraphPseudocodeLines(GraphAlgorithmCode code);

}  // namespace zendolo
