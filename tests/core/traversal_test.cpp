/*
 * Runs breadth-first and depth-first search tick by tick on small graphs and compares what each
 * step leaves behind: vertex states, arc colours, the queue or stack shown, and the rows written
 * to the lists. Breadth-first search needs a start vertex set before Start, while depth-first
 * search picks its own roots. Exact traces cover the hand-made graphs; on random graphs, where no
 * trace is written down, the tests check rules that must hold at the end of a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "graph/distance.h"
#include "graph_run_fixture.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

using test_support::Concat;

// A list opens with these five lines, so a size of 5 means that no step has written a row yet.
std::vector<std::string> Headings(std::string_view heading, const char* labels, const char* firstRow) {
  return {std::string(heading), "", labels, "", firstRow};
}

// ---- Breadth-first search ----

class Bfs : public test_support::GraphRun {
 protected:
  std::vector<std::string> DHead(const char* labels, const char* row) const {
    return Headings(msg::kDHeading, labels, row);
  }
  std::vector<std::string> PiHead(const char* labels, const char* row) const {
    return Headings(msg::kPiHeading, labels, row);
  }
};

TEST_F(Bfs, StartWritesTheInitialRowsWithOnlyTheStartVertexReached) {
  Build(false, 3, {{1, 2}, {2, 3}});
  g.SetStartVertex(V(2));
  Start(kBfs);

  // # stands for Infinity, and / in the other list for no parent.
  EXPECT_EQ(D(), DHead("1,2,3,", "#,0,#,"));
  EXPECT_EQ(PiLines(), PiHead("1,2,3,", "/,/,/,"));
  EXPECT_EQ(controls.sor.Text(), "2");
  EXPECT_EQ(States(), "WGW");
  // The first number is the order of reaching, the second the distance; -1 marks a vertex not
  // reached.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"-1,-1", "1,0", "-1,-1"}));
  EXPECT_TRUE(g.TwoNumbers);
  EXPECT_TRUE(controls.treeButtonEnabled);
  EXPECT_FALSE(g.Finished);
  EXPECT_TRUE(g.Paused);
}

TEST_F(Bfs, EachStepGreensOnlyTheArcsItReachedNewVerticesAlong) {
  Build(true, 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
  g.SetStartVertex(V(1));
  Start(kBfs);

  // Vertex 1 leaves the queue, and 2 and 3 enter it. Both arcs of an undirected edge change colour
  // together.
  Tick();
  EXPECT_EQ(States(), "BGGW");
  EXPECT_EQ(controls.sor.Text(), "2,3");
  for (auto [u, v] : {std::pair{1, 2}, {2, 1}, {1, 3}, {3, 1}}) EXPECT_EQ(ArcLook(u, v), "green4");
  EXPECT_EQ(ArcLook(2, 4), "black2");

  // Vertex 2 leaves and 4 enters. The arcs greened by the previous tick go back to black first.
  Tick();
  EXPECT_EQ(States(), "BBGG");
  EXPECT_EQ(controls.sor.Text(), "3,4");
  EXPECT_EQ(ArcLook(1, 2), "black2");
  EXPECT_EQ(ArcLook(1, 3), "black2");
  EXPECT_EQ(ArcLook(2, 4), "green4");
  EXPECT_EQ(ArcLook(4, 2), "green4");

  Tick();  // 4 is already grey: nothing turns green.
  EXPECT_EQ(controls.sor.Text(), "4");
  for (auto [u, v] : {std::pair{2, 4}, {3, 4}, {1, 2}}) EXPECT_EQ(ArcLook(u, v), "black2");

  // The queue is empty now, but only the next tick notices that and ends the run.
  Tick();
  EXPECT_EQ(States(), "BBBB");
  EXPECT_EQ(controls.sor.Text(), "");
  EXPECT_FALSE(g.Finished);

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  // Four vertices left the queue, so four rows follow the heading; the ending tick adds none.
  EXPECT_EQ(D(), Concat(DHead("1,2,3,4,", "0,#,#,#,"),
                        {"0,1,1,#,", "0,1,1,2,", "0,1,1,2,", "0,1,1,2,"}));
  EXPECT_EQ(PiLines(), Concat(PiHead("1,2,3,4,", "/,/,/,/,"),
                              {"/,1,1,/,", "/,1,1,2,", "/,1,1,2,", "/,1,1,2,"}));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1,0", "2,1", "3,1", "4,2"}));
}

TEST_F(Bfs, DirectedSearchFollowsOutgoingArcsOnly) {
  Build(false, 3, {{1, 2}, {3, 1}});
  g.SetStartVertex(V(1));
  Start(kBfs);

  // Vertices 1 and 2 take a tick each, and the third one ends the run.
  EXPECT_EQ(RunToEnd(), 3);
  EXPECT_EQ(States(), "BBW");
  EXPECT_EQ(V(3)->D, Infinity);
  EXPECT_EQ(V(3)->Pi, nullptr);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1,0", "2,1", "-1,-1"}));
  EXPECT_EQ(D().back(), "0,1,#,");
  EXPECT_EQ(PiLines().back(), "/,1,/,");
}

TEST_F(Bfs, WithoutStartVertexFailsHavingChangedOnlyTwoNumbers) {
  Build(false, 2, {{1, 2}});
  // Values that a start would reset, set beforehand so that a reset before the error would show.
  V(1)->D = 5;
  V(1)->FirstNumber = 9;
  V(2)->Style = BlackStyle;
  Arc(1, 2)->Style = RedArcStyle;
  // Set to false so that the one expected change can be seen.
  g.TwoNumbers = false;
  g.AlgorithmCode = kBfs;

  try {
    g.StartAlgorithm(false);
    FAIL() << "no error";
  } catch (const HIBA& e) {
    EXPECT_EQ(std::string(e.what()), msg::kNoStartVertex.str());
  }
  EXPECT_TRUE(g.TwoNumbers);
  EXPECT_EQ(V(1)->D, 5);
  EXPECT_EQ(V(1)->FirstNumber, 9);
  // The style set by hand on vertex 2 is still there.
  EXPECT_EQ(States(), "WB");
  EXPECT_EQ(ArcLook(1, 2), "red2");
  EXPECT_TRUE(D().empty());
  EXPECT_TRUE(PiLines().empty());
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
}

// Over every arc u→v from a reached u: D(v) <= D(u) + 1; every reached vertex
// but the start has D = D(Pi) + 1 along an arc Pi→v; unreached ones stay white.
TEST_F(Bfs, DistancesAreShortestArcCountsOnRandomGraphs) {
  for (bool undirected : {false, true}) {
    for (unsigned seed : {1U, 2U, 3U}) {
      SCOPED_TRACE(::testing::Message() << "undirected " << undirected << " seed " << seed);
      BuildRandom(undirected, 14, RandomArcs(14, seed, 6, false));
      g.SetStartVertex(V(3));
      Start(kBfs);
      RunToEnd();
      for (const TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
        if (u->D == Infinity) {
          EXPECT_EQ(u->Style, WhiteStyle);
          EXPECT_EQ(u->FirstNumber, -1);
          continue;
        }
        EXPECT_EQ(u->Style, BlackStyle);
        EXPECT_EQ(u->SecondNumber, u->D);
        // Together with the parent check below, this proves the distances shortest: no arc gains
        // more than 1, so no path is shorter than D, and the chain of parents is a path of exactly
        // D arcs. A target left at Infinity would fail here too.
        for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) EXPECT_LE(a->Target->D, u->D + 1);
        if (u == V(3)) continue;
        // An assertion that stops the test, because the lines below dereference the parent.
        ASSERT_NE(u->Pi, nullptr);
        EXPECT_TRUE(g.HasArc(u->Pi, u));
        EXPECT_EQ(u->D, u->Pi->D + 1);
        // Parents are numbered before their children, so the chain of parents can't form a circle.
        EXPECT_GT(u->FirstNumber, u->Pi->FirstNumber);
      }
    }
  }
}

// ---- Depth-first search ----

class Dfs : public test_support::GraphRun {
 protected:
  std::vector<std::string> PiHead(const char* labels, const char* row) const {
    return Headings(msg::kPiHeading, labels, row);
  }
};

TEST_F(Dfs, SecondPartGetsANewRootInATickThatWritesNoRow) {
  Build(false, 4, {{1, 2}, {3, 4}});
  Start(kDfs);
  // Depth-first search writes nothing to the distance list.
  EXPECT_TRUE(D().empty());
  EXPECT_EQ(PiLines(), PiHead("1,2,3,4,", "/,/,/,/,"));

  Tick();  // root 1
  // Taking a root writes no row, so only the five opening lines are there.
  EXPECT_EQ(PiLines().size(), 5U);
  EXPECT_EQ(controls.verem.Lines(), Pile({"1"}));
  Tick(3);  // tree arc 1→2, 2 finishes, 1 finishes
  EXPECT_EQ(controls.verem.Lines(), Pile({}));
  EXPECT_EQ(PiLines().size(), 8U);

  Tick();  // root 3, the first white vertex
  EXPECT_EQ(PiLines().size(), 8U);
  EXPECT_EQ(States(), "BBGW");
  EXPECT_EQ(controls.verem.Lines(), Pile({"3"}));

  // The tree arc 3→4, the finish of 4, the finish of 3 and the ending tick.
  EXPECT_EQ(RunToEnd(), 4);
  EXPECT_EQ(PiLines(), Concat(PiHead("1,2,3,4,", "/,/,/,/,"),
                              {"/,1,/,/,", "/,1,/,/,", "/,1,/,/,",
                               "/,1,/,3,", "/,1,/,3,", "/,1,/,3,"}));
  // Discovery and finishing are counted separately, both from 1: vertex 1 is discovered first and
  // finished second.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1,2", "2,1", "3,4", "4,3"}));
  EXPECT_TRUE(D().empty());
}

TEST_F(Dfs, UndirectedEdgeIsATreeEdgeAndNeverABackEdge) {
  Build(true, 2, {{1, 2}});
  Start(kDfs);

  Tick();  // root 1
  EXPECT_EQ(States(), "GW");
  Tick();  // tree edge 1-2
  EXPECT_EQ(ArcLook(1, 2), "blue3");
  EXPECT_EQ(ArcLook(2, 1), "blue3");
  EXPECT_EQ(controls.verem.Lines(), Pile({"2", "1"}));
  Tick();  // 2→1 is the parent edge: skipped
  EXPECT_EQ(States(), "GG");
  EXPECT_EQ(ArcLook(2, 1), "blue3");
  Tick();
  EXPECT_EQ(States(), "GB");
  Tick();
  EXPECT_EQ(States(), "BB");
  EXPECT_FALSE(g.Finished);
  Tick();
  EXPECT_TRUE(g.Finished);

  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1,2", "2,1"}));
  EXPECT_EQ(ArcLook(1, 2), "blue3");
  // Four rows for the tree edge, the skipped parent edge and the two finishes: a skipped arc
  // writes its row too.
  EXPECT_EQ(PiLines(), Concat(PiHead("1,2,", "/,/,"), {"/,1,", "/,1,", "/,1,", "/,1,"}));
}

struct ArcKindCase {
  const char* name;
  test_support::Arcs arcs;
  std::vector<std::string> looks;  // of the arcs, in the order given
};

TEST_F(Dfs, DirectedArcsAreColouredByKind) {
  // In the second case the order of the arcs matters. 1→2 is followed first, so 3 is already
  // finished below 1 when 1→3 is examined. Taken the other way round, 1→3 would be a tree arc and
  // 2→3 a cross arc. In the third case 1, 2 and 3 become roots in turn, so both arcs lead into a
  // finished tree.
  const std::vector<ArcKindCase> cases = {
      {"cycle: back arc red", {{1, 2}, {2, 3}, {3, 1}}, {"blue3", "blue3", "red3"}},
      {"forward arc fuchsia", {{1, 2}, {2, 3}, {1, 3}}, {"blue3", "blue3", "fuchsia3"}},
      {"cross arcs green", {{2, 1}, {3, 1}}, {"green3", "green3"}},
  };
  for (const ArcKindCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(false, 3, c.arcs);
    Start(kDfs);
    RunToEnd();
    std::vector<std::string> looks;
    for (const auto& [u, v] : c.arcs) looks.push_back(ArcLook(u, v));
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(States(), "BBB");
  }
}

TEST_F(Dfs, UndirectedBackEdgeIsRedOnBothArcs) {
  Build(true, 3, {{1, 2}, {2, 3}, {3, 1}});
  Start(kDfs);
  RunToEnd();
  EXPECT_EQ(ArcLook(1, 2), "blue3");
  EXPECT_EQ(ArcLook(2, 3), "blue3");
  // 3→1 meets vertex 1 while it is still grey, and both directions turn red. When 1→3 is examined
  // later, 3 is already black, and it must not be recoloured as a forward arc.
  EXPECT_EQ(ArcLook(3, 1), "red3");
  EXPECT_EQ(ArcLook(1, 3), "red3");
}

// One tick per arc examined, vertex finished and root, plus the ending tick;
// every arc ends examined (width 3), every vertex black with discovery and
// finishing numbers 1..n, a tree parent discovered before and finished after
// its child, and the tree arcs blue.
TEST_F(Dfs, RunOnRandomGraphsKeepsTheNumberingInvariants) {
  for (bool undirected : {false, true}) {
    for (unsigned seed : {4U, 5U, 6U}) {
      SCOPED_TRACE(::testing::Message() << "undirected " << undirected << " seed " << seed);
      const int n = 13;
      BuildRandom(undirected, n, RandomArcs(n, seed, 7, false));
      Start(kDfs);
      const int ticks = RunToEnd();

      int arcs = 0;
      int roots = 0;
      std::vector<int> first;
      std::vector<int> second;
      for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
        EXPECT_EQ(v->Style, BlackStyle);
        first.push_back(v->FirstNumber);
        second.push_back(v->SecondNumber);
        // A vertex without a parent is the root of a tree.
        roots += v->Pi ? 0 : 1;
        if (v->Pi) {
          EXPECT_LT(v->Pi->FirstNumber, v->FirstNumber);
          EXPECT_GT(v->Pi->SecondNumber, v->SecondNumber);
          EXPECT_EQ(ArcLook(std::stoi(v->Pi->Label), std::stoi(v->Label)), "blue3");
        }
        for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
          ++arcs;
          // Parent edges that the search skips count as examined and are widened too.
          EXPECT_EQ(a->Width, 3);
        }
      }
      // An undirected edge counts as two arcs. For the single edge 1-2 that makes 2 arcs + 2
      // vertices + 1 root + 1 = 6 ticks, as in the test above.
      EXPECT_EQ(ticks, arcs + n + roots + 1);
      std::ranges::sort(first);
      std::ranges::sort(second);
      std::vector<int> oneToN(n);
      for (int k = 0; k < n; ++k) oneToN[static_cast<std::size_t>(k)] = k + 1;
      // Sorted, the numbers must be exactly 1 to n, which rules out gaps and repeats without
      // fixing which vertex got which.
      EXPECT_EQ(first, oneToN);
      EXPECT_EQ(second, oneToN);
    }
  }
}

}  // namespace
}  // namespace zendolo
