/*
 * Runs Dijkstra, Prim, Bellman-Ford and Floyd tick by tick on small weighted graphs and compares
 * colours, arc styles, distances, parents and the text rows written to the two lists. A test
 * builds its graph, sets a start vertex where the algorithm needs one, starts, and then ticks to
 * the moment it wants to see. Hand-traced graphs pin down single steps and ties, while random
 * graphs are compared with a separate 64-bit computation. The end of a run is a tick of its own,
 * which is why tick counts are one higher than the number of working steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "graph/distance.h"
#include "graph/row_format.h"
#include "graph_run_fixture.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

using test_support::Concat;
using Lines = std::vector<std::string>;

/// Weighted arcs (from, to, weight) between labels.
using WeightedArcs = std::vector<std::tuple<int, int, int32_t>>;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
// Kept apart from the model's Infinity, which is a 32-bit value; RowText turns this one into the
// same "#" that the model's rows show.
constexpr int64_t kNoPath = std::numeric_limits<int64_t>::max();

/// All-pairs distances in 64 bits, free of the wrap-around of the model's sums;
/// kNoPath where no path exists. Only meaningful without negative cycles.
std::vector<std::vector<int64_t>> ReferenceDistances(int n, const WeightedArcs& arcs) {
  // Starts with no path anywhere; the diagonal is then set to 0, so a vertex reaches itself
  // without an arc.
  std::vector<std::vector<int64_t>> d(n, std::vector<int64_t>(n, kNoPath));
  for (int v = 0; v < n; ++v) d[v][v] = 0;
  // Labels count from 1 and indices from 0. Of several arcs between the same two vertices the
  // lightest is kept, and the template argument is needed because the weight is 32 bits wide and
  // the distance 64.
  for (const auto& [u, v, w] : arcs) d[u - 1][v - 1] = std::min<int64_t>(d[u - 1][v - 1], w);
  // The middle vertex must be the outermost loop: after round k, d[i][j] is the shortest path
  // whose inner vertices are among the first k + 1.
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // Both halves are tested first, because adding to kNoPath would overflow 64 bits.
        if (d[i][k] != kNoPath && d[k][j] != kNoPath) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
      }
    }
  }
  return d;
}

// Writes a row as the list boxes do, with a comma after the last value too: 0, no path and 4 give
// "0,#,4,".
std::string RowText(const std::vector<int64_t>& row) {
  std::string text;
  for (int64_t x : row) text += (x == kNoPath ? std::string("#") : std::to_string(x)) + ",";
  return text;
}

// Adds weights to the graph fixture, along with helpers that read the vertices back as text or
// numbers in the order of the vertex list.
class ShortestPaths : public test_support::GraphRun {
 protected:
  void BuildWeighted(bool undirected, int n, const WeightedArcs& arcs) {
    // Build comes first because V looks the labels up among the vertices it creates.
    Build(undirected, n);
    for (const auto& [u, v, w] : arcs) g.AddEdge(V(u), V(v), w);
  }

  /// Random directed arcs with weights in [low, high]; only from lower to
  /// higher labels when dagOnly.
  static WeightedArcs RandomWeighted(int n, unsigned seed, int32_t low, int32_t high, bool dagOnly) {
    // The arcs and the weights come from the same seed, so a seed names one whole graph. The
    // distribution's results may differ between standard libraries, so tests using this compare
    // with a computed result and not with fixed numbers.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> weight(low, high);
    WeightedArcs arcs;
    for (const auto& [u, v] : RandomArcs(n, seed, 3, dagOnly)) arcs.emplace_back(u, v, weight(random));
    return arcs;
  }

  /// The list box of a single-source run: heading, labels, the initial row, then one row per step.
  static Lines Table(std::string_view heading, const char* labels, const Lines& rows) {
    // Four lines stand before the rows, so a run with an initial row and three steps gives 4 + 1 +
    // 3 = 8 lines.
    return Concat({std::string(heading), "", labels, ""}, rows);
  }

  // Has the format of RowText, so the two strings can be compared directly.
  std::string Ds() const {
    std::string s;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) s += NumberText(v->D) + ",";
    return s;
  }
  std::vector<int32_t> FirstNumbers() const {
    std::vector<int32_t> numbers;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) numbers.push_back(v->FirstNumber);
    return numbers;
  }
  /// The last n lines of a list box: the latest Floyd table.
  static Lines LastRows(const Lines& lines, std::size_t n) {
    // The list must have at least n lines, or the start would lie before its first element.
    return Lines(lines.end() - static_cast<std::ptrdiff_t>(n), lines.end());
  }
};

// ---- Dijkstra ----

TEST_F(ShortestPaths, DijkstraTriangleTakesTheShortcutAndGreensOnlyImprovingArcs) {
  BuildWeighted(false, 3, {{1, 2, 5}, {1, 3, 1}, {3, 2, 1}});
  g.SetStartVertex(V(1));
  Start(kDijkstra);
  EXPECT_FALSE(g.TwoNumbers);
  EXPECT_TRUE(controls.treeButtonEnabled);
  EXPECT_EQ(States(), "WWW");
  // The number shown at a vertex is its distance, so it starts at 0 for the start vertex and
  // Infinity elsewhere, and must be 0, 2, 1 at the end.
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{0, Infinity, Infinity}));

  Tick();
  EXPECT_EQ(States(), "BWW");
  EXPECT_EQ(ArcLook(1, 2), "green4");
  EXPECT_EQ(ArcLook(1, 3), "green4");

  Tick();  // 3 (D 1) before 2 (D 5).
  EXPECT_EQ(States(), "BWB");
  EXPECT_EQ(ArcLook(3, 2), "green4");
  // Green marks the improvements of the latest tick alone; those of the tick before go back to
  // black.
  EXPECT_EQ(ArcLook(1, 2), "black2");
  EXPECT_EQ(ArcLook(1, 3), "black2");

  // Vertex 2 is taken last and improves nothing, yet its tick still writes a row, which repeats
  // the one before.
  Tick();
  EXPECT_EQ(States(), "BBB");
  EXPECT_EQ(ArcLook(3, 2), "black2");
  // Having all vertices black does not end the run; the next tick finds none left and ends it
  // without writing a row.
  EXPECT_FALSE(g.Finished);

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,2,3,", {"0,#,#,", "0,5,1,", "0,2,1,", "0,2,1,"}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,2,3,", {"/,/,/,", "/,1,1,", "/,3,1,", "/,3,1,"}));
  EXPECT_EQ(V(2)->Pi, V(3));
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{0, 2, 1}));
}

TEST_F(ShortestPaths, DijkstraBreaksEqualDistancesTowardsTheEarlierVertex) {
  // Vertex 1 lists the arc to 3 first, so only the vertex order can favour 2.
  BuildWeighted(false, 3, {{1, 3, 2}, {1, 2, 2}});
  g.SetStartVertex(V(1));
  Start(kDijkstra);
  Tick(2);
  // Both vertices have distance 2 here, and the second tick took the one that comes first in the
  // vertex list.
  EXPECT_EQ(States(), "BBW");
}

TEST_F(ShortestPaths, DijkstraChoosesAnUnreachableVertexLastAndThenEnds) {
  BuildWeighted(false, 3, {{1, 3, 4}});
  g.SetStartVertex(V(1));
  Start(kDijkstra);
  Tick(2);
  EXPECT_EQ(States(), "BWB");

  // Vertex 2 is still at Infinity and has no arcs, but it is chosen like any other once nothing
  // nearer is left.
  Tick();
  EXPECT_EQ(States(), "BBB");
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(D().back(), "0,#,4,");
  EXPECT_EQ(PiLines().back(), "/,/,1,");
  EXPECT_EQ(V(2)->FirstNumber, Infinity);

  Tick();
  EXPECT_TRUE(g.Finished);
  // Four heading lines and the initial row make five, and each of the three vertices adds one; the
  // ending tick adds none.
  EXPECT_EQ(D().size(), 5u + 3u);
}

TEST_F(ShortestPaths, DijkstraSkipsANegativeArcIntoABlackVertex) {
  BuildWeighted(false, 2, {{1, 2, 1}, {2, 1, -5}});
  g.SetStartVertex(V(1));
  Start(kDijkstra);
  // Vertex 2 is handled with distance 1, and its arc back would give 1 - 5 = -4, less than the 0
  // of vertex 1. That vertex is already black, so its distance and parent stay as they are.
  Tick(2);
  EXPECT_EQ(Ds(), "0,1,");
  EXPECT_EQ(V(1)->Pi, nullptr);
  EXPECT_EQ(ArcLook(2, 1), "black2");
}

TEST_F(ShortestPaths, DijkstraMatchesReferenceDistancesOnRandomGraphs) {
  constexpr int n = 8;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const WeightedArcs arcs = RandomWeighted(n, seed, 0, 9, false);
    BuildWeighted(false, n, arcs);
    g.SetStartVertex(V(1));
    Start(kDijkstra);
    // One tick for each vertex, reachable or not, and one to end.
    EXPECT_EQ(RunToEnd(), n + 1);
    EXPECT_EQ(States(), std::string(n, 'B'));
    for (const auto& [u, v, w] : arcs) {
      // Infinity plus a weight would overflow 32 bits, so arcs from unreached vertices are left
      // out. For the others, no arc may offer a shorter way than the distance found.
      if (V(u)->D != Infinity) {
        EXPECT_LE(V(v)->D, V(u)->D + w) << u << "->" << v;
      }
    }
    for (int v = 1; v <= n; ++v) {
      if (V(v)->Pi) {
        // The parent must explain the distance exactly, not just bound it.
        EXPECT_EQ(V(v)->D, V(v)->Pi->D + g.ArcWeight(V(v)->Pi, V(v)));
      }
    }
    // Row 0 of the reference holds the distances from vertex 1, the start.
    EXPECT_EQ(Ds(), RowText(ReferenceDistances(n, arcs)[0]));
  }
}

// ---- Prim ----

TEST_F(ShortestPaths, PrimTriangleGrowsTheLightestTree) {
  BuildWeighted(true, 3, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}});
  // Prim shows its key elsewhere and must leave this number alone; the 7 is a mark that has to
  // survive to the end of the run.
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) v->FirstNumber = 7;
  g.SetStartVertex(V(1));
  Start(kPrim);
  EXPECT_TRUE(g.TwoNumbers);
  // Unlike Dijkstra, Prim begins with the start vertex grey, and a vertex turns grey when the tree
  // first touches it.
  EXPECT_EQ(States(), "GWW");

  Tick();
  EXPECT_EQ(States(), "BGG");
  // An undirected edge is stored as two arcs, and both directions must get the same style.
  for (auto [u, v] : {std::pair{1, 2}, {2, 1}, {1, 3}, {3, 1}}) EXPECT_EQ(ArcLook(u, v), "green4");

  Tick();  // 3 (key 2) lowers the key of 2 from 4 to 1.
  EXPECT_EQ(States(), "BGB");
  EXPECT_EQ(ArcLook(3, 2), "green4");
  EXPECT_EQ(ArcLook(2, 3), "green4");
  EXPECT_EQ(ArcLook(1, 2), "black2");

  Tick();
  EXPECT_EQ(States(), "BBB");
  EXPECT_EQ(ArcLook(3, 2), "black2");

  Tick();
  EXPECT_TRUE(g.Finished);
  // D holds the weight of the one edge that joins a vertex to the tree, not a path length: vertex
  // 2 ends with 1, the weight of its edge to 3, where a distance would be 3.
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,2,3,", {"0,#,#,", "0,4,2,", "0,1,2,", "0,1,2,"}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,2,3,", {"/,/,/,", "/,1,1,", "/,3,1,", "/,3,1,"}));
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{7, 7, 7}));
}

// The edge from 3 offers vertex 2 the weight 3, which equals its key. Only a smaller weight
// replaces the parent, so 1 stays and the edge is not greened.
TEST_F(ShortestPaths, PrimKeepsTheEarlierArcWhenANewOneOnlyEqualsTheKey) {
  BuildWeighted(true, 3, {{1, 2, 3}, {1, 3, 1}, {3, 2, 3}});
  g.SetStartVertex(V(1));
  Start(kPrim);
  Tick(2);
  EXPECT_EQ(States(), "BGB");
  EXPECT_EQ(V(2)->Pi, V(1));
  EXPECT_EQ(Ds(), "0,3,1,");
  EXPECT_EQ(ArcLook(3, 2), "black2");
}

// Vertices the tree cannot touch stay white and are never taken, so the run ends on the second
// tick. Dijkstra in the same place would go on and blacken them.
TEST_F(ShortestPaths, PrimFromAVertexWithoutArcsBlackensOnlyIt) {
  BuildWeighted(true, 3, {{2, 3, 1}});
  g.SetStartVertex(V(1));
  Start(kPrim);
  Tick();
  EXPECT_EQ(States(), "BWW");
  EXPECT_FALSE(g.Finished);
  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(States(), "BWW");
  EXPECT_EQ(Ds(), "0,#,#,");
}

// ---- Bellman-Ford ----

TEST_F(ShortestPaths, BellmanFordOnASingleVertexEndsOnTheFirstTick) {
  Build(false, 1);
  g.SetStartVertex(V(1));
  Start(kBellmanFord);
  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,", {"0,"}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,", {"/,"}));
}

// A pass goes through the vertices in list order. Here the path runs against that order, from 3
// through 2 to 1, so each pass can carry the distance only one arc further.
TEST_F(ShortestPaths, BellmanFordPassUsesValuesInVertexOrderAndTheEndWhitensAll) {
  BuildWeighted(false, 3, {{3, 2, 1}, {2, 1, 1}});
  g.SetStartVertex(V(3));
  Start(kBellmanFord);
  EXPECT_FALSE(g.TwoNumbers);
  EXPECT_EQ(g.GetPass(), 1);

  Tick();  // 2→1 is examined while 2 is still at Infinity.
  EXPECT_EQ(States(), "WGW");
  EXPECT_EQ(ArcLook(3, 2), "green4");
  EXPECT_EQ(ArcLook(2, 1), "black2");

  // Now 2 has distance 1, so its arc lowers 1 to 2. Only vertices lowered in the current pass are
  // grey, so 2 is white again.
  Tick();
  EXPECT_EQ(States(), "GWW");
  EXPECT_EQ(ArcLook(2, 1), "green4");
  EXPECT_EQ(ArcLook(3, 2), "black2");

  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(States(), "WWW");
  EXPECT_EQ(ArcLook(2, 1), "green4");  // arcs keep the last pass's colours
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,2,3,", {"#,#,0,", "#,1,0,", "2,1,0,"}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,2,3,", {"/,/,/,", "/,3,/,", "2,3,/,"}));
  EXPECT_EQ(FirstNumbers(), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(ShortestPaths, BellmanFordPassThatLowersNothingStillWritesRowsAndLeavesAllWhite) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 1}});
  g.SetStartVertex(V(1));
  Start(kBellmanFord);
  Tick();
  // The path runs with the vertex order, so one pass lowers both vertices: 2 gets 1, and 3 then
  // uses that new value to get 2.
  EXPECT_EQ(States(), "WGG");
  // The second pass is made although the first found everything; there is no early end, and its
  // row repeats the one before.
  Tick();
  EXPECT_EQ(States(), "WWW");
  EXPECT_EQ(ArcLook(1, 2), "black2");
  EXPECT_EQ(ArcLook(2, 3), "black2");
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,2,3,", {"0,#,#,", "0,1,2,", "0,1,2,"}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,2,3,", {"/,/,/,", "/,1,2,", "/,1,2,"}));
  Tick();
  EXPECT_TRUE(g.Finished);
}

TEST_F(ShortestPaths, BellmanFordEndsAfterNMinusOnePassesAndNamesAReachableNegativeCycle) {
  BuildWeighted(false, 2, {{1, 2, 1}, {2, 1, -3}});
  g.SetStartVertex(V(1));
  Start(kBellmanFord);
  // The single pass gives 2 the distance 1 and then lowers 1 to 1 - 3 = -2. The ending tick sees
  // that -2 + 1 = -1 would lower 2 again, so it adds the message, to the distance list only.
  EXPECT_EQ(RunToEnd(), 2);
  EXPECT_EQ(D(), Table(msg::kDHeading, "1,2,", {"0,#,", "-2,1,", msg::kNegativeCycle.str()}));
  EXPECT_EQ(PiLines(), Table(msg::kPiHeading, "1,2,", {"/,/,", "2,1,"}));
  EXPECT_EQ(States(), "WW");
}

// The ending tick looks through the arcs in vertex order and turns the first one that would still
// lower a distance red; the rest keep the look of the last pass.
TEST_F(ShortestPaths, BellmanFordsCheckMarksTheFirstArcThatStillLowersADistance) {
  struct Case {
    const char* name;
    bool undirected;
    int n;
    WeightedArcs arcs;
    Lines lastRows;
    std::vector<std::string> looks;  ///< Of the arcs as listed, the reverse too when undirected.
  };
  const std::string cycle = msg::kNegativeCycle.str();
  // In the first case three passes give 0, -5, -2, 5. The arcs from 1 then lower nothing, but 2→3
  // offers -5 + 1 = -4 against -2 and turns red, while 3→2 keeps its green. In the third case the
  // cycle's vertices stay at Infinity, from which nothing is lowered, so there is no message.
  for (const Case& c : {
           Case{"past an arc that lowers nothing, inside the cycle", false, 4,
                {{1, 4, 5}, {1, 2, 1}, {2, 3, 1}, {3, 2, -3}}, {"0,-5,-2,5,", cycle},
                {"black2", "black2", "red4", "green4"}},
           Case{"a negative edge, red both ways", true, 2, {{1, 2, -1}}, {"-2,-1,", cycle}, {"red4", "red4"}},
           Case{"a negative cycle the start does not reach", false, 3, {{2, 3, -1}, {3, 2, -1}},
                {"0,#,#,", "0,#,#,"}, {"black2", "black2"}},
       }) {
    SCOPED_TRACE(c.name);
    BuildWeighted(c.undirected, c.n, c.arcs);
    g.SetStartVertex(V(1));
    Start(kBellmanFord);
    // n - 1 passes and the ending tick, with or without a cycle.
    EXPECT_EQ(RunToEnd(), c.n);
    const Lines d = D();
    // The last two lines are the final row and the message, or two equal rows when there is no
    // message.
    EXPECT_EQ(Lines(d.end() - 2, d.end()), c.lastRows);
    std::vector<std::string> looks;
    for (const auto& [u, v, w] : c.arcs) {
      looks.push_back(ArcLook(u, v));
      if (c.undirected) looks.push_back(ArcLook(v, u));
    }
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(States(), std::string(static_cast<std::size_t>(c.n), 'W'));
  }
}

TEST_F(ShortestPaths, BellmanFordNamesANegativeCycleExactlyWhenOneMorePassWouldChangeD) {
  constexpr int n = 7;
  int cycles = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Now and then a weight near the int32 edge, where sums wrap in the passes and the check alike.
    const int32_t big = seed % 4 == 0 ? (1 << 29) : 3;
    // The range is -3 to 9 for most seeds and -2^29 to 3 · 2^29 for every fourth. The upper end
    // still fits in 32 bits, but the sum of two such weights may not.
    const WeightedArcs arcs = RandomWeighted(n, seed, -big, 3 * big, false);
    BuildWeighted(false, n, arcs);
    g.SetStartVertex(V(1));
    Start(kBellmanFord);
    RunToEnd();
    const bool named = D().back() == msg::kNegativeCycle.str();
    cycles += named ? 1 : 0;
    const std::string before = Ds();
    // Runs a pass straight on the finished graph, whose distances are still in place. If it
    // changes any of them, the run must have written the message, and otherwise not.
    bellman_ford::Pass(g);
    EXPECT_EQ(named, Ds() != before);
  }
  // Both outcomes have to occur among the 40 graphs, or the comparison above would have tested one
  // side only.
  EXPECT_GT(cycles, 0);
  EXPECT_LT(cycles, 40);
}

TEST_F(ShortestPaths, BellmanFordMatchesReferenceDistancesWithNegativeWeights) {
  constexpr int n = 8;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // Arcs from lower to higher labels form no cycle, so negative weights are allowed here and the
    // reference is meaningful.
    const WeightedArcs arcs = RandomWeighted(n, seed, -9, 9, true);
    BuildWeighted(false, n, arcs);
    g.SetStartVertex(V(1));
    Start(kBellmanFord);
    EXPECT_EQ(RunToEnd(), n);
    EXPECT_EQ(Ds(), RowText(ReferenceDistances(n, arcs)[0]));
  }
}

// ---- Floyd ----

TEST_F(ShortestPaths, FloydOnOneVertexTakesFourStepsAndOnlyTheFirstWrites) {
  Build(false, 1);
  Start(kFloyd);
  EXPECT_FALSE(controls.treeButtonEnabled);
  EXPECT_TRUE(g.TwoNumbers);
  const Lines dHead{std::string(msg::kDMatrixHeading), "1,", ""};
  const Lines piHead{std::string(msg::kPiMatrixHeading), "1,", ""};
  EXPECT_EQ(D(), dHead);

  Tick();
  // A cell writes an empty line and then the whole matrix, here two lines after three of heading;
  // the later ticks add nothing.
  EXPECT_EQ(D(), Concat(dHead, {"", "0,"}));
  EXPECT_EQ(PiLines(), Concat(piHead, {"", "/,"}));
  Tick(2);
  EXPECT_FALSE(g.Finished);
  EXPECT_EQ(D().size(), 5u);
  Tick();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(PiLines().size(), 5u);
  // The matrix rows live on the vertices during the run and are emptied by the ending tick.
  EXPECT_TRUE(V(1)->Row.IsEmpty());
}

TEST_F(ShortestPaths, FloydImprovesThroughTheMiddleVertexAndMarksTheTriple) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
  Start(kFloyd);
  // A direct arc is recorded with its own end vertex as the via vertex, so the row shows 2 and 3;
  // "/" marks a cell without one.
  EXPECT_EQ(floyd::PiMatrixRow(g, 1), "/,2,3,");
  EXPECT_EQ(floyd::DMatrixRow(g, 1), "0,1,5,");
  EXPECT_EQ(floyd::DMatrixRow(g, 2), "#,0,1,");
  EXPECT_EQ(floyd::PiMatrixRow(g, 2), "/,/,3,");
  EXPECT_EQ(floyd::PiMatrixRow(g, 3), "/,/,/,");

  // k = 1 takes 3 · (3 + 1) + 1 ticks; (2, 1, 2) and (2, 1, 3) follow (2, 1, 1).
  Tick(15);
  EXPECT_EQ(States(), "WWW");
  // The cell (2, 1, 3), in the order k, i, j, finds 1 + 1 = 2 below 5. The middle vertex k turns
  // grey, i and j black, and 2 becomes the via vertex of the pair 1, 3.
  Tick();
  EXPECT_EQ(States(), "BGB");
  EXPECT_EQ(floyd::Cell(g, 1, 3)->Value, 2);
  EXPECT_EQ(floyd::Cell(g, 1, 3)->B, V(2));
  EXPECT_EQ(LastRows(D(), 4), (Lines{"", "0,1,2,", "#,0,1,", "#,#,0,"}));
  EXPECT_EQ(LastRows(PiLines(), 4), (Lines{"", "/,2,2,", "/,/,3,", "/,/,/,"}));

  Tick();  // a counter move writes and restyles nothing
  EXPECT_EQ(States(), "BGB");
  // Nine cells for k = 1 and three for k = 2, each an empty line and three rows, after three
  // heading lines.
  EXPECT_EQ(D().size(), 3u + 12u * 4u);  // twelve cells so far

  Tick();  // (2, 2, 1) improves nothing
  EXPECT_EQ(States(), "WWW");
  for (auto [u, v] : {std::pair{1, 2}, {2, 3}, {1, 3}}) EXPECT_EQ(ArcLook(u, v), "black2");
}

// On a negative cycle the way from a vertex back to itself gets shorter than 0. The last cell of
// the first five ticks gives (2, 2) the value -3 + 1 = -2.
TEST_F(ShortestPaths, FloydLetsTheDiagonalTurnNegative) {
  BuildWeighted(false, 2, {{1, 2, 1}, {2, 1, -3}});
  Start(kFloyd);
  Tick(5);  // (1,1,1), (1,1,2), a counter move, (1,2,1), (1,2,2)
  EXPECT_EQ(States(), "GB");
  EXPECT_EQ(LastRows(D(), 2), (Lines{"0,1,", "-3,-2,"}));
  EXPECT_EQ(LastRows(PiLines(), 2), (Lines{"/,2,", "1,1,"}));

  Tick(4);  // two counter moves, (2,1,1), then (2,1,2) where j is k: k still ends grey
  // With k = 2, (1, 1) becomes 1 - 3 = -2, and (1, 2) then uses the diagonal: 1 - 2 = -1. As j and
  // k are the same vertex, black for j must be set before grey for k.
  EXPECT_EQ(States(), "BG");
  EXPECT_EQ(LastRows(D(), 2), (Lines{"-2,-1,", "-3,-2,"}));
  EXPECT_EQ(LastRows(PiLines(), 2), (Lines{"2,2,", "1,1,"}));
}

TEST_F(ShortestPaths, FloydTakesNCubedCellsPlusCounterMovesPlusTheEnd) {
  for (int n : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(n);
    Build(false, n);
    Start(kFloyd);
    const std::size_t headingLines = D().size();
    // n³ cells, n² + n counter moves and the end: 15 ticks for n = 2, and a single one for the
    // empty graph.
    EXPECT_EQ(RunToEnd(), n * n * n + n * n + n + 1);
    // Each cell writes n + 1 lines whether or not it improves anything, so n = 3 adds 27 · 4 =
    // 108.
    EXPECT_EQ(D().size(), headingLines + static_cast<std::size_t>(n * n * n * (n + 1)));
    EXPECT_EQ(PiLines().size(), D().size());
    EXPECT_EQ(States(), std::string(n, 'W'));
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) EXPECT_TRUE(v->Row.IsEmpty());
  }
}

TEST_F(ShortestPaths, FloydMatchesReferenceDistancesAndItsViaVerticesSplitEachPath) {
  constexpr int n = 6;
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    const WeightedArcs arcs = RandomWeighted(n, seed, 0, 9, false);
    BuildWeighted(false, n, arcs);
    Start(kFloyd);
    Tick(n * n * n + n * n + n);  // every step but the ending one, which empties the rows
    // An ASSERT, because the cells read below are gone once the run has finished, and going on
    // would dereference them.
    ASSERT_FALSE(g.Finished);
    const auto reference = ReferenceDistances(n, arcs);
    Lines expected;
    for (const auto& row : reference) expected.push_back(RowText(row));
    EXPECT_EQ(LastRows(D(), n), expected);

    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        // A cell keeps the vertex of its column in A and the via vertex in B. Without B there is
        // no path or the cell is on the diagonal; B equal to the column means a direct arc; any
        // other B splits the path into two cells whose values add up to this one.
        const TPar& cell = *floyd::Cell(g, i, j);
        EXPECT_EQ(cell.A, V(j));
        if (!cell.B) {
          EXPECT_TRUE(i == j || cell.Value == Infinity) << i << "," << j;
        } else if (cell.B == V(j)) {
          EXPECT_EQ(cell.Value, g.ArcWeight(V(i), V(j))) << i << "," << j;
        } else {
          const int k = std::stoi(cell.B->Label);
          EXPECT_EQ(cell.Value, AddDist(floyd::Cell(g, i, k)->Value, floyd::Cell(g, k, j)->Value));
        }
      }
    }
    // The ending step is made only now, after the last cell has been read.
    Tick();
    EXPECT_TRUE(g.Finished);
  }
}

// ---- Shared ----

TEST_F(ShortestPaths, MissingStartVertexFailsBeforeAnyVertexChanges) {
  struct Case {
    GraphAlgorithmCode code;
    bool twoNumbers;
  };
  for (const Case c : {Case{kDijkstra, false}, Case{kBellmanFord, false}, Case{kPrim, true}}) {
    SCOPED_TRACE(static_cast<int>(c.code));
    BuildWeighted(false, 2, {{1, 2, 3}});
    V(1)->D = 4;
    V(1)->Pi = V(2);
    V(1)->FirstNumber = 9;
    g.SetVertexStyle(V(2), GreyStyle);
    g.SetArcStyle(V(1), V(2), RedArcStyle, 3);
    // Set to the wrong value on purpose: the start picks the number display before it looks for
    // the start vertex, so this one field does change.
    g.TwoNumbers = !c.twoNumbers;
    g.AlgorithmCode = c.code;
    // Written out instead of EXPECT_THROW so that the message can be compared as well.
    try {
      g.StartAlgorithm(false);
      ADD_FAILURE() << "no error";
    } catch (const HIBA& e) {
      EXPECT_EQ(std::string_view(e.what()), msg::kNoStartVertex.view());
    }
    EXPECT_EQ(g.TwoNumbers, c.twoNumbers);
    EXPECT_EQ(V(1)->D, 4);
    EXPECT_EQ(V(1)->Pi, V(2));
    EXPECT_EQ(V(1)->FirstNumber, 9);
    EXPECT_EQ(States(), "WG");
    EXPECT_EQ(ArcLook(1, 2), "red3");
    EXPECT_TRUE(g.Finished);
    // Not even the headings are written, since the error comes before them.
    EXPECT_TRUE(D().empty());
    EXPECT_TRUE(PiLines().empty());
  }
}

TEST_F(ShortestPaths, ExtremeWeightsWrapOrStayInfiniteAsDefined) {
  // 1→2 has the weight Infinity; 1→3→4 sums past the top of int32 and wraps.
  const WeightedArcs arcs{{1, 2, Infinity}, {1, 3, Infinity - 1}, {3, 4, 5}, {4, 1, kMin}, {2, 4, kMin}};
  for (GraphAlgorithmCode code : {kDijkstra, kBellmanFord, kPrim, kFloyd}) {
    SCOPED_TRACE(static_cast<int>(code));
    BuildWeighted(false, 4, arcs);
    g.SetStartVertex(V(1));
    Start(code);
    // Floyd has the longest run, 64 + 16 + 4 + 1 = 85 ticks for four vertices, so the bound leaves
    // ample room.
    EXPECT_LT(RunToEnd(), 1000);
    if (code == kDijkstra || code == kBellmanFord) {
      // An arc of weight Infinity offers 0 + Infinity, which is not less than Infinity, so vertex
      // 2 counts as unreached and gets no parent.
      EXPECT_EQ(V(2)->D, Infinity);
      EXPECT_EQ(V(2)->Pi, nullptr);
      // The expected sum is formed in unsigned arithmetic, where wrapping is defined; the same
      // addition in int32_t would be undefined behaviour.
      EXPECT_EQ(V(4)->D, static_cast<int32_t>(static_cast<uint32_t>(Infinity - 1) + 5u));
    }
  }
  Build(false, 2);
  g.AddEdge(V(1), V(2), kMin);
  g.AddEdge(V(2), V(1), kMin);
  Start(kFloyd);
  Tick(5);  // (1,2,2): -2^31 + -2^31 wraps to 0, which does not improve 0
  EXPECT_EQ(LastRows(D(), 2), (Lines{"0,-2147483648,", "-2147483648,0,"}));
}

}  // namespace
}  // namespace zendolo
