/*
 * Checks what a graph run reports beside its state: the pseudocode lines a step carried out, the
 * forecast of the next pick and the Hungarian reason for it. Tests share the fixture's graph g, so
 * they build it and set a start vertex before Start, then advance with Tick or StepAlgorithm and
 * read LastLines, NextPick and NextPickReason between steps. Hand-traced cases fix exact numbers
 * and texts. The random-run test saves vertex and arc styles before a step and lets
 * ExpectTheStepFollowedTheForecast compare them with the graph after it. The last tests cover the
 * numbered text itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "algorithms/graf.h"
#include "graph/styles.h"
#include "graph_run_fixture.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/pseudocode.h"

namespace zendolo {
namespace {

using LineNumbers = std::vector<int32_t>;
/// An arc u→v of weight w, by vertex labels.
using WeightedArcs = std::vector<std::tuple<int, int, int32_t>>;

class GraphPseudocode : public test_support::GraphRun {
 protected:
  /// Vertices 1 to n with the weighted arcs (edges when undirected), vertex 1 the start.
  void BuildWeighted(bool undirected, int n, const WeightedArcs& arcs) {
    // Build gets no arcs here because its pairs carry no weight. The vertices must exist before V
    // can find them for AddEdge.
    Build(undirected, n);
    for (const auto& [u, v, w] : arcs) g.AddEdge(V(u), V(v), w);
    g.SetStartVertex(V(1));
  }
  /// LastLines after StartAlgorithm and after each step of the run.
  std::vector<LineNumbers> LinesOfTheRun(GraphAlgorithmCode code) {
    Start(code);
    std::vector<LineNumbers> lines = {g.LastLines()};
    // The cap makes a run that never finishes fail on the comparison of lines instead of hanging.
    // Entry 0 belongs to the start and entry k to step k.
    while (!g.Finished && lines.size() < 1000) {
      g.StepAlgorithm();
      lines.push_back(g.LastLines());
    }
    return lines;
  }
};

struct LinesCase {
  const char* name;
  GraphAlgorithmCode code;
  bool undirected;
  int vertices;
  WeightedArcs arcs;
  /// StartAlgorithm's lines, then each step's.
  std::vector<LineNumbers> lines;
};

TEST_F(GraphPseudocode, EveryStepReportsTheLinesItCarriedOut) {
  // For BFS, 3 tests the queue, 4 takes u out, 5 loops over its arcs, 6 asks for white, 7
  // discovers v and 8 blackens u. A step lists a line once however many arcs it handled, and
  // leaves out lines it did not reach.
  const LineNumbers bfsDiscovers = {3, 4, 5, 6, 7, 8};
  const LineNumbers dfsRoot = {3, 4, 5, 6};
  const LineNumbers dfsTreeArc = {3, 4, 7, 8, 9, 10, 11};
  const LineNumbers dfsOtherArc = {3, 4, 7, 8, 9, 12, 14};
  const LineNumbers dfsSeenEdge = {3, 4, 7, 8, 9, 12, 13};
  const LineNumbers dfsFinish = {3, 4, 7, 8, 15};
  const LineNumbers relaxes = {3, 4, 5, 6, 7, 8};
  const LineNumbers kruskalJoins = {2, 3, 4, 5};
  const LineNumbers dagRoot = {2, 3, 4};
  const LineNumbers dagTreeArc = {2, 3, 5, 6, 7, 8};
  const LineNumbers dagFinish = {2, 3, 5, 6, 11};
  // One vertex is written per step, so the three-vertex DAG has this entry three times after {12}.
  // A back arc ends the run within its own step, so that case has no separate {15}.
  const LineNumbers dagWrite = {13, 14};
  const LineNumbers sccTreeArc = {2, 3, 5, 6, 7, 8};
  const LineNumbers sccOtherArc = {2, 3, 5, 6, 7};
  const LineNumbers sccFinish = {2, 3, 5, 6, 9};
  // The root step reports these lines whether the vertex popped from the second stack is white or
  // already black. In the second pass an arc step and a finishing step both report sccStep.
  const LineNumbers sccRoot = {11, 12, 13, 14};
  const LineNumbers sccStep = {11, 12, 15};
  const std::vector<LinesCase> cases = {
      {"BFS discovers two, meets a grey vertex, then a vertex without arcs", kBfs, false, 3,
       {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}},
       {{1, 2}, bfsDiscovers, {3, 4, 5, 6, 8}, {3, 4, 5, 8}, {9}}},
      {"DFS: a tree arc, a back arc, finishing, and a second root", kDfs, false, 3, {{1, 2, 1}, {2, 1, 1}},
       {{1, 2}, dfsRoot, dfsTreeArc, dfsOtherArc, dfsFinish, dfsFinish, dfsRoot, dfsFinish, {16}}},
      {"DFS on an undirected edge meets the tree edge again from below", kDfs, true, 2, {{1, 2, 1}},
       {{1, 2}, dfsRoot, dfsTreeArc, dfsSeenEdge, dfsFinish, dfsFinish, {16}}},
      {"Dijkstra relaxes, fails to relax, skips a finished target", kDijkstra, false, 3,
       {{1, 2, 1}, {1, 3, 3}, {2, 3, 5}, {3, 1, 1}},
       {{1, 2}, relaxes, {3, 4, 5, 6, 8}, {3, 4, 5, 8}, {9}}},
      {"Bellman-Ford relaxes in the first pass only", kBellmanFord, false, 3, {{1, 2, 1}, {2, 3, 1}},
       {{1, 2}, {3, 4, 5, 6, 7}, {3, 4, 5, 7}, {8, 9, 11}}},
      {"Bellman-Ford on one vertex ends at once", kBellmanFord, false, 1, {}, {{1, 2}, {8, 11}}},
      {"Bellman-Ford's check finds a negative cycle", kBellmanFord, false, 2, {{1, 2, 1}, {2, 1, -3}},
       {{1, 2}, {3, 4, 5, 6, 7}, {8, 9, 10, 11}}},
      {"Prim improves two, compares without improving, then meets only finished vertices", kPrim, true, 3,
       {{1, 2, 1}, {1, 3, 1}, {2, 3, 5}},
       {{1, 2}, {3, 4, 5, 6, 7}, {3, 4, 5, 6}, {3, 4, 5}, {8}}},
      {"Kruskal joins twice and rejects the edge that closes the cycle", kKruskal, true, 3,
       {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}},
       {{1}, kruskalJoins, kruskalJoins, {2, 3, 4, 6}, {7}}},
      {"Topological order of a DAG", kTopologicalOrder, false, 3, {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}},
       {{1}, dagRoot, dagTreeArc, dagTreeArc, dagFinish, dagFinish, {2, 3, 5, 6, 7, 9}, dagFinish, {12},
        dagWrite, dagWrite, dagWrite, {15}}},
      {"Topological order ends at the back arc", kTopologicalOrder, false, 2, {{1, 2, 1}, {2, 1, 1}},
       {{1}, dagRoot, dagTreeArc, {2, 3, 5, 6, 7, 9, 10, 15}}},
      {"Strong components: both passes and the colouring", kStrongComponents, false, 3,
       {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}},
       {{1}, {2, 3, 4}, sccTreeArc, sccOtherArc, sccTreeArc, sccFinish, sccFinish, sccFinish, {10}, sccRoot,
        sccStep, sccStep, sccStep, sccStep, sccRoot, sccRoot, sccStep, sccStep, {11}, {16}}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWeighted(c.undirected, c.vertices, c.arcs);
    EXPECT_EQ(LinesOfTheRun(c.code), c.lines);
  }
}

// A step handles one cell or moves one counter, so three vertices give 27 cell steps, 9 moves of i
// and 3 of k; with the start and the ending that makes 41 entries.
TEST_F(GraphPseudocode, FloydReportsEachLoopMoveAndTheOneImprovement) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 1}});
  std::vector<LineNumbers> expected = {{1, 2}};
  for (int k = 1; k <= 3; ++k) {
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        // D[1, 3] starts infinite and drops to 1 + 1 = 2 once k reaches 2. The graph has no other
        // path of two arcs, so no other cell gets lower.
        const bool through2From1To3 = k == 2 && i == 1 && j == 3;
        expected.push_back(through2From1To3 ? LineNumbers{5, 6, 7} : LineNumbers{5, 6});
      }
      expected.push_back({4});
    }
    expected.push_back({3});
  }
  expected.push_back({8});
  EXPECT_EQ(LinesOfTheRun(kFloyd), expected);
}

TEST_F(GraphPseudocode, NoLinesOutsideARunNorAfterAFailedStart) {
  EXPECT_TRUE(g.LastLines().empty());
  BuildWeighted(false, 2, {{1, 2, 1}});
  Start(kBfs);
  Tick();
  Build(false, 2);
  EXPECT_TRUE(g.LastLines().empty()) << "a new graph forgets them";
  g.AlgorithmCode = kBfs;
  // The rebuilt graph has no start vertex, which BFS needs. The throw must leave LastLines empty,
  // as if no run had been tried.
  EXPECT_THROW(g.StartAlgorithm(true), HIBA) << "no start vertex";
  EXPECT_TRUE(g.LastLines().empty());
  BuildWeighted(false, 2, {{1, 2, 1}});
  Start(kBfs);
  RunToEnd();
  g.StepAlgorithm();
  EXPECT_EQ(g.LastLines(), LineNumbers{9}) << "the ending step stays the last one";
}

TEST_F(GraphPseudocode, StepBackReportsTheLinesAndThePickOfTheStepNowLast) {
  // The index is cast to the code, so the codes must run from 0 without gaps for each algorithm to
  // be visited.
  for (std::size_t c = 0; c < kGraphAlgorithms.size(); ++c) {
    const auto code = static_cast<GraphAlgorithmCode>(c);
    SCOPED_TRACE(c);
    // The fixed seed, 11 plus the code, makes a failure repeatable. Topological order asks for
    // acyclic arcs, as a back arc would end its run before the second pass.
    BuildRandom(false, 5, RandomArcs(5, 11u + static_cast<unsigned>(c), 3, code == kTopologicalOrder));
    g.SetStartVertex(V(1));
    Start(code);
    std::vector<LineNumbers> lines = {g.LastLines()};
    std::vector<std::optional<GraphForecast>> picks;
    std::vector<std::string> reasons;
    while (!g.Finished) {
      // Picks and reasons are read before the step and lines after it, so lines is one longer:
      // lines[k] is the state after k steps, and picks[k] foretells step k + 1.
      picks.push_back(g.NextPick());
      reasons.push_back(g.NextPickReason());
      Tick();
      lines.push_back(g.LastLines());
    }
    // Two steps are the least that make lines[2] exist, which is read after the steps back.
    ASSERT_GE(picks.size(), 2U);
    for (std::size_t k = picks.size(); k > 0; --k) {
      g.StepBack();
      ASSERT_EQ(g.LastLines(), lines[k - 1]) << "back to step " << k - 1;
      ASSERT_EQ(g.NextPick(), picks[k - 1]) << "back to step " << k - 1;
      ASSERT_EQ(g.NextPickReason(), reasons[k - 1]);
    }
    Tick(2);
    EXPECT_EQ(g.LastLines(), lines[2]) << "stepping on after the steps back";
  }
}

/// The vertices in list order.
std::vector<const TCsucs*> Vertices(const TGraf& g) {
  std::vector<const TCsucs*> vertices;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) vertices.push_back(v);
  return vertices;
}

std::vector<TCsucsStilus> Styles(const TGraf& g) {
  std::vector<TCsucsStilus> styles;
  for (const TCsucs* v : Vertices(g)) styles.push_back(v->Style);
  return styles;
}

/// The vertices whose style went from `from` to `to`.
std::vector<const TCsucs*> Turned(const TGraf& g, const std::vector<TCsucsStilus>& before, const TCsucsStilus& from,
                                  const TCsucsStilus& to) {
  std::vector<const TCsucs*> turned;
  const std::vector<const TCsucs*> vertices = Vertices(g);
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    // Position k names the same vertex in both lists only while a step leaves the vertex list as
    // it was. Both ends of the change are tested, so BFS's newly grey vertices are not counted
    // when grey to black is asked for.
    if (before[k] == from && vertices[k]->Style == to) turned.push_back(vertices[k]);
  }
  return turned;
}

/// The arcs, as "u>v", whose style went from undecided to something else, sorted.
std::vector<std::string> Decided(const TGraf& g, const std::vector<TElStilus>& before) {
  std::vector<std::string> decided;
  std::size_t k = 0;
  for (const TCsucs* u : Vertices(g)) {
    // k runs on across the vertices, in the order in which ArcStyles saved the arcs. This needs a
    // step that leaves the arcs in place, as Kruskal's does; the strong components run, which
    // transposes the graph, is not compared this way.
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get(), ++k) {
      if (before[k] == DefaultArcStyle && a->Style != DefaultArcStyle) decided.push_back(u->Label + ">" + a->Target->Label);
    }
  }
  std::sort(decided.begin(), decided.end());
  return decided;
}

std::vector<TElStilus> ArcStyles(const TGraf& g) {
  std::vector<TElStilus> styles;
  for (const TCsucs* u : Vertices(g)) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) styles.push_back(a->Style);
  }
  return styles;
}

/// Everything a query could change by mistake.
std::string Snapshot(const TGraf& g, const test_support::FakeGraphControls& controls) {
  // Of the d and pi lists only the number of lines goes in, while both stacks are copied line by
  // line. A missing Pi or NextArc is written as "-".
  std::string s = std::to_string(g.Finished) + std::to_string(static_cast<int>(g.Phase)) + " " + std::to_string(g.FirstCounter) +
                  "," + std::to_string(g.SecondCounter) + " q" + controls.sor.Text() + " d" +
                  std::to_string(controls.d.Lines().size()) + " pi" + std::to_string(controls.pi.Lines().size());
  for (const std::string& line : controls.verem.Lines()) s += " v" + line;
  for (const std::string& line : controls.verem2.Lines()) s += " w" + line;
  for (const TCsucs* v : Vertices(g)) {
    s += " " + v->Label + ":" + std::to_string(v->Style.Fill) + ":" + std::to_string(v->D) + ":" +
         (v->Pi ? v->Pi->Label : "-") + ":" + (v->NextArc ? v->NextArc->Target->Label : "-");
  }
  for (const TElStilus& style : ArcStyles(g)) s += " " + std::to_string(style.Line);
  return s;
}

/// Checks that the step just made did what pick foretold, from the vertex and
/// arc styles before it.
void ExpectTheStepFollowedTheForecast(const TGraf& g, GraphAlgorithmCode code, const std::optional<GraphForecast>& pick,
                                      const std::vector<TCsucsStilus>& before,
                                      const std::vector<TElStilus>& arcsBefore) {
  using Picked = std::vector<const TCsucs*>;
  // A pick shows as a colour change: BFS and Prim blacken a grey vertex, Dijkstra goes straight
  // from white to black, and the depth-first algorithms turn white to grey. Comparing whole lists
  // also catches a second vertex turned by mistake.
  switch (code) {
    case kBfs:
    case kPrim:
      if (pick) {
        EXPECT_EQ(Turned(g, before, GreyStyle, BlackStyle), Picked{pick->Vertex});
      }
      break;
    case kDijkstra:
      if (pick) {
        EXPECT_EQ(Turned(g, before, WhiteStyle, BlackStyle), Picked{pick->Vertex});
      }
      break;
    case kDfs:
    case kTopologicalOrder:
    case kStrongComponents:
      // Here a missing pick is ordinary, for example when a back arc is met or a vertex finishes,
      // and then no vertex may turn grey. The return skips the closing check, which takes a
      // missing pick for the end of the run.
      EXPECT_EQ(Turned(g, before, WhiteStyle, GreyStyle), pick ? Picked{pick->Vertex} : Picked{});
      return;
    case kKruskal:
      if (!pick) break;
      {
        std::vector<std::string> expected = {pick->ArcFrom->Label + ">" + pick->ArcTo->Label};
        // An undirected edge is stored as two arcs and a decision colours both, so edge 1-2 must
        // yield "1>2" and "2>1".
        if (g.Undirected) expected.push_back(pick->ArcTo->Label + ">" + pick->ArcFrom->Label);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Decided(g, arcsBefore), expected);
        EXPECT_EQ(g.Arc(pick->ArcFrom, pick->ArcTo)->Style, pick->JoinsTree ? BlueArcStyle : RedArcStyle);
      }
      break;
    default:
      EXPECT_FALSE(pick) << "Bellman-Ford and Floyd foretell nothing";
      return;
  }
  if (!pick) {
    EXPECT_TRUE(g.Finished) << "only the ending step picks nothing";
  }
}

class GraphForecastProperty : public test_support::GraphRun {
 protected:
  /// Gives every arc a weight from 1 to 9, both arcs of an undirected edge the same.
  void RandomWeights(std::mt19937& random) {
    std::uniform_int_distribution<int32_t> weight(1, 9);
    for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
      for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
        // An edge's weight is drawn once, from the end with the smaller label, and copied to the
        // reverse arc, which must exist because the result of Arc is dereferenced at once.
        if (g.Undirected && a->Target->Label < u->Label) continue;
        a->Weight = weight(random);
        if (g.Undirected) g.Arc(a->Target, u)->Weight = a->Weight;
      }
    }
  }
};

TEST_F(GraphForecastProperty, NextPickForetellsEveryStepOfRandomRuns) {
  std::mt19937 random(2024);
  std::vector<int> picksSeen(kGraphAlgorithms.size(), 0);
  for (int trial = 0; trial < 60; ++trial) {
    const bool undirected = trial % 2 == 1;
    // The parity of trial also sets the direction, so directed graphs have 1, 3, 5 or 7 vertices
    // and undirected ones 2, 4, 6 or 8.
    const int n = 1 + trial % 8;
    for (std::size_t k = 0; k < kGraphAlgorithms.size(); ++k) {
      const auto code = static_cast<GraphAlgorithmCode>(k);
      if (code == kTopologicalOrder && undirected) continue;
      // Floyd takes n^3 steps and foretells none of them: small graphs show that.
      if (code == kFloyd && n > 3) continue;
      // Half of the directed trials get acyclic arcs and the rest may hold a cycle, so a run can
      // end with the full order or at a back arc.
      const bool dagOnly = code == kTopologicalOrder && trial % 4 == 0;
      SCOPED_TRACE(::testing::Message() << "code " << k << " trial " << trial);
      BuildRandom(undirected, n, RandomArcs(n, static_cast<unsigned>(trial), 2 + trial % 3, dagOnly));
      RandomWeights(random);
      g.SetStartVertex(V(1 + trial % n));
      Start(code);
      for (int step = 0; !g.Finished; ++step) {
        ASSERT_LT(step, 10000);
        const std::string before = Snapshot(g, controls);
        const std::optional<GraphForecast> pick = g.NextPick();
        const std::string reason = g.NextPickReason();
        ASSERT_EQ(Snapshot(g, controls), before) << "the query changed the run";
        ASSERT_EQ(g.NextStepPicks(), pick.has_value());
        ASSERT_EQ(reason.empty(), !pick.has_value()) << "step " << step;
        // The styles must be copied before Tick, since the comparison needs the colours the step
        // started from.
        const std::vector<TCsucsStilus> styles = Styles(g);
        const std::vector<TElStilus> arcStyles = ArcStyles(g);
        Tick();
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ExpectTheStepFollowedTheForecast(g, code, pick, styles, arcStyles);
        if (pick) ++picksSeen[k];
      }
      EXPECT_EQ(g.NextPick(), std::nullopt) << "after the end";
      EXPECT_EQ(g.NextPickReason(), "");
    }
  }
  for (std::size_t k = 0; k < kGraphAlgorithms.size(); ++k) {
    const auto code = static_cast<GraphAlgorithmCode>(k);
    const bool foretells = code != kBellmanFord && code != kFloyd;
    // More than 50 picks over all trials proves that the checks above really met forecasts.
    // Bellman-Ford and Floyd must stay below that.
    EXPECT_EQ(picksSeen[k] > 50, foretells) << k << ": " << picksSeen[k];
  }
}

struct ReasonCase {
  const char* name;
  GraphAlgorithmCode code;
  bool undirected;
  WeightedArcs arcs;
  int stepsBefore;
  /// The label of the vertex picked, or for Kruskal "u-v" and whether it joins.
  std::string pick;
  /// UTF-8, as a reader sees it.
  std::string reason;
};

std::string PickText(const GraphForecast& pick) {
  // A null Vertex means an arc pick, as Kruskal makes; JoinsTree is read only then.
  if (pick.Vertex) return pick.Vertex->Label;
  return pick.ArcFrom->Label + "-" + pick.ArcTo->Label + (pick.JoinsTree ? " joins" : " rejected");
}

TEST_F(GraphPseudocode, TheReasonNamesWhatDecidedThePick) {
  // After one Prim step from vertex 1, d[2] = 3 and d[3] = 2, so 3 is picked. Kruskal takes 2-3
  // and 1-3 first; after those two steps 1-2 would close the cycle and is foretold as rejected.
  const WeightedArcs triangle = {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}};
  const std::vector<ReasonCase> cases = {
      {"BFS", kBfs, false, {{1, 2, 1}, {1, 3, 1}}, 1, "2",
       "Ez a csúcs áll a sor elején, és a szélességi bejárás mindig a sor elejéről veszi ki a következő csúcsot."},
      {"DFS root", kDfs, false, {{1, 2, 1}}, 0, "1",
       "A verem üres, ezért a csúcsok sorrendjében első fehér csúcs lesz az új gyökér."},
      {"DFS tree arc", kDfs, false, {{1, 3, 1}}, 1, "3",
       "A verem tetején álló 1 csúcs következő, még meg nem vizsgált éle ebbe a fehér csúcsba vezet, így ez lesz "
       "szürke."},
      {"Dijkstra", kDijkstra, false, {{1, 2, 4}, {1, 3, 4}}, 1, "2",
       "A nem befejezett (fehér) csúcsok közül ennek a legkisebb a d értéke (4), egyenlők közül az elsőé."},
      {"Dijkstra unreached", kDijkstra, false, {}, 1, "2",
       "A nem befejezett (fehér) csúcsok közül ennek a legkisebb a d értéke (végtelen), egyenlők közül az elsőé."},
      {"Prim", kPrim, true, triangle, 1, "3",
       "A fához még nem tartozó szürke csúcsok közül ennek a legkisebb a d értéke (2), vagyis ez köthető a fához a "
       "legkönnyebb éllel; egyenlők közül az elsőé."},
      {"Kruskal joins", kKruskal, true, triangle, 0, "2-3 joins",
       "Ez a legkisebb súlyú (1) eldöntetlen él, egyenlők közül az első, és két különböző komponenst köt össze, így "
       "bekerül a fába."},
      {"Kruskal rejects", kKruskal, true, triangle, 2, "1-2 rejected",
       "Ez a legkisebb súlyú (3) eldöntetlen él, egyenlők közül az első, és két végpontja már egy komponensben van, "
       "így kört zárna: nem kerül be a fába."},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWeighted(c.undirected, 3, c.arcs);
    Start(c.code);
    // In the Dijkstra cases one step finishes vertex 1. Vertices 2 and 3 then tie, at 4 or at
    // infinity, and the first in order wins.
    Tick(c.stepsBefore);
    const std::optional<GraphForecast> pick = g.NextPick();
    ASSERT_TRUE(pick);
    EXPECT_EQ(PickText(*pick), c.pick);
    EXPECT_EQ(cp1250::ToUtf8(g.NextPickReason()), c.reason);
  }
}

TEST_F(GraphPseudocode, TheSecondPassOfStrongComponentsForetellsItsRootsFromTheSecondStack) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}});
  Start(kStrongComponents);
  while (g.Phase != DepthFirstPhase::kSecondPass) Tick();
  std::vector<std::string> picks;
  while (g.Phase == DepthFirstPhase::kSecondPass) {
    const std::optional<GraphForecast> pick = g.NextPick();
    picks.push_back(pick ? pick->Vertex->Label : "-");
    // An empty stack with a pick means a new root from the second stack, as for 1 and 3. When 2
    // comes up it is already black, so the stack is empty but nothing is picked.
    if (g.Stack.IsEmpty() && pick) {
      EXPECT_EQ(cp1250::ToUtf8(g.NextPickReason()),
                "A verem üres, a 2. verem tetején álló csúcs pedig még fehér, ezért ez lesz az új gyökér.");
    }
    Tick();
  }
  EXPECT_EQ(picks, (std::vector<std::string>{"1", "2", "-", "-", "-", "-", "3", "-", "-", "-"}))
      << "root 1, its tree arc to 2, 2's back arc and both finishing, 2 already black, root 3, its arc to "
         "black 2, finishing, and the end of the pass";
}

TEST(GraphPseudocodeText, LinesAreNumberedFromOneAlignedToTheWidestNumber) {
  std::vector<std::string> shown;
  for (const std::string& line : GraphPseudocodeLines(kBfs)) shown.push_back(cp1250::ToUtf8(line));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "1. minden u csúcsra: szín[u] := fehér; d[u] := végtelen; pi[u] := NIL",
                       "2. szín[s] := szürke; d[s] := 0; Q := (s)",
                       "3. amíg Q nem üres",
                       "4.   u := Q eleje, amelyet kiveszünk Q-ból",
                       "5.   minden (u, v) élre",
                       "6.     ha szín[v] = fehér",
                       "7.       akkor szín[v] := szürke; d[v] := d[u] + 1; pi[v] := u; Q végére v",
                       "8.   szín[u] := fekete",
                       "9. kész: d[v] a legkevesebb élű s-v út hossza",
                   }));
  // Sixteen lines need two digits, so numbers below 10 get a leading space; BFS has nine lines and
  // gets none.
  const std::vector<std::string> dfs = GraphPseudocodeLines(kDfs);
  ASSERT_EQ(dfs.size(), 16U);
  EXPECT_EQ(dfs[0].substr(0, 4), " 1. ");
  EXPECT_EQ(dfs[15].substr(0, 4), "16. ");
  // A code one past the last row must give an empty list.
  EXPECT_TRUE(GraphPseudocodeLines(static_cast<GraphAlgorithmCode>(kGraphAlgorithms.size())).empty());
}

TEST(GraphPseudocodeText, EveryAlgorithmHasItsPseudocodeInItsRow) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    SCOPED_TRACE(static_cast<int>(row.code));
    const std::string_view text = row.pseudocode();
    EXPECT_EQ(GraphPseudocodeLines(row.code), NumberedPseudocodeLines(text));
    EXPECT_GE(PseudocodeLineCount(text), 5);
    EXPECT_FALSE(text.ends_with('\n'));
    EXPECT_EQ(ForetellsPicks(row.code), row.code != kBellmanFord && row.code != kFloyd);
  }
  EXPECT_FALSE(ForetellsPicks(static_cast<GraphAlgorithmCode>(kGraphAlgorithms.size())));
}

}  // namespace
}  // namespace zendolo
