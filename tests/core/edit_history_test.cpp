/*
 * Edits a graph through mouse calls and file commands and checks that undo and redo give back its
 * exact bytes and next label. The fixture turns clicks and drags into presses, moves and releases.
 * The seeded test keeps a list of distinct states and walks it back and forth, while the others
 * settle one rule each, such as what counts as an edit or how a run stands towards undo. The last
 * two tests feed the history hand-made states to check how it bounds its memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "algorithms/graf.h"
#include "graph/edit_history.h"
#include "graph_run_fixture.h"
#include "temp_folder.h"
#include "text/errors.h"

namespace zendolo {
namespace {

constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;

/// The window's graph edited with the mouse and its commands, undone and redone.
class EditUndo : public test_support::GraphRun {
 protected:
  void Click(MouseButton button, TPoint at) {
    g.MouseDown(button, at.x, at.y);
    g.MouseUp(button, at.x, at.y);
  }
  void Stroke(MouseButton button, TPoint from, TPoint to) {
    g.MouseDown(button, from.x, from.y);
    g.MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    g.MouseMove(to.x, to.y);
    g.MouseUp(button, to.x, to.y);
  }
  void Mode(int mode) { g.EditModeChanged(mode); }
  TPoint At(int label) const { return {V(label)->Circle.X, V(label)->Circle.Y}; }
  std::string Bytes() const { return g.GrfBytes(); }

  /// One random edit of the kinds a user makes; those the graph refuses raise HIBA.
  void RandomEdit(std::mt19937& random) {
    // n must be above 0, as it is the divisor; a graph without vertices is therefore sent to case
    // 0, which picks no vertex.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int count = g.VertexCount();
    const auto anyVertex = [&] { return At(std::stoi(g.VertexByIndex(pick(count) + 1)->Label)); };
    const TPoint somewhere{pick(760) - 30, pick(410) - 30};
    switch (count == 0 ? 0 : pick(20)) {
      case 0: case 1: case 2: case 3: case 4: case 5: Mode(1); Click(kRight, somewhere); break;
      case 6: case 7: Mode(1); Click(kRight, anyVertex()); break;
      case 8: case 9: case 10: Mode(1); Stroke(kLeft, anyVertex(), somewhere); break;
      case 11: case 12: case 13: case 14: Mode(2); Stroke(kLeft, anyVertex(), anyVertex()); break;
      case 15: case 16: Mode(2); Stroke(kRight, anyVertex(), anyVertex()); break;
      case 17: g.NewEmptyGraph(pick(2) == 1); break;
      case 18: g.SaveToFile(folder / "saved.grf"); g.OpenGraph(folder / "saved.grf", false); break;
      default: g.OpenGraph(folder / "other.grf", false); break;
    }
  }

  test_support::TempFolder folder;
};

class RandomEdits : public EditUndo, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomEdits, UndoneToTheStartAndRedoneToTheEndGiveBackEveryGraph) {
  std::mt19937 random(GetParam());
  Build(true, 4, {{1, 2}, {2, 3}});
  g.SaveToFile(folder / "other.grf");
  g.NewGraph(false, false);
  // A new graph in place of an empty one changes only the next label.
  std::vector<EditState> states{g.CurrentEditState()};
  for (int k = 0; k < 150; ++k) {
    try {
      RandomEdit(random);
    } catch (const HIBA&) {
    }
    // An edit without effect adds no state, so the list must stay one entry longer than the
    // history; 150 edits also stay under the history's limit of 1000.
    if (g.CurrentEditState() != states.back()) states.push_back(g.CurrentEditState());
  }
  for (std::size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(g.CanUndoEdit());
    g.UndoEdit();
    ASSERT_EQ(Bytes(), states[k - 1].Grf) << "undo to state " << k - 1;
    ASSERT_EQ(g.NextLabel, states[k - 1].NextLabel);
  }
  EXPECT_FALSE(g.CanUndoEdit());
  for (std::size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(g.CanRedoEdit());
    g.RedoEdit();
    ASSERT_EQ(Bytes(), states[k].Grf) << "redo to state " << k;
    ASSERT_EQ(g.NextLabel, states[k].NextLabel);
  }
  EXPECT_FALSE(g.CanRedoEdit());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Range(1u, 9u));

TEST_F(EditUndo, OneDragIsOneEditAndTheNextLabelComesBack) {
  Mode(1);
  Click(kRight, {100, 100});
  Click(kRight, {300, 100});
  const std::string two = Bytes();
  // The drag passes (350, 150) on its way, yet the first undo must take back the whole of it; the
  // second takes back the vertex and lowers the next label from 3 to 2.
  Stroke(kLeft, {300, 100}, {400, 200});
  EXPECT_EQ(V(2)->Circle.X, 400);
  g.UndoEdit();
  EXPECT_EQ(Bytes(), two);
  g.UndoEdit();
  EXPECT_EQ(g.VertexCount(), 1);
  EXPECT_EQ(g.NextLabel, 2);
  EXPECT_EQ(controls.kovel.Text(), "2");
  g.RedoEdit();
  g.RedoEdit();
  EXPECT_EQ(V(2)->Circle.X, 400);
  EXPECT_EQ(g.NextLabel, 3);
}

TEST_F(EditUndo, ANewEditForgetsTheEditsUndone) {
  Mode(1);
  Click(kRight, {100, 100});
  Click(kRight, {300, 100});
  g.UndoEdit();
  Click(kRight, {300, 300});
  EXPECT_FALSE(g.CanRedoEdit());
  EXPECT_EQ(V(2)->Circle.Y, 300);
}

// Only the first click is an edit. The others press a vertex without moving it, right-click 40
// pixels beside it, drag from a bare spot and draw an edge to no vertex, so one undo must empty
// the history.
TEST_F(EditUndo, AClickThatChangesNothingIsNoEdit) {
  Mode(1);
  Click(kRight, {100, 100});
  Click(kLeft, {100, 100});
  Click(kRight, {140, 100});
  Stroke(kLeft, {400, 300}, {500, 300});
  Mode(2);
  Stroke(kLeft, {100, 100}, {400, 300});
  g.UndoEdit();
  EXPECT_FALSE(g.CanUndoEdit());
}

TEST_F(EditUndo, ARunIsNoEditAndUndoWaitsForItsEnd) {
  Mode(1);
  Click(kRight, {100, 100});
  Click(kRight, {300, 100});
  g.SetStartVertex(V(1));
  Mode(2);
  Stroke(kLeft, {100, 100}, {300, 100});
  g.SelectAlgorithm(kStrongComponents);
  g.StartAlgorithm(true);
  EXPECT_FALSE(g.CanUndoEdit());
  g.UndoEdit();
  EXPECT_EQ(g.VertexCount(), 2);
  while (!g.Finished) g.StepAlgorithm();
  const std::string transposed = Bytes();
  g.Reset();
  // The reset counts as an edit and is undone first; the run counts as none, so the next undo goes
  // straight to the graph before the arc was drawn.
  g.UndoEdit();
  EXPECT_EQ(Bytes(), transposed) << "a Reset after the run takes it back to the run's start";
  g.UndoEdit();
  EXPECT_FALSE(g.HasArc(V(1), V(2)));
  EXPECT_FALSE(g.HasArc(V(2), V(1)));
  EXPECT_EQ(g.StartVertex, V(1)) << "the start vertex comes back by its label";
}

TEST_F(EditUndo, AThousandEditsAreKept) {
  Mode(1);
  Click(kRight, {100, 100});
  // The drag for k = 0 ends where vertex 1 already is and is no edit; the click and 1099 real
  // moves make 1100 edits, of which 1000 stay.
  for (int k = 0; k < 1100; ++k) Stroke(kLeft, At(1), {100 + (k % 2) * 200, 100});
  int undone = 0;
  while (g.CanUndoEdit()) {
    g.UndoEdit();
    ++undone;
  }
  EXPECT_EQ(undone, 1000);
}

TEST(EditHistory, ManyEditsOfABigGraphKeepOnlyTheirDifferences) {
  EditHistory history;
  EditState state{std::string(1 << 15, 'x'), 1, "1"};
  for (int k = 0; k < 1000; ++k) {
    EditState next = state;
    // The highest index is 999 * 31 = 30969, inside the 32768 bytes, and each edit changes one
    // byte.
    next.Grf[static_cast<std::size_t>(k) * 31] = 'y';
    history.Record(state, next);
    state = std::move(next);
  }
  EXPECT_EQ(history.UndoCount(), 1000u);
  EXPECT_LT(history.Bytes(), std::size_t{1} << 20) << "whole states would take 64 MB";
  EXPECT_EQ(history.Undo()->Grf[999 * 31], 'x');
}

TEST(EditHistory, StatesBeyondTheByteCapGoOldestFirst) {
  EditHistory history(1000, 4000);
  // The two texts of a pair share no byte, so ten pairs pass the cap of 4000 bytes while far below
  // the cap of 1000 edits. The newest edit goes from label 9 to 10, so undoing it must give 9.
  for (int k = 0; k < 10; ++k) history.Record({std::string(1000, 'a'), k, ""}, {std::string(1000, 'b'), k + 1, ""});
  EXPECT_LT(history.UndoCount(), 10u);
  EXPECT_GE(history.UndoCount(), 1u);
  EXPECT_EQ(history.Undo()->NextLabel, 9);
}

}  // namespace
}  // namespace zendolo
