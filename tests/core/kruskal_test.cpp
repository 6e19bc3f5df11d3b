/*
 * Checks Kruskal's algorithm step by step: the choice of the lightest undecided arc, its colouring
 * blue when it joins two components and red when it closes a circle, and the merging of colours
 * and numbers. Small graphs pin down exact states after Start and after each step; random graphs
 * are compared with a separate sorting and union-find solution. Start must come after the graph is
 * built, and a run needs one more step after the last arc is decided before it is finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "algorithms/graf.h"
#include "graph_run_fixture.h"
#include "graph/distance.h"
#include "graph/styles.h"
#include "text/errors.h"

namespace zendolo {
namespace {

// The colour of vertex 1's component. The palette's index is not the vertex number: vertex 1 has
// entry 7 and vertex 15 has entry 5.
constexpr TCsucsStilus kLime = ComponentPalette[7];

using Edge = test_support::WeightedArc;

/// A Kruskal run on a graph of vertices labelled "1" to "n".
class KruskalTest : public test_support::GraphRun {
 protected:
  // Hides the fixture's own Start, so a test here cannot begin another algorithm by mistake.
  void Start() { GraphRun::Start(kKruskal); }
  /// The components' numbers in list order.
  std::vector<int32_t> FirstNumbers() const {
    std::vector<int32_t> numbers;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) numbers.push_back(v->FirstNumber);
    return numbers;
  }
  // Needs at least one row in the pi list, so it is called after Start.
  std::string LastPiRow() const { return controls.pi.Lines().back(); }
};

// The weights give the order 2-3 (1), 1-3 (2), 1-2 (3). The first two join components, and the
// component at the target's end takes the source's number and colour. The pi of 3 goes from 2 to
// 1, as a later joining arc overwrites it, while 2 keeps "/". The third edge finds both ends
// numbered 1 and turns red.
TEST_F(KruskalTest, TriangleGrowsTheLightestForestAndRejectsTheClosingEdge) {
  BuildWeighted(true, 3, {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}});
  Start();
  EXPECT_EQ(V(1)->Style, kLime);
  EXPECT_EQ(V(2)->Style, GreyStyle);
  EXPECT_EQ(V(3)->Style, BlackStyle);
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(g.TwoNumbers);
  EXPECT_EQ(V(2)->D, Infinity);
  EXPECT_EQ(LastPiRow(), "/,/,/,");

  g.StepAlgorithm();
  // An undirected edge is held as two arcs, and one step must decide both.
  EXPECT_EQ(ArcLook(2, 3), "blue4");
  EXPECT_EQ(ArcLook(3, 2), "blue4");
  EXPECT_EQ(V(3)->Style, GreyStyle);
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(LastPiRow(), "/,/,2,");

  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(1, 3), "blue4");
  EXPECT_EQ(V(2)->Style, kLime);
  EXPECT_EQ(V(3)->Style, kLime);
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(LastPiRow(), "/,/,1,");

  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(1, 2), "red6");
  EXPECT_EQ(ArcLook(2, 1), "red6");
  EXPECT_EQ(V(1)->Style, kLime);
  EXPECT_FALSE(g.Finished);

  // The step that finds no undecided arc ends the run and writes no further pi row.
  const int rows = controls.pi.Count();
  g.StepAlgorithm();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(controls.pi.Count(), rows);
  EXPECT_EQ(LastPiRow(), "/,/,1,");
  EXPECT_EQ(controls.d.Count(), 0);
}

// All weights are 5, so order alone decides. Vertex 1 comes before 2 in the vertex list, and its
// arc to 3 was added before its arc to 2; the arc 2 to 3, though built first, comes last and
// closes a circle.
TEST_F(KruskalTest, CheapestArcTiesGoToTheEarlierSourceThenTheEarlierArc) {
  BuildWeighted(false, 3, {{2, 3, 5}, {1, 3, 5}, {1, 2, 5}});
  Start();
  TCsucs* source = nullptr;
  const TEl* arc = kruskal::CheapestArc(g, &source);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(source, V(1));
  EXPECT_EQ(arc->Target, V(3));
  EXPECT_EQ(arc->Weight, 5);

  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(1, 3), "blue4");
  EXPECT_EQ(ArcLook(1, 2), "black2");
  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(1, 2), "blue4");
  EXPECT_EQ(ArcLook(2, 3), "black2");
  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(2, 3), "red6");
}

TEST_F(KruskalTest, CheapestArcSkipsDecidedArcsButIgnoresWidth) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 7}, {1, 3, 4}});
  Start();
  // The lightest arc is made green and so no longer counts; 1 to 3 has an odd width but the
  // default style, so its 4 beats the 7 of 2 to 3.
  g.SetArcStyle(V(1), V(2), GreenArcStyle, 2);
  g.SetArcStyle(V(1), V(3), DefaultArcStyle, 9);
  TCsucs* source = nullptr;
  const TEl* arc = kruskal::CheapestArc(g, &source);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(source, V(1));
  EXPECT_EQ(arc->Target, V(3));

  g.SetAllArcStyles(RedArcStyle, 6);
  EXPECT_EQ(kruskal::CheapestArc(g, &source), nullptr);
}

// The arc 2 to 1 weighs 3 and goes first, so 1 takes the grey of 2. The opposite arc is a separate
// one here: it stays black until its own step, which rejects it.
TEST_F(KruskalTest, OppositeArcsOfADirectedGraphAreDecidedOneByOne) {
  BuildWeighted(false, 2, {{1, 2, 4}, {2, 1, 3}});
  Start();
  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(2, 1), "blue4");
  EXPECT_EQ(ArcLook(1, 2), "black2");
  EXPECT_EQ(V(1)->Pi, V(2));
  EXPECT_EQ(V(1)->Style, GreyStyle);
  g.StepAlgorithm();
  EXPECT_EQ(ArcLook(1, 2), "red6");
  EXPECT_EQ(RunToEnd(), 1);
}

TEST_F(KruskalTest, GraphWithoutArcsEndsAtTheFirstTick) {
  Build(true, 3);
  Start();
  const std::vector<std::string> lines = controls.pi.Lines();
  g.StepAlgorithm();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(controls.pi.Lines(), lines);
  EXPECT_EQ(V(1)->Style, kLime);
  EXPECT_EQ(V(2)->Style, GreyStyle);
  EXPECT_EQ(V(3)->Style, BlackStyle);
}

// The palette covers fifteen vertices. The sixteenth starts over with lime, and adding 12 to its
// first two colours keeps it distinct from the fifteen before it.
TEST_F(KruskalTest, VerticesPastTheTableGetItsColoursShiftedByTwelve) {
  Build(true, 16);
  Start();
  EXPECT_EQ(V(15)->Style, ComponentPalette[5]);  // navy, the last entry
  const TCsucsStilus sixteenth = V(16)->Style;
  EXPECT_EQ(sixteenth, (TCsucsStilus{0x00FF00 + 12, 0x00FF00 + 12, 0x000000}));
  for (int k = 1; k <= 15; ++k) EXPECT_NE(V(k)->Style, sixteenth) << k;
}

TEST_F(KruskalTest, NonNumericLabelStopsTheInitialisationAtThatVertex) {
  Build(false, 1);
  g.AddVertex("x", 200, 200);
  g.AddVertex("3", 300, 300);
  g.AddEdge(V(1), g.FindVertex("x"), 2);
  g.SetArcStyle(V(1), g.FindVertex("x"), RedArcStyle, 6);
  // The odd numbers 77 and 55 are markers: if they survive, the initialisation did not write
  // there.
  V(3)->FirstNumber = 77;
  V(3)->Style = BlackStyle;
  TCsucs* const x = g.FindVertex("x");
  x->FirstNumber = 55;

  // The inner catch checks the message and throws again, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          kruskal::Init(g);
        } catch (const EConvertError& e) {
          EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
          throw;
        }
      },
      EConvertError);
  EXPECT_FALSE(g.TwoNumbers);
  EXPECT_EQ(V(1)->Style, kLime);
  EXPECT_EQ(V(1)->FirstNumber, 1);
  EXPECT_EQ(V(1)->D, Infinity);
  // The failing vertex has had its colour, not yet its number.
  EXPECT_EQ(x->Style, GreyStyle);
  EXPECT_EQ(x->FirstNumber, 55);
  EXPECT_EQ(V(3)->Style, BlackStyle);
  EXPECT_EQ(V(3)->FirstNumber, 77);
  // The arc is still red and 6 wide, so the failed initialisation left the arcs alone.
  EXPECT_EQ(V(1)->FirstArc->Style, RedArcStyle);
  EXPECT_EQ(V(1)->FirstArc->Width, 6);
}

struct Forest {
  int64_t weight = 0;
  int components = 0;
};

/// A minimum spanning forest by sorting and union-find.
Forest MinimumForest(int n, std::vector<Edge> edges) {
  std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.weight < b.weight; });
  // One extra place, since vertices are numbered from 1.
  std::vector<int> parent(static_cast<std::size_t>(n) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  const auto find = [&](int x) {
    while (parent[static_cast<std::size_t>(x)] != x) x = parent[static_cast<std::size_t>(x)];
    return x;
  };
  // Starts with every vertex as its own component; each joining edge takes one away. An edge whose
  // ends share a root is skipped. Direction plays no part.
  Forest forest{0, n};
  for (const Edge& e : edges) {
    const int a = find(e.u);
    const int b = find(e.v);
    if (a == b) continue;
    parent[static_cast<std::size_t>(a)] = b;
    forest.weight += e.weight;
    --forest.components;
  }
  return forest;
}

class KruskalRandomTest : public KruskalTest, public ::testing::WithParamInterface<std::tuple<bool, unsigned>> {};

TEST_P(KruskalRandomTest, BlueArcsWeighAsMuchAsAMinimumSpanningForest) {
  const auto [undirected, seed] = GetParam();
  std::mt19937 random(seed);
  const int n = 9;
  std::vector<Edge> edges;
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      // An undirected pair is offered once, as u < v; a directed graph may get both directions.
      const bool once = !undirected || u < v;
      // About a quarter of the pairs get an arc, with weights from -4 to 8, so negative and equal
      // weights are covered.
      if (u != v && once && random() % 4 == 0) edges.push_back({u, v, static_cast<int32_t>(random() % 13) - 4});
    }
  }
  std::shuffle(edges.begin(), edges.end(), random);
  BuildWeighted(undirected, n, edges);
  Start();
  RunToEnd();

  int64_t blue = 0;
  for (const TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      ASSERT_TRUE(a->Style == BlueArcStyle || a->Style == RedArcStyle);
      if (a->Style == BlueArcStyle) blue += a->Weight;
    }
  }
  // Both arcs of an undirected edge are blue and carry its weight, so the sum counts it twice.
  if (undirected) blue /= 2;
  const Forest forest = MinimumForest(n, edges);
  EXPECT_EQ(blue, forest.weight);
  // Even a rejected edge must have both ends in one component, otherwise it should have joined
  // them.
  for (const Edge& e : edges) {
    EXPECT_EQ(V(e.u)->Style, V(e.v)->Style) << e.u << "-" << e.v;
    EXPECT_EQ(V(e.u)->FirstNumber, V(e.v)->FirstNumber) << e.u << "-" << e.v;
  }
  std::vector<int32_t> numbers = FirstNumbers();
  std::sort(numbers.begin(), numbers.end());
  // unique drops neighbouring equals, hence the sort; what remains is one number for each
  // component.
  EXPECT_EQ(std::unique(numbers.begin(), numbers.end()) - numbers.begin(), forest.components);
}

// Five seeds, each directed and undirected, make ten runs.
INSTANTIATE_TEST_SUITE_P(Seeds, KruskalRandomTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1u, 2u, 3u, 4u, 5u)));

}  // namespace
}  // namespace zendolo
