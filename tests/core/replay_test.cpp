/*
 * Replays a graph run that is paused after three steps and checks that it is shown from its start
 * up to the present step and then left as it was, even when the callback throws. SetUp makes the
 * steps and notes the length of d after each, which gives the tests their expected values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "export/replay.h"
#include "graph_run_fixture.h"

namespace zendolo {
namespace {

class Replay : public test_support::GraphRun {
 protected:
  void SetUp() override {
    Build(false, 4, {{1, 2}, {1, 3}, {3, 4}});
    g.SetStartVertex(V(1));
    g.SelectAlgorithm(kBfs);
    g.StartAlgorithm(true);
    rows.push_back(controls.d.Count());
    for (int k = 0; k < 3; ++k) {
      g.StepAlgorithm();
      rows.push_back(controls.d.Count());
    }
  }
  // rows[k] is the line count of d after k steps, with the start at index 0.
  std::vector<int> rows;
};

TEST_F(Replay, ShowsTheStartAndEveryStepInOrderAndEndsWhereTheRunWas) {
  const std::vector<std::string> d = controls.d.Lines();
  std::vector<int> shown;
  EXPECT_EQ(ReplayRun(g, [&](int32_t k, int32_t n) {
              EXPECT_EQ(n, 3);
              EXPECT_EQ(k, static_cast<int32_t>(shown.size()));
              shown.push_back(controls.d.Count());
            }),
            3);
  EXPECT_EQ(shown, rows);
  EXPECT_EQ(controls.d.Lines(), d);
  EXPECT_TRUE(g.Paused);
  EXPECT_FALSE(g.Finished);
}

TEST_F(Replay, AFailureOnTheWayStillLeavesTheRunWhereItWas) {
  const std::vector<std::string> d = controls.d.Lines();
  g.Paused = false;
  EXPECT_THROW(ReplayRun(g,
                         [](int32_t k, int32_t) {
                           // The second of four calls throws, while the run stands at an earlier
                           // step.
                           if (k == 1) throw std::runtime_error("full disk");
                         }),
               std::runtime_error);
  EXPECT_EQ(controls.d.Lines(), d);
  EXPECT_FALSE(g.Paused) << "a timed run stays timed";
  EXPECT_TRUE(g.CanStepBack());
}

TEST_F(Replay, ARunWithNothingToStepBackShowsOnlyWhatIsThere) {
  g.Reset();
  int calls = 0;
  // A single call with k = 0 and n = 0 adds exactly 1.
  EXPECT_EQ(ReplayRun(g, [&](int32_t k, int32_t n) { calls += 1 + k + n; }), 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zendolo
