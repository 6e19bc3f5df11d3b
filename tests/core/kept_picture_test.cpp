/*
 * Checks how much of the picture is painted again after a change, by counting the drawing calls
 * that a fake canvas records. The tests empty the record just before the action they measure. A
 * kept picture leads to a clipped, partial drawing or to none, a lost or unkept one to a full
 * drawing of all sixty vertices.
 */
#include <gtest/gtest.h>

#include <string>

#include "graph_run_fixture.h"

namespace zendolo::test_support {
namespace {

/// A run on a canvas that keeps its picture, so each drawing paints only what
/// changed; the recorded calls show how much that is.
class KeptPictureCalls : public GraphRun {
 protected:
  void SetUp() override {
    controls.image.keepsPicture = true;
    // Sixty vertices on a grid, each joined to its right and lower neighbours.
    Arcs arcs;
    for (int k = 1; k <= 60; ++k) {
      // Rows break after 11, 23, 35, 47 and 59: 11 gets no arc to 12, while 12 gets one to 13.
      if (k % 12 != 11 && k + 1 <= 60) arcs.emplace_back(k, k + 1);
      if (k + 12 <= 60) arcs.emplace_back(k, k + 12);
    }
    Build(false, 60, arcs);
    g.SetStartVertex(V(1));
  }

  std::size_t Count(const std::string& op) const { return controls.image.Of(op).size(); }

  void Redraw() {
    controls.image.calls.clear();
    g.Redraw();
  }
};

TEST_F(KeptPictureCalls, AStepPaintsOnlyTheCellsItChangedAndAnUnchangedPictureNothing) {
  g.AlgorithmCode = kBfs;
  g.StartAlgorithm(true);
  controls.image.calls.clear();
  g.StepAlgorithm();
  const auto& calls = controls.image.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, "ClipTo");
  EXPECT_EQ(calls.back().op, "Unclip");
  EXPECT_EQ(calls[1].op, "Rectangle") << "the background first, clipped";
  EXPECT_GT(Count("Ellipse"), 0u);
  EXPECT_LT(Count("Ellipse"), 20u);
  EXPECT_LT(Count("LineTo"), 40u);

  Redraw();
  EXPECT_TRUE(controls.image.calls.empty());
}

TEST_F(KeptPictureCalls, ALostPictureOrACanvasThatKeepsNothingIsDrawnWhole) {
  // This drawing leaves a picture behind, so that Lose has something to drop.
  g.Redraw();
  controls.image.Lose();
  Redraw();
  EXPECT_EQ(Count("ClipTo"), 0u);
  EXPECT_EQ(Count("Ellipse"), 60u);
  EXPECT_EQ(controls.image.calls.front().args, (std::vector<int32_t>{0, 0, 700, 350}));

  controls.image.keepsPicture = false;
  Redraw();
  EXPECT_EQ(Count("Ellipse"), 60u);
  // Keeping is on again, but the drawing before this one was not kept, so this one must still be
  // whole.
  controls.image.keepsPicture = true;
  Redraw();
  EXPECT_EQ(Count("Ellipse"), 60u) << "a canvas that kept nothing has no picture to draw over";
}

TEST_F(KeptPictureCalls, MovingAVertexRedrawsItsNeighbourhood) {
  g.Redraw();
  g.EditModeChanged(static_cast<int>(SheetMode::kVertexEditing));
  // The press lands on the centre of vertex 30, and its calls are cleared so that just the move is
  // measured.
  g.MouseDown(MouseButton::Left, V(30)->Circle.X, V(30)->Circle.Y);
  controls.image.calls.clear();
  g.MouseMove(V(30)->Circle.X + 2, V(30)->Circle.Y + 3);
  EXPECT_EQ(Count("ClipTo"), 1u);
  EXPECT_GT(Count("Ellipse"), 1u);
  // Vertex 30 is joined to 18, 29, 31 and 42, so more than its own circle is painted, yet far
  // fewer than sixty.
  EXPECT_LT(Count("Ellipse"), 15u);
}

}  // namespace
}  // namespace zendolo::test_support
