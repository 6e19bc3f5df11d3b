/*
 * Follows the two algorithms built on depth-first search, topological order and strong components,
 * tick by tick through their visible results. A test builds a graph, starts an algorithm by its
 * code, advances it with Tick or RunToEnd, and then compares arc looks, vertex states, both stack
 * displays and the written lines. Stack2 links the phases: it receives vertices as they finish,
 * and the next phase takes them off from the top, last finished first. Random graphs check the
 * outcome against its definition instead of fixed steps.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/component_colours.h"
#include "graph_run_fixture.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

using test_support::Concat;

std::vector<std::string> Lines(std::initializer_list<std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

const std::vector<std::string> kFirstPassLines =
    Lines({msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
// Built from kFirstPassLines, so it has to stay below it: constants in one source file are
// initialised from top to bottom.
const std::vector<std::string> kTopologicalHeadings =
    Concat(kFirstPassLines, Lines({msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3}));
// The empty last line is where the order is written, vertex by vertex; after the path 1→2→3 it
// reads "1,2,3,".
const std::vector<std::string> kDagLines =
    Lines({msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
const std::vector<std::string> kNotDagLines = Lines({"", msg::kNotDag, msg::kEnd});
const std::vector<std::string> kSecondPassLines =
    Lines({msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
const std::vector<std::string> kColouringLines = Lines(
    {msg::kColouring1, msg::kColouring2, msg::kColouring3, msg::kColouring4, msg::kColouring5});

// ---- Topological order (code 7) ----

class TopologicalOrder : public test_support::GraphRun {};

// The eleven ticks are one for the root, two for tree arcs, three for finishing vertices, one for
// the DAG lines, three for writing the order and one to end the run.
TEST_F(TopologicalOrder, PathIsSearchedThenWrittenFromStack2InElevenTicks) {
  Build(false, 3, {{1, 2}, {2, 3}});
  Start(kTopologicalOrder);
  EXPECT_EQ(PiLines(), kTopologicalHeadings);
  EXPECT_TRUE(controls.treeButtonEnabled);

  Tick(3);  // root 1, tree arcs 1→2 and 2→3
  EXPECT_EQ(ArcLook(1, 2), "blue3");
  EXPECT_EQ(ArcLook(2, 3), "blue3");
  EXPECT_EQ(controls.verem.Lines(), Pile({"3", "2", "1"}));
  EXPECT_EQ(PiLines(), kTopologicalHeadings);
  Tick();
  EXPECT_EQ(controls.verem2.Lines(), Pile({"3"}));
  Tick(2);
  EXPECT_EQ(controls.verem.Lines(), Pile({}));
  EXPECT_EQ(controls.verem2.Lines(), Pile({"1", "2", "3"}));
  EXPECT_EQ(States(), "BBB");
  // Discovery and finishing are counted separately: vertex 1 is found first and finished third,
  // hence "1,3".
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1,3", "2,2", "3,1"}));

  Tick();
  EXPECT_EQ(PiLines(), Concat(kTopologicalHeadings, kDagLines));
  Tick();
  EXPECT_EQ(PiLines().back(), "1,");
  EXPECT_EQ(controls.verem2.Lines(), Pile({"2", "3"}));
  Tick(2);
  EXPECT_EQ(PiLines().back(), "1,2,3,");
  EXPECT_EQ(controls.verem2.Lines(), Pile({}));
  // Writing the last vertex does not end the run; one more tick has to find Stack2 empty.
  EXPECT_FALSE(g.Finished);

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  std::vector<std::string> expected = Concat(kTopologicalHeadings, kDagLines);
  // The order replaces the empty last line and adds no line of its own.
  expected.back() = "1,2,3,";
  EXPECT_EQ(PiLines(), expected);
  EXPECT_TRUE(D().empty());
}

// The ticks are root 1, tree arc 1→2 and back arc 2→1. The run stops on the back arc at once, so
// both vertices are still on the first stack.
TEST_F(TopologicalOrder, BackArcEndsTheRunWithNemDag) {
  Build(false, 2, {{1, 2}, {2, 1}});
  Start(kTopologicalOrder);
  Tick(2);
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(PiLines(), kTopologicalHeadings);

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(ArcLook(2, 1), "red3");
  EXPECT_EQ(PiLines(), Concat(kTopologicalHeadings, kNotDagLines));
  EXPECT_EQ(controls.verem.Lines(), Pile({"2", "1"}));
}

// Six ticks: root 1, arc 1→2, 2 finishes, arc 1→3, arc 3→4, back arc 4→3. Vertex 2 has reached
// Stack2 by then, yet no part of an order may be written once a cycle is found.
TEST_F(TopologicalOrder, LateBackArcKeepsTheFinishedVerticesOnStack2AndWritesNoOrder) {
  Build(false, 4, {{1, 2}, {1, 3}, {3, 4}, {4, 3}});
  Start(kTopologicalOrder);
  EXPECT_EQ(RunToEnd(), 6);
  EXPECT_EQ(PiLines(), Concat(kTopologicalHeadings, kNotDagLines));
  EXPECT_EQ(controls.verem2.Lines(), Pile({"2"}));
  EXPECT_EQ(controls.verem.Lines(), Pile({"4", "3", "1"}));
  EXPECT_EQ(ArcLook(4, 3), "red3");
  EXPECT_EQ(States(), "GBGG");
}

TEST_F(TopologicalOrder, EmptyGraphWritesDagAtTheFirstTickAndEndsAtTheSecond) {
  Build(false, 0);
  Start(kTopologicalOrder);
  Tick();
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(PiLines(), Concat(kTopologicalHeadings, kDagLines));
  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(PiLines(), Concat(kTopologicalHeadings, kDagLines));
}

TEST_F(TopologicalOrder, UndirectedGraphIsRefusedAndLeftAsItWas) {
  Build(true, 2, {{1, 2}});
  // A finished run comes first, so that there are numbers, states and arc looks that the refused
  // start could spoil.
  Start(kDfs);
  RunToEnd();
  const std::vector<std::string> numbers = Numbers();
  g.AlgorithmCode = kTopologicalOrder;

  try {
    g.StartAlgorithm(true);
    FAIL() << "no error";
  } catch (const HIBA& e) {
    EXPECT_EQ(std::string(e.what()), msg::kDagNeedsDirected.str());
  }
  // The refusal has to come before any preparation: neither the headings nor a reset of the
  // vertices may show.
  EXPECT_TRUE(D().empty());
  EXPECT_TRUE(PiLines().empty());
  EXPECT_EQ(controls.verem.Lines(), Pile({}));
  EXPECT_EQ(controls.verem2.Lines(), Pile({}));
  EXPECT_EQ(States(), "BB");
  EXPECT_EQ(Numbers(), numbers);
  EXPECT_EQ(ArcLook(1, 2), "blue3");
  EXPECT_EQ(g.Backup.VertexCount(), 2);
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
}

// On random DAGs the written order puts the source of every arc before its target.
TEST_F(TopologicalOrder, OrderOfRandomDagsRespectsEveryArc) {
  for (unsigned seed : {7U, 8U, 9U}) {
    SCOPED_TRACE(seed);
    const int n = 12;
    BuildRandom(false, n, RandomArcs(n, seed, 4, true));
    Start(kTopologicalOrder);
    RunToEnd();

    const std::string order = PiLines().back();
    std::map<std::string, std::size_t> position;
    std::size_t from = 0;
    // Each label ends with a comma, the last one too, so the loop leaves no remainder to handle.
    for (std::size_t comma; (comma = order.find(',', from)) != std::string::npos; from = comma + 1) {
      // The right side is evaluated before the left one inserts the label, so positions count from
      // 0.
      position[order.substr(from, comma - from)] = position.size();
    }
    // The check has to stop the test here: the lookups below would quietly insert a missing label
    // with position 0.
    ASSERT_EQ(position.size(), static_cast<std::size_t>(n)) << order;
    for (const TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
      for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
        EXPECT_LT(position[u->Label], position[a->Target->Label]) << u->Label << "->" << a->Target->Label;
      }
    }
  }
}

// StepOrdered returns false when it meets a back arc of a directed graph. In an undirected graph
// the arc 3→1 is still drawn red, but it is not reported, since there an edge back to an earlier
// vertex does not rule the graph out.
TEST_F(TopologicalOrder, OrderedStepReportsBackArcsOfDirectedGraphsOnly) {
  for (bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    Build(undirected, 3, {{1, 2}, {2, 3}, {3, 1}});
    // This algorithm accepts both kinds of graph, while the topological order refuses an
    // undirected one.
    Start(kStrongComponents);
    Tick();  // root 1
    // The loop calls the step directly, without Tick, to see its return value, and runs until the
    // search tree of root 1 is finished.
    bool sawBackArc = false;
    while (!g.Stack.IsEmpty()) sawBackArc |= !depth_first::StepOrdered(g, g.Stack.Top());
    EXPECT_EQ(sawBackArc, !undirected);
    EXPECT_EQ(ArcLook(3, 1), "red3");
    EXPECT_EQ(controls.verem2.Lines(), Pile({"1", "2", "3"}));
  }
}

// ---- Strong components (code 8) ----

class StrongComponents : public test_support::GraphRun {};

TEST_F(StrongComponents, TwoPassesOverTheTransposedGraphColourEachComponent) {
  Build(false, 3, {{1, 2}, {2, 1}, {2, 3}});
  Start(kStrongComponents);
  EXPECT_EQ(PiLines(), kFirstPassLines);

  // The seven ticks are root 1, the three arcs and three finishing vertices. A back arc does not
  // stop this algorithm.
  Tick(7);  // first pass: 3, 2 and 1 finish in that order
  EXPECT_EQ(controls.verem2.Lines(), Pile({"1", "2", "3"}));
  EXPECT_EQ(ArcLook(2, 1), "red3");
  EXPECT_EQ(PiLines(), kFirstPassLines);

  // Transposing turns 2→3 into 3→2, while 1→2 and 2→1 change places and so both remain. States and
  // numbers are reset, but Stack2 is kept because it gives the roots of the second pass.
  Tick();  // transposed, second pass prepared
  EXPECT_EQ(PiLines(), Concat(kFirstPassLines, kSecondPassLines));
  EXPECT_EQ(ArcLook(1, 2), "black2");
  EXPECT_EQ(ArcLook(2, 1), "black2");
  EXPECT_EQ(ArcLook(3, 2), "black2");
  EXPECT_EQ(ArcLook(2, 3), "none");
  EXPECT_EQ(States(), "WWW");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"0,0", "0,0", "0,0"}));
  EXPECT_EQ(controls.verem2.Lines(), Pile({"1", "2", "3"}));

  Tick();  // root 1 from Stack2
  EXPECT_EQ(States(), "GWW");
  EXPECT_EQ(controls.verem2.Lines(), Pile({"2", "3"}));
  Tick(4);  // tree arc 1→2, back arc 2→1, 2 and 1 finish
  EXPECT_EQ(States(), "BBW");
  // Vertex 2 was already reached from root 1. Discarding it takes a whole tick in which no vertex
  // changes.
  Tick();  // 2 is taken off Stack2 and skipped
  EXPECT_EQ(controls.verem2.Lines(), Pile({"3"}));
  EXPECT_EQ(controls.verem.Lines(), Pile({}));
  EXPECT_EQ(States(), "BBW");
  // The arc 3→2 leads into a component that is already finished, so 3 stays alone in its tree.
  Tick(3);  // root 3, cross arc 3→2, 3 finishes
  EXPECT_EQ(ArcLook(3, 2), "green3");
  Tick();  // nothing left on Stack2
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(States(), "BBB");

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(PiLines(), Concat(Concat(kFirstPassLines, kSecondPassLines), kColouringLines));
  // The expected colours fit a count of one table entry per vertex, with a tree taking the entry
  // of its latest vertex: 2 brings entry 1, purple, to itself and 1, and 3 gets entry 2, green.
  const TCsucsStilus purple{0x800080, 0x800080, 0xFFFFFF};
  const TCsucsStilus green{0x008000, 0x008000, 0xFFFFFF};
  EXPECT_EQ(V(1)->Style, purple);
  EXPECT_EQ(V(2)->Style, purple);
  EXPECT_EQ(V(3)->Style, green);
  EXPECT_EQ(V(2)->Pi, V(1));
  EXPECT_TRUE(D().empty());
}

TEST_F(StrongComponents, UndirectedGraphKeepsItsEdgesAndColoursItsConnectedParts) {
  Build(true, 6, {{1, 2}, {1, 3}, {4, 5}});
  Start(kStrongComponents);
  RunToEnd();
  // In an undirected graph both directions of an edge are stored, so transposing must leave each
  // of them in place.
  for (auto [u, v] : {std::pair{1, 2}, {2, 1}, {1, 3}, {3, 1}, {4, 5}, {5, 4}}) {
    EXPECT_NE(ArcLook(u, v), "none");
  }
  // 1 is recoloured twice, the second time together with 2.
  const TCsucsStilus green{0x008000, 0x008000, 0xFFFFFF};
  // Counting table entries from 0, vertex 3 brings entry 2 to its part, vertex 5 brings entry 4,
  // and the lone vertex 6 gets entry 5.
  const TCsucsStilus blue{0xFF0000, 0xFF0000, 0xFFFFFF};
  const TCsucsStilus fuchsia{0xFF00FF, 0xFF00FF, 0x000000};
  for (int v : {1, 2, 3}) EXPECT_EQ(V(v)->Style, green) << v;
  for (int v : {4, 5}) EXPECT_EQ(V(v)->Style, blue) << v;
  EXPECT_EQ(V(6)->Style, fuchsia);
}

// With nothing to search, the ticks left are those that prepare the second pass, find Stack2 empty
// and colour the vertices.
TEST_F(StrongComponents, EmptyGraphEndsAtTheThirdTick) {
  Build(false, 0);
  Start(kStrongComponents);
  Tick(2);
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(PiLines(), Concat(kFirstPassLines, kSecondPassLines));
  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(PiLines(), Concat(Concat(kFirstPassLines, kSecondPassLines), kColouringLines));
}

// With no arcs every vertex is its own component, so 28 vertices use the fourteen colours exactly
// twice.
TEST_F(StrongComponents, ColoursOfLaterRoundsAreShiftedByTwelve) {
  Build(false, 28);
  Start(kStrongComponents);
  RunToEnd();
  const TCsucsStilus aqua{0xFFFF00, 0xFFFF00, 0x000000};
  EXPECT_EQ(V(1)->Style, aqua);
  EXPECT_EQ(V(13)->Style, GreyStyle);
  EXPECT_EQ(V(14)->Style, WhiteStyle);
  // Vertex 15 starts the second round with the first colour moved by 12: 0xFFFF00 + 12 = 0xFFFF0C.
  // The text colour is not shifted.
  EXPECT_EQ(V(15)->Style, (TCsucsStilus{0xFFFF0C, 0xFFFF0C, 0x000000}));
  // White moves to 0xFFFFFF + 12 = 0x100000B, past 24 bits, and is stored like that without being
  // cut.
  EXPECT_EQ(V(28)->Style, (TCsucsStilus{0x00000C, 0x100000B, 0x000000}));
  for (uint32_t t = 0; t < 28; ++t) EXPECT_EQ(V(static_cast<int>(t) + 1)->Style, ComponentColour(t));
}

TEST(ComponentColourTable, HoldsEveryVertexStyleButBlackInItsOrder) {
  const std::vector<TColor> fills{0xFFFF00, 0x800080, 0x008000, 0x00FFFF, 0xFF0000, 0xFF00FF, 0x808000,
                                  0x800000, 0x000080, 0x00FF00, 0x008080, 0xC0C0C0, 0xC2C2C2, 0xFFFFFF};
  for (std::size_t k = 0; k < fills.size(); ++k) EXPECT_EQ(ComponentColours[k].Fill, fills[k]) << k;
  for (const TCsucsStilus& s : ComponentColours) EXPECT_NE(s, BlackStyle);
}

// Two vertices share a colour exactly when each reaches the other in the
// graph as it was before the run.
TEST_F(StrongComponents, ColoursMatchMutualReachabilityOnRandomGraphs) {
  for (unsigned seed : {10U, 11U, 12U, 13U}) {
    SCOPED_TRACE(seed);
    const int n = 12;
    const test_support::Arcs arcs = RandomArcs(n, seed, 8, false);
    BuildRandom(false, n, arcs);
    // Reachability is worked out from the arc list because the run itself transposes the graph.
    // The extra row and column let the vertex numbers 1 to n serve as indexes.
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(n + 1, false));
    // A vertex counts as reaching itself, so the comparison also holds for i equal to j.
    for (int v = 1; v <= n; ++v) reach[v][v] = true;
    for (const auto& [u, v] : arcs) reach[u][v] = true;
    // The middle vertex k has to be the outermost loop. After its round, reach[i][j] covers every
    // path whose inner vertices are at most k: with arcs 1→2 and 2→3, the round for 2 sets
    // reach[1][3].
    for (int k = 1; k <= n; ++k) {
      for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
          if (reach[i][k] && reach[k][j]) reach[i][j] = true;
        }
      }
    }
    Start(kStrongComponents);
    RunToEnd();
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        // Twelve vertices need at most twelve of the fourteen table colours, so no colour comes
        // round again and equal styles can only mean the same component.
        EXPECT_EQ(V(i)->Style == V(j)->Style, reach[i][j] && reach[j][i]) << i << " " << j;
      }
    }
  }
}

}  // namespace
}  // namespace zendolo
