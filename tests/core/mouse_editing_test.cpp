/*
 * Drives the graph editor through mouse presses, moves and releases and checks the resulting
 * graph, controls and drawing. Place sets up vertices, Click and Stroke play the mouse, and Shape
 * and Drawn are compared before and after to show what an operation changed or left alone. Tests
 * on opening files check that a load replaces the whole graph or, when it fails, leaves the old
 * one untouched. The last tests check the order of the lines in the results file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "algorithms/graf.h"
#include "algorithms/results_file.h"
#include "graph_run_fixture.h"
#include "temp_folder.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
constexpr MouseButton kMiddle = MouseButton::Middle;

/// The window's graph edited through its mouse operations and handlers.
class MouseEditing : public test_support::GraphRun {
 protected:
  /// A fresh graph of the kind with vertices 1, 2, ... placed directly, in
  /// order, and the next label after them.
  void Place(bool undirected, std::initializer_list<TPoint> centres) {
    // Starting from an empty graph lets a test call Place again in a loop. AddVertex is called
    // directly, so vertices may stand closer together than a mouse click would allow.
    g.NewEmptyGraph(undirected);
    for (const TPoint& c : centres) g.AddVertex(std::to_string(g.NextLabel++), c.x, c.y);
  }
  void Click(MouseButton button, int32_t x, int32_t y) {
    g.MouseDown(button, x, y);
    g.MouseUp(button, x, y);
  }
  /// Press at one point, release at another, as an edge is drawn.
  void Stroke(MouseButton button, TPoint from, TPoint to) {
    g.MouseDown(button, from.x, from.y);
    // The move in between matters to a handler that follows the pointer; Click leaves it out.
    g.MouseMove(to.x, to.y);
    g.MouseUp(button, to.x, to.y);
  }
  /// The error message of an action; nullopt when it raises none.
  static std::optional<std::string> Failure(const std::function<void()>& action) {
    // Catches Error and types derived from it; another exception passes through and fails the
    // test. The message is copied out because what() points into the exception, which ends with
    // the handler.
    try {
      action();
    } catch (const Error& e) {
      return e.what();
    }
    return std::nullopt;
  }
  // The vertex must exist, since the result of V is dereferenced.
  TPoint Centre(int label) const { return {V(label)->Circle.X, V(label)->Circle.Y}; }
  // Comparing this count before and after an action tells whether anything was drawn.
  std::size_t Drawn() const { return controls.image.calls.size(); }
  /// Every label, centre and arc, for checking that nothing changed.
  std::string Shape() const {
    // Two vertices joined by one arc of weight 7 read "1@100,100:2/7 ;2@300,100:;". Vertices and
    // arcs come in list order, so a change of order shows as a difference too.
    std::string s;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      s += v->Label + "@" + std::to_string(v->Circle.X) + "," + std::to_string(v->Circle.Y) + ":";
      for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
        s += a->Target->Label + "/" + std::to_string(a->Weight) + " ";
      }
      s += ";";
    }
    return s;
  }
  std::vector<std::string> DrawnTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : controls.image.Of("TextOut")) texts.push_back(call.text);
    return texts;
  }
};

TEST_F(MouseEditing, RightClickOnFreeSpaceCreatesTheNextLabelAtTheClampedPoint) {
  // Centres are held between 20 and 680 across and 20 and 330 down, so (695, 345) becomes (680,
  // 330). The case with the extreme integers shows that the clamping does not overflow.
  struct Case { TPoint click; TPoint centre; };
  for (const Case& c : {Case{{5, 5}, {20, 20}}, Case{{695, 345}, {680, 330}}, Case{{350, -40}, {350, 20}},
                        Case{{INT32_MAX, INT32_MIN}, {680, 20}}, Case{{300, 200}, {300, 200}}}) {
    g.NewEmptyGraph(false);
    const std::size_t drawn = Drawn();
    Click(kRight, c.click.x, c.click.y);
    // Fatal, because the next check reads vertex 1.
    ASSERT_EQ(g.VertexCount(), 1) << c.click.x << "," << c.click.y;
    EXPECT_EQ(Centre(1), c.centre) << c.click.x << "," << c.click.y;
    EXPECT_EQ(g.NextLabel, 2);
    EXPECT_EQ(controls.kovel.Text(), "2");
    EXPECT_GT(Drawn(), drawn);
  }
}

TEST_F(MouseEditing, NoVertexIsCreatedInsideAnotherVertexsNearZone) {
  struct Case { int32_t x; bool created; };
  // The clicks are level with the vertex at x = 100, so the distances are 30, 44 and 45: at 44 the
  // click is still refused, at 45 it is accepted.
  for (const Case& c : {Case{130, false}, Case{144, false}, Case{145, true}}) {
    Place(false, {{100, 100}});
    Click(kRight, c.x, 100);
    EXPECT_EQ(g.VertexCount(), c.created ? 2 : 1) << c.x;
    // A refused click must not use up a label, so the counter stays at 2.
    EXPECT_EQ(g.NextLabel, c.created ? 3 : 2) << c.x;
  }
}

// Sets up arcs into and out of vertex 2, an opposite pair, a predecessor pointer and a selection,
// so that each kind of reference to the deleted vertex has to be cleared.
TEST_F(MouseEditing, RightClickOnAVertexDeletesItsEdgesAndEveryReferenceToIt) {
  Place(false, {{100, 100}, {200, 100}, {300, 100}});
  g.AddEdge(V(1), V(2), 1);
  g.AddEdge(V(2), V(3), 1);
  g.AddEdge(V(3), V(2), 1);
  g.SetStartVertex(V(1));
  g.AlgorithmCode = kBfs;
  g.StartAlgorithm(false);
  RunToEnd();
  // The search from 1 reaches 3 through 2; without this the later check for a null Pi would pass
  // with nothing cleared.
  ASSERT_EQ(V(3)->Pi, V(2));
  g.MouseDown(kLeft, 200, 100);
  g.MouseUp(kLeft, 200, 100);
  ASSERT_EQ(g.SelectedVertex, V(2));

  // The click is five pixels off the centre in both directions and still counts as on the vertex.
  Click(kRight, 205, 95);

  EXPECT_EQ(Shape(), "1@100,100:;3@300,100:;");
  EXPECT_EQ(g.SelectedVertex, nullptr);
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  EXPECT_EQ(V(3)->Pi, nullptr);
  // Drawing the tree and moving the mouse after the deletion must work without the deleted vertex
  // and leave the rest as it is.
  g.ShowTree();
  g.MouseMove(150, 200);
  EXPECT_EQ(Shape(), "1@100,100:;3@300,100:;");
}

TEST_F(MouseEditing, ReleasingTheGraphEndsTheSelectionAndTheDrag) {
  Place(false, {{100, 100}});
  g.MouseDown(kLeft, 100, 100);
  // The button is still down, so the selection and the drag both refer to a vertex that is about
  // to go.
  g.ReleaseGraph();
  EXPECT_EQ(g.SelectedVertex, nullptr);
  EXPECT_FALSE(g.Sheet.Dragging);
  // Nothing is compared here: the move has to do nothing now that the graph is gone.
  g.MouseMove(300, 200);
}

TEST_F(MouseEditing, WhereCirclesOverlapTheVertexAddedFirstIsHit) {
  Place(false, {{100, 100}, {110, 100}});
  // The point is five pixels from both centres, so the order of adding decides, and vertex 1 is
  // the one deleted.
  Click(kRight, 105, 100);
  EXPECT_EQ(Shape(), "2@110,100:;");
}

// The moves build on one another. The other vertex is at x = 300, so 255 is 45 away and accepted,
// while 260 is 40 away and leaves the vertex at 255.
TEST_F(MouseEditing, DraggedVertexStopsOutsideOthersNearZoneAndStaysOnTheMargin) {
  for (MouseButton button : {kLeft, kMiddle}) {
    Place(false, {{100, 100}, {300, 100}});
    g.MouseDown(button, 100, 100);
    struct Step { TPoint to; TPoint centre; };
    for (const Step& s : {Step{{200, 100}, {200, 100}}, Step{{255, 100}, {255, 100}},
                          Step{{260, 100}, {255, 100}}, Step{{-50, 500}, {20, 330}},
                          Step{{900, -9}, {680, 20}}}) {
      g.MouseMove(s.to.x, s.to.y);
      EXPECT_EQ(Centre(1), s.centre) << s.to.x << "," << s.to.y;
    }
    // The release uses a button other than the one pressed, and it must end the drag all the same,
    // as the next move shows.
    g.MouseUp(kRight, 900, -9);
    g.MouseMove(400, 200);
    EXPECT_EQ(Centre(1), (TPoint{680, 20}));
    EXPECT_EQ(Centre(2), (TPoint{300, 100}));
  }
}

TEST_F(MouseEditing, PressOnFreeSpaceDragsNothing) {
  Place(false, {{100, 100}});
  g.MouseDown(kLeft, 400, 200);
  const std::size_t drawn = Drawn();
  // Passing over the vertex with the button held must not pick it up, as the press began on free
  // space.
  g.MouseMove(100, 100);
  g.MouseMove(300, 300);
  EXPECT_EQ(Centre(1), (TPoint{100, 100}));
  EXPECT_EQ(Drawn(), drawn);
}

TEST_F(MouseEditing, EdgeEditingAddsWithTheLeftAndDeletesWithTheOtherButtons) {
  struct Case { bool undirected; MouseButton remove; TPoint from; TPoint to; std::string added; };
  for (const Case& c : {Case{false, kRight, {100, 100}, {300, 100}, "1@100,100:2/7 ;2@300,100:;"},
                        Case{false, kMiddle, {100, 100}, {300, 100}, "1@100,100:2/7 ;2@300,100:;"},
                        Case{true, kRight, {300, 100}, {100, 100}, "1@100,100:2/7 ;2@300,100:1/7 ;"}}) {
    Place(c.undirected, {{100, 100}, {300, 100}});
    // Mode 2 is edge editing; the weight of a new edge is then read from the edit field set below.
    g.EditModeChanged(2);
    controls.kovelsuly.SetText("7");
    // Both ends lie a few pixels off the centres, so the stroke has to find the vertices by their
    // circles.
    Stroke(kLeft, {95, 100}, {305, 105});
    EXPECT_EQ(Shape(), c.added);
    const std::size_t drawn = Drawn();
    // In the undirected case the stroke runs from 2 to 1, against the direction of drawing, and
    // still has to remove the arcs on both sides.
    Stroke(c.remove, c.from, c.to);
    EXPECT_EQ(Shape(), "1@100,100:;2@300,100:;");
    EXPECT_GT(Drawn(), drawn);
  }
}

TEST_F(MouseEditing, EdgeStrokeFromOrToFreeSpaceDoesNothing) {
  Place(false, {{100, 100}, {300, 100}});
  g.EditModeChanged(2);
  const std::size_t drawn = Drawn();
  // The first stroke lacks a starting vertex and the second a target; neither may raise an error
  // or redraw.
  Stroke(kLeft, {200, 200}, {300, 100});
  Stroke(kLeft, {100, 100}, {200, 200});
  EXPECT_EQ(Shape(), "1@100,100:;2@300,100:;");
  EXPECT_EQ(Drawn(), drawn);
}

TEST_F(MouseEditing, RefusedEditsChangeNothingAndDrawNothing) {
  const std::string duplicate(msg::kDuplicateLabel.view());
  const std::string loopDirected(msg::kDirectedLoop.view());
  const std::string loopUndirected(msg::kUndirectedLoop.view());
  const std::string exists(msg::kArcExists.view());
  const std::string missing(msg::kNoSuchArc.view());
  struct Case { bool undirected; int mode; std::function<void()> action; std::string message; };
  // The graph holds one edge from 1 to 2, so in a directed graph the way back is missing, while in
  // an undirected one it already exists.
  const std::vector<Case> cases{
      {false, 1, [&] { Click(kRight, 500, 300); }, duplicate},
      {false, 2, [&] { Stroke(kLeft, {100, 100}, {100, 100}); }, loopDirected},
      {true, 2, [&] { Stroke(kLeft, {100, 100}, {100, 100}); }, loopUndirected},
      {false, 2, [&] { Stroke(kLeft, {100, 100}, {300, 100}); }, exists},
      {true, 2, [&] { Stroke(kLeft, {300, 100}, {100, 100}); }, exists},
      {false, 2, [&] { Stroke(kRight, {300, 100}, {100, 100}); }, missing},
      {false, 2, [&] { controls.kovelsuly.SetText("-"); Stroke(kLeft, {300, 100}, {100, 100}); },
       "'-' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    Place(c.undirected, {{100, 100}, {300, 100}});
    g.AddEdge(V(1), V(2), 4);
    // Place left the counter at 3. Setting it back to 2 makes the vertex click ask for a label
    // already in use.
    g.NextLabel = 2;
    g.EditModeChanged(c.mode);
    // Taken after the setup, so that drawing done by AddEdge or the mode change is not counted
    // against the refused edit.
    const std::string shape = Shape();
    const std::size_t drawn = Drawn();
    EXPECT_EQ(Failure(c.action), c.message);
    EXPECT_EQ(Shape(), shape) << c.message;
    EXPECT_EQ(Drawn(), drawn) << c.message;
    EXPECT_EQ(g.NextLabel, 2) << c.message;
  }
}

TEST_F(MouseEditing, UnweightedGraphGivesNewEdgesTheDefaultWeightWhateverTheEditHolds) {
  // The edit must not be read at all here: "-" is no number and 99999999999 does not fit in 32
  // bits, yet the new arc gets weight 1.
  for (const char* text : {"7", "-", "99999999999"}) {
    Place(false, {{100, 100}, {300, 100}});
    g.EdgeTypeChanged(1);
    g.EditModeChanged(2);
    controls.kovelsuly.SetText(text);
    Stroke(kLeft, {100, 100}, {300, 100});
    EXPECT_EQ(Shape(), "1@100,100:2/1 ;2@300,100:;") << text;
  }
}

TEST_F(MouseEditing, StartVertexModeChoosesTheVertexUnderAnyButton) {
  Place(false, {{100, 100}, {300, 100}});
  g.EditModeChanged(3);
  Click(kLeft, 300, 100);
  EXPECT_EQ(g.StartVertex, V(2));
  Click(kMiddle, 100, 100);
  EXPECT_EQ(g.StartVertex, V(1));
  // Free space holds no vertex to choose, so the old start stays, and in this mode the right
  // button does not create a vertex either.
  Click(kRight, 500, 300);
  EXPECT_EQ(g.StartVertex, V(1));
  EXPECT_EQ(Shape(), "1@100,100:;2@300,100:;");
}

TEST_F(MouseEditing, NoOperationModeIgnoresTheMouse) {
  Place(false, {{100, 100}, {300, 100}});
  g.EditModeChanged(0);
  const std::size_t drawn = Drawn();
  for (MouseButton button : {kLeft, kRight, kMiddle}) {
    // The first stroke would draw or delete an edge and the second could create a vertex in other
    // modes.
    Stroke(button, {100, 100}, {300, 100});
    Stroke(button, {500, 300}, {500, 300});
  }
  EXPECT_EQ(Shape(), "1@100,100:;2@300,100:;");
  EXPECT_EQ(g.SelectedVertex, nullptr);
  EXPECT_EQ(g.StartVertex, nullptr);
  EXPECT_EQ(g.NextLabel, 3);
  EXPECT_EQ(Drawn(), drawn);
}

TEST_F(MouseEditing, EditModeTakesOnlyTheFourItems) {
  // Vertex editing comes last on purpose for the next loop, which expects the mode to stay there
  // when the index is out of range.
  for (int index : {0, 3, 2, 1}) {
    g.EditModeChanged(index);
    EXPECT_EQ(static_cast<int>(g.Sheet.Mode), index);
  }
  for (int index : {-1, 4}) {
    g.EditModeChanged(index);
    EXPECT_EQ(g.Sheet.Mode, SheetMode::kVertexEditing) << index;
  }
}

TEST_F(MouseEditing, IncAndDecStepTheNextLabelWithoutBoundsOrRedraw) {
  const std::size_t drawn = Drawn();
  // The counter starts at 1, so two steps down give 0 and then -1, and the click below shows that
  // a negative number is accepted as a label.
  g.DecNextLabel();
  EXPECT_EQ(controls.kovel.Text(), "0");
  g.DecNextLabel();
  EXPECT_EQ(controls.kovel.Text(), "-1");
  EXPECT_EQ(Drawn(), drawn);
  Click(kRight, 300, 200);
  EXPECT_EQ(g.FirstVertex->Label, "-1");
  EXPECT_EQ(controls.kovel.Text(), "0");

  g.NextLabel = INT32_MAX;
  // At the ends of the 32-bit range the counter wraps round instead of stopping, both here and
  // when a vertex takes the label INT32_MAX.
  g.IncNextLabel();
  EXPECT_EQ(g.NextLabel, INT32_MIN);
  EXPECT_EQ(controls.kovel.Text(), "-2147483648");
  g.DecNextLabel();
  EXPECT_EQ(g.NextLabel, INT32_MAX);
  Click(kRight, 100, 100);
  EXPECT_EQ(g.NextLabel, INT32_MIN);
}

TEST_F(MouseEditing, EdgeTypeSwitchesTheWeightEditAndTheWeightTexts) {
  Place(false, {{100, 100}, {300, 100}});
  // The weight 37 cannot be mistaken for one of the labels 1 and 2 when the drawn texts are
  // counted.
  g.AddEdge(V(1), V(2), 37);
  struct Case { int index; bool unweighted; };
  // Index 5 counts as unweighted just as 1 does; of these indexes, 0 alone brings the weights
  // back.
  for (const Case& c : {Case{1, true}, Case{5, true}, Case{0, false}}) {
    controls.image.calls.clear();
    g.EdgeTypeChanged(c.index);
    EXPECT_EQ(g.IsUnweighted(), c.unweighted) << c.index;
    EXPECT_EQ(controls.weightEditVisible, !c.unweighted) << c.index;
    const auto texts = DrawnTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "37"), c.unweighted ? 0 : 1) << c.index;
  }
  // Hiding the weights does not overwrite them, so they reappear when the graph is weighted again.
  EXPECT_EQ(V(1)->FirstArc->Weight, 37);
}

// Reset must end the run and restore the graph, while the label counter goes back to 1 even though
// vertex 1 still exists.
TEST_F(MouseEditing, AfterResetTheNextLabelIsOneAgainAndClashesUntilInc) {
  Click(kRight, 100, 100);
  Click(kRight, 300, 100);
  g.AddEdge(V(1), V(2), 6);
  g.SetStartVertex(V(1));
  g.AlgorithmCode = kBfs;
  g.StartAlgorithm(true);
  g.StepAlgorithm();
  g.Sheet.Mode = SheetMode::kNoOperation;
  // Added after the run has started. The shape expected after Reset lacks this vertex, so Reset
  // does not simply keep the current graph.
  g.AddVertex("9", 500, 300);

  g.Reset();

  EXPECT_EQ(Shape(), "1@100,100:2/6 ;2@300,100:;");
  EXPECT_EQ(g.StartVertex, V(1));
  EXPECT_EQ(States(), "WW");
  EXPECT_TRUE(D().empty());
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(controls.editModeIndex, 1);
  EXPECT_EQ(g.NextLabel, 1);
  g.EditModeChanged(1);
  // Label 1 is taken, so the click is refused. Two increments bring the counter to 3, the first
  // free label.
  EXPECT_EQ(Failure([&] { Click(kRight, 600, 300); }), std::string(msg::kDuplicateLabel.view()));
  g.IncNextLabel();
  g.IncNextLabel();
  Click(kRight, 600, 300);
  EXPECT_EQ(V(3)->Circle.X, 600);
}

/// A folder of its own for each test, removed afterwards.
class OpenGraphTest : public MouseEditing {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_ / name;
    // Binary mode keeps CR LF as written. The temporary stream closes at the end of this
    // statement, so the file is complete when the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  test_support::TempFolder folder_;
};

TEST_F(OpenGraphTest, LoadedGraphReplacesTheOldOneAsANewGraph) {
  // The first line is 1 for an undirected graph and 0 for a directed one. Then come label, x and
  // y, followed by pairs of target and weight, so an undirected edge is listed at both of its
  // ends.
  const fs::path file = Write("g.grf", "1\r\n1\t100\t100\t2\t5\r\n2\t300\t100\t1\t5\r\n");
  for (bool unweighted : {false, true}) {
    // A run in progress, a selection and a high counter are set up so that each has something to
    // lose when the file is opened.
    Build(false, 3, {{1, 2}});
    g.SetStartVertex(V(1));
    Start(kBfs);
    Tick();
    g.NextLabel = 9;
    g.SelectedVertex = V(3);
    const int idle = controls.idleCount;
    controls.image.calls.clear();

    g.OpenGraph(file, unweighted);

    EXPECT_EQ(Shape(), "1@100,100:2/5 ;2@300,100:1/5 ;");
    EXPECT_TRUE(g.IsUndirected());
    EXPECT_EQ(g.IsUnweighted(), unweighted);
    EXPECT_EQ(controls.edgeTypeIndex, unweighted ? 1 : 0);
    EXPECT_EQ(controls.editModeIndex, 1);
    EXPECT_EQ(controls.idleCount, idle + 1);
    EXPECT_TRUE(g.Finished);
    EXPECT_EQ(g.NextLabel, 1);
    EXPECT_EQ(g.SelectedVertex, nullptr);
    EXPECT_EQ(g.StartVertex, nullptr);
    EXPECT_TRUE(D().empty());
    EXPECT_TRUE(PiLines().empty());
    EXPECT_EQ(controls.sor.Text(), "");
    const auto texts = DrawnTexts();
    // The weight 5 differs from the labels 1 and 2, so its presence among the texts shows whether
    // weights are drawn.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5") > 0, !unweighted);
  }
}

TEST_F(OpenGraphTest, DirectedFileKeepsItsOppositePairs) {
  g.OpenGraph(Write("d.grf", "0\r\n1\t100\t100\t2\t5\r\n2\t300\t100\t1\t6\r\n"), false);
  EXPECT_FALSE(g.IsUndirected());
  EXPECT_TRUE(g.OppositePairs.Contains(V(1), V(2)));
  // Deleting vertex 1 must also drop the pair that loading recorded for it.
  Click(kRight, 100, 100);
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
}

TEST_F(OpenGraphTest, FailedLoadKeepsTheGraphItsListsAndTheControls) {
  struct Case { std::string name; std::string bytes; };
  // The second file fails at the coordinate 3x and the third at a repeated label, both after a
  // valid first vertex, so a load that changed the old graph while reading would be caught.
  for (const Case& c : {Case{"missing.grf", ""}, Case{"bad.grf", "0\r\n1\t100\t100\r\n2\t3x\t100\r\n"},
                        Case{"twice.grf", "0\r\n1\t100\t100\r\n1\t300\t100\r\n"}}) {
    Build(false, 3, {{1, 2}, {2, 3}});
    g.SetStartVertex(V(1));
    Start(kBfs);
    Tick();
    g.NextLabel = 9;
    g.SelectedVertex = V(3);
    const std::string shape = Shape();
    const Lines d = D();
    const Lines pi = PiLines();
    const std::string queue = controls.sor.Text();
    const int idle = controls.idleCount;
    // A value no control index takes, so a write by the failed load would show.
    controls.edgeTypeIndex = controls.editModeIndex = -1;
    const std::size_t drawn = Drawn();
    // Empty bytes stand for a file that is not written, so opening it fails.
    const fs::path file = c.bytes.empty() ? folder_ / c.name : Write(c.name, c.bytes);

    EXPECT_TRUE(Failure([&] { g.OpenGraph(file, true); })) << c.name;

    EXPECT_EQ(Shape(), shape) << c.name;
    EXPECT_EQ(D(), d) << c.name;
    EXPECT_EQ(PiLines(), pi) << c.name;
    EXPECT_EQ(controls.sor.Text(), queue) << c.name;
    // One tick has finished vertex 1 and queued 2, and 3 is not yet reached; the failed load must
    // leave this run where it was.
    EXPECT_EQ(States(), "BGW") << c.name;
    // The call asked for an unweighted graph, so false here shows that the setting was not applied
    // before the failure.
    EXPECT_FALSE(g.IsUnweighted()) << c.name;
    EXPECT_EQ(g.StartVertex, V(1)) << c.name;
    EXPECT_EQ(g.SelectedVertex, V(3)) << c.name;
    EXPECT_EQ(g.NextLabel, 9) << c.name;
    EXPECT_FALSE(g.Finished) << c.name;
    EXPECT_EQ(controls.idleCount, idle) << c.name;
    EXPECT_EQ(controls.edgeTypeIndex, -1) << c.name;
    EXPECT_EQ(controls.editModeIndex, -1) << c.name;
    EXPECT_EQ(Drawn(), drawn) << c.name;
  }
}

TEST(ResultsFileLines, EmptyListsGiveThreeEmptyLines) {
  const MemoryLineSink d;
  const MemoryLineSink pi;
  EXPECT_EQ(ResultsFileLines(d, pi), Lines(3, ""));
}

class ResultsFile : public test_support::GraphRun {};

TEST_F(ResultsFile, HoldsTheDRowsThreeEmptyLinesAndThePiRows) {
  Build(false, 3, {{1, 2}, {2, 3}});
  g.SetStartVertex(V(1));
  Start(kBfs);
  RunToEnd();
  // After the heading and the labels comes the starting row, then one row for each of the three
  // iterations. On the path 1, 2, 3 the distances fill in one at a time, and # marks a vertex not
  // reached yet; the third iteration finds nothing new, so the last row repeats.
  const Lines expectedD{cp1250::FromUtf8("d tömb tartalma iterációnként"), "", "1,2,3,", "", "0,#,#,",
                        "0,1,#,", "0,1,2,", "0,1,2,"};
  // A slash marks a vertex without a predecessor, so the start vertex keeps it to the end.
  const Lines expectedPi{cp1250::FromUtf8("Pi tömb tartalma iterációnként"), "", "1,2,3,", "", "/,/,/,",
                         "/,1,/,", "/,1,2,", "/,1,2,"};
  // Checked first, so that an error in the run itself is not taken for one in the order of the
  // file.
  ASSERT_EQ(D(), expectedD);
  EXPECT_EQ(ResultsFileLines(controls.d, controls.pi),
            test_support::Concat(test_support::Concat(expectedD, Lines(3, "")), expectedPi));
}

}  // namespace
}  // namespace zendolo
