/*
 * Checks two rules on three-vertex graphs: selecting the algorithm that has just run keeps its
 * step history and lines while selecting another clears both, and IsForecastArc compares an arc's
 * ends with a forecast, in either order when the graph is undirected.
 */
#include <gtest/gtest.h>

#include "algorithms/graf.h"
#include "graph_run_fixture.h"

namespace zendolo::test_support {
namespace {

class GraphGuess : public GraphRun {};

TEST_F(GraphGuess, ChoosingAnotherAlgorithmForgetsTheRunsStepsAndLinesTheSameKeepsThem) {
  Build(false, 3, {{1, 2}, {1, 3}});
  g.SetStartVertex(V(1));
  Start(kBfs);
  RunToEnd();
  const std::vector<int32_t> ending = g.LastLines();
  ASSERT_TRUE(g.CanStepBack());
  g.SelectAlgorithm(kBfs);
  EXPECT_TRUE(g.CanStepBack());
  EXPECT_EQ(g.LastLines(), ending);
  g.SelectAlgorithm(kDfs);
  EXPECT_EQ(g.AlgorithmCode, kDfs);
  EXPECT_FALSE(g.CanStepBack());
  EXPECT_TRUE(g.LastLines().empty());
}

TEST_F(GraphGuess, AnEdgeNamedFromEitherEndIsTheForecastArcOnlyInAnUndirectedGraph) {
  Build(false, 3);
  // The null vertex makes this an arc pick from 1 to 2. Hence (2, 1) matches only as undirected,
  // and (3, 2) fails although it shares vertex 2.
  const GraphForecast pick{nullptr, V(1), V(2), true};
  const struct {
    int from, to;
    bool undirected, matches;
  } cases[] = {
      {1, 2, false, true}, {2, 1, false, false}, {1, 2, true, true},
      {2, 1, true, true},  {1, 3, true, false},  {3, 2, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsForecastArc(pick, V(c.from), V(c.to), c.undirected), c.matches)
        << c.from << "-" << c.to << (c.undirected ? " undirected" : " directed");
  }
  EXPECT_FALSE(IsForecastArc(GraphForecast{V(1)}, V(1), V(2), true)) << "a vertex pick is no arc";
  EXPECT_FALSE(IsForecastArc(pick, nullptr, V(2), true));
}

}  // namespace
}  // namespace zendolo::test_support
