/*
 * Checks what a graph writes to fake window controls and to its own fields when it is created,
 * started, stepped and ended. The tests build a small graph, often put stale lines, styles or
 * flags in place on purpose, then start a code and compare what is left. Two tables run one body
 * over several codes: the first for the headings a start writes, the second for starts that fail.
 * Expected texts are UTF-8 literals converted to Windows-1250 before they are compared with the
 * boxes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/graf.h"
#include "graph_run_fixture.h"
#include "graph/distance.h"
#include "graph/styles.h"
#include "text/cp1250.h"
#include "text/errors.h"

namespace zendolo {
namespace {

using Lines = std::vector<std::string>;

/// Windows-1250 lines from UTF-8 literals, as the list boxes hold them.
Lines L(std::initializer_list<std::string_view> utf8) {
  Lines lines;
  for (std::string_view line : utf8) lines.push_back(cp1250::FromUtf8(line));
  return lines;
}

// An empty stack box still holds StackRows blank lines, so tests compare with this and not with an
// empty list.
const Lines kStackBoxEmpty(StackRows, "");

/// The window's TGraf over fake controls.
class EngineTest : public test_support::GraphRun {
 protected:
  /// The message of the error the start raises; nullopt when it raises none.
  std::optional<std::string> StartFailure(GraphAlgorithmCode code) {
    try {
      Start(code);
    } catch (const Error& e) {
      return e.what();
    }
    return std::nullopt;
  }
  std::size_t Drawn() const { return controls.image.calls.size(); }
};

TEST_F(EngineTest, NewGraphGivesAnEmptyIdleGraphBoundToTheWindow) {
  // A run is begun and fields are set to odd values, so that anything the new graph forgets to set
  // shows up below. The selected vertex is taken from the backup, which the start has filled.
  BuildWeighted(false, 2, {{1, 2, 1}});
  g.SetStartVertex(V(1));
  Start(kBfs);
  g.StepAlgorithm();
  g.NextLabel = 7;
  g.SelectedVertex = g.Backup.FirstVertex.get();
  g.SetShowNumbers(true);
  controls.edgeTypeIndex = controls.editModeIndex = -1;
  const int idle = controls.idleCount;
  const std::size_t drawn = Drawn();

  g.ReleaseGraph();
  g.NewGraph(true, true);

  EXPECT_EQ(g.FirstVertex, nullptr);
  EXPECT_TRUE(g.Undirected);
  EXPECT_TRUE(g.Unweighted);
  EXPECT_EQ(g.StartVertex, nullptr);
  EXPECT_EQ(g.FirstCounter, -1);
  EXPECT_FALSE(g.ShowNumbers);
  EXPECT_EQ(g.SelectedVertex, nullptr);
  EXPECT_EQ(g.NextLabel, 1);
  EXPECT_EQ(controls.kovel.Text(), "1");
  EXPECT_EQ(controls.edgeTypeIndex, 1);
  EXPECT_EQ(controls.editModeIndex, 1);
  EXPECT_EQ(controls.idleCount, idle + 1);
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_TRUE(controls.d.Lines().empty());
  EXPECT_TRUE(controls.pi.Lines().empty());
  EXPECT_EQ(controls.sor.Text(), "");
  EXPECT_TRUE(g.Queue.IsEmpty());
  EXPECT_EQ(controls.verem.Lines(), kStackBoxEmpty);
  EXPECT_EQ(controls.verem2.Lines(), kStackBoxEmpty);
  // The chosen algorithm and the backup of the last start outlive the graph they came from.
  EXPECT_EQ(g.AlgorithmCode, kBfs);
  EXPECT_EQ(g.Backup.VertexCount(), 2);
  // The sheet is painted blank; nothing is drawn on it.
  ASSERT_EQ(Drawn(), drawn + 1);
  EXPECT_EQ(controls.image.calls.back().op, "Rectangle");
  EXPECT_EQ(controls.image.calls.back().state.brushColor, 0xFFFFFF);

  g.NewGraph(false, false);
  EXPECT_EQ(controls.edgeTypeIndex, 0);
  EXPECT_FALSE(g.Undirected);
}

TEST(AlgorithmCodeForItemTest, MapsItemsToCodesAndKeepsTheCodeWithoutAnItem) {
  const GraphAlgorithmCode expected[] = {kBfs,  kDijkstra, kBellmanFord,      kFloyd,           kPrim,
                                         kKruskal, kDfs, kTopologicalOrder, kStrongComponents};
  for (int item = 0; item < 9; ++item) EXPECT_EQ(AlgorithmCodeForItem(item, kFloyd), expected[item]) << item;
  // Item 9 is the first past the list and -1 lies below it; both give back the code passed in.
  for (int item : {-1, 9, 100}) EXPECT_EQ(AlgorithmCodeForItem(item, kFloyd), kFloyd) << item;
}

struct Headings {
  GraphAlgorithmCode code;
  bool treeButton;
  Lines d;
  Lines pi;
};

const Lines kFirstPass = L({"Első menetben", "mélységi bejárással bejárjuk.", "Mikor befejeztünk egy csúcsot,",
                            "berakjuk a 2. verembe", ""});

Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The last line is the first row of values for vertices 1 and 2 with 1 as the start vertex:
// distance 0 for the start and # for infinity. In the Pi table below, / means no predecessor.
const Lines kDTable = L({"d tömb tartalma iterációnként", "", "1,2,", "", "0,#,"});
const Lines kPiTable = L({"Pi tömb tartalma iterációnként", "", "1,2,", "", "/,/,"});

class HeadingsTest : public EngineTest, public ::testing::WithParamInterface<Headings> {};

TEST_P(HeadingsTest, StartWritesTheCodesHeadingsAndFirstRows) {
  const Headings& h = GetParam();
  BuildWeighted(false, 2, {{1, 2, 5}});
  g.SetStartVertex(V(1));
  // The label box must show 3 after the start, which neither a cleared box nor labels begun again
  // at 1 would give.
  g.NextLabel = 3;
  // The button begins in the opposite state, so the check fails unless the start sets it.
  controls.treeButtonEnabled = !h.treeButton;
  controls.d.Append("old");
  controls.pi.Append("old");
  const std::size_t drawn = Drawn();

  Start(h.code);

  EXPECT_EQ(controls.d.Lines(), h.d);
  EXPECT_EQ(controls.pi.Lines(), h.pi);
  EXPECT_EQ(controls.treeButtonEnabled, h.treeButton);
  EXPECT_FALSE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(controls.kovel.Text(), "3");
  EXPECT_EQ(controls.image.Of("Ellipse").size(), 2u);
  EXPECT_GT(Drawn(), drawn);
}

// Floyd and Kruskal are the codes that turn the tree button off. The d box stays empty for
// depth-first search, Kruskal, topological order and strong components.
INSTANTIATE_TEST_SUITE_P(
    Codes, HeadingsTest,
    ::testing::Values(
        Headings{kBfs, true, kDTable, kPiTable}, Headings{kDfs, true, {}, kPiTable},
        Headings{kDijkstra, true, kDTable, kPiTable}, Headings{kBellmanFord, true, kDTable, kPiTable},
        Headings{kFloyd, false, L({"D Mátrix tartalma", "1,2,", ""}), L({"Pi Mátrix tartalma", "1,2,", ""})},
        Headings{kPrim, true, kDTable, kPiTable}, Headings{kKruskal, false, {}, kPiTable},
        Headings{kTopologicalOrder, true, {},
                 Concat(kFirstPass, L({"Menet közben a", "DAG tulajdonságot", "ellenőrizzük!"}))},
        Headings{kStrongComponents, true, {}, kFirstPass}),
    [](const auto& row) { return "Code" + std::to_string(static_cast<int>(row.param.code)); });

TEST_F(EngineTest, TimedStartRunsUntilTheEndingStepPausesIt) {
  BuildWeighted(true, 2, {{1, 2, 5}});
  const int idle = controls.idleCount;
  Start(kKruskal, false);
  EXPECT_FALSE(g.Paused);
  // The first step deals with the only edge and the second finds none left, so the end, the pause
  // and the idle controls all come with the second.
  g.StepAlgorithm();
  EXPECT_FALSE(g.Finished);
  EXPECT_FALSE(g.Paused);
  EXPECT_EQ(controls.idleCount, idle);
  g.StepAlgorithm();
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(controls.idleCount, idle + 1);
}

struct Failure {
  GraphAlgorithmCode code;
  const char* utf8Message;
  bool treeButton;
  /// Whether the graph is left exactly as it was.
  bool untouched;
};

class FailureTest : public EngineTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, FailedStartLeavesEmptyListsAFreshBackupAndNoRedraw) {
  const Failure& f = GetParam();
  Build(true, 1);
  // The label x is no number, which stops Kruskal; the graph is undirected, which stops the
  // topological order; and no start vertex is set, which stops the other four codes.
  g.AddVertex("x", 140, 40);
  g.AddEdge(V(1), g.FindVertex("x"), 2);
  V(1)->D = 42;
  V(1)->Style = BlackStyle;
  // A start that fails must still have replaced the backup: the stale vertex is gone and the count
  // is 2, for vertex 1 and x.
  g.Backup.AddVertex("stale", 1, 1);
  controls.d.Append("old");
  controls.pi.Append("old");
  controls.treeButtonEnabled = !f.treeButton;
  const int idle = controls.idleCount;
  const std::size_t drawn = Drawn();

  EXPECT_EQ(StartFailure(f.code), cp1250::FromUtf8(f.utf8Message));

  EXPECT_TRUE(controls.d.Lines().empty());
  EXPECT_TRUE(controls.pi.Lines().empty());
  EXPECT_EQ(controls.verem.Lines(), kStackBoxEmpty);
  EXPECT_EQ(controls.sor.Text(), "");
  EXPECT_EQ(g.Backup.VertexCount(), 2);
  EXPECT_NE(g.Backup.FindVertex("x"), nullptr);
  EXPECT_EQ(controls.treeButtonEnabled, f.treeButton);
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(Drawn(), drawn);
  EXPECT_EQ(controls.idleCount, idle);
  // The distance and the black style were set before the start, so a start that had already reset
  // them would fail here. Kruskal's row is excused.
  if (f.untouched) {
    EXPECT_EQ(V(1)->D, 42);
    EXPECT_EQ(V(1)->Style, BlackStyle);
    EXPECT_EQ(g.FindVertex("x")->Style, WhiteStyle);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FailureTest,
    ::testing::Values(Failure{kBfs, "Nem adott meg startcsúcsot!", true, true},
                      Failure{kDijkstra, "Nem adott meg startcsúcsot!", true, true},
                      Failure{kBellmanFord, "Nem adott meg startcsúcsot!", true, true},
                      Failure{kPrim, "Nem adott meg startcsúcsot!", true, true},
                      Failure{kTopologicalOrder, "A DAG irnyított gráf", true, true},
                      Failure{kKruskal, "'x' is not a valid integer value", false, false}),
    [](const auto& row) { return "Code" + std::to_string(static_cast<int>(row.param.code)); });

TEST_F(EngineTest, StepAfterTheEndOnlyRedrawsAndAppliesIdleAgain) {
  BuildWeighted(true, 3, {{1, 2, 1}});
  Start(kKruskal);
  g.StepAlgorithm();
  g.StepAlgorithm();
  ASSERT_TRUE(g.Finished);
  const Lines pi = controls.pi.Lines();
  const TCsucsStilus style = V(3)->Style;
  const int idle = controls.idleCount;
  const std::size_t drawn = Drawn();

  g.StepAlgorithm();

  EXPECT_EQ(controls.pi.Lines(), pi);
  EXPECT_EQ(V(3)->Style, style);
  EXPECT_EQ(Arc(1, 2)->Style, BlueArcStyle);
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(g.Paused);
  EXPECT_EQ(controls.idleCount, idle + 1);
  EXPECT_GT(Drawn(), drawn);
  // The first call after the noted count is the blanking of the sheet, so the redraw is a whole
  // one.
  EXPECT_EQ(controls.image.calls[drawn].op, "Rectangle");
}

TEST_F(EngineTest, ShowTreeMarksBothArcsOfUndirectedTreeEdges) {
  BuildWeighted(true, 3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}});
  // Every arc begins red at width 6, so the edge 1-3, which no Pi names, shows that arcs outside
  // the tree are put back to the default style and width 2.
  g.SetAllStyles(GreyStyle, RedArcStyle, 6);
  V(2)->Pi = V(1);
  V(3)->Pi = V(2);
  const std::size_t drawn = Drawn();

  g.ShowTree();

  // Vertices 2 and 3 have 1 and 2 as their Pi; an undirected edge is stored as two arcs, so two
  // tree edges mean four blue arcs.
  for (auto [u, v] : {std::pair{1, 2}, {2, 1}, {2, 3}, {3, 2}}) {
    EXPECT_EQ(Arc(u, v)->Style, BlueArcStyle) << u << v;
    EXPECT_EQ(Arc(u, v)->Width, 4) << u << v;
  }
  for (auto [u, v] : {std::pair{1, 3}, {3, 1}}) {
    EXPECT_EQ(Arc(u, v)->Style, DefaultArcStyle) << u << v;
    EXPECT_EQ(Arc(u, v)->Width, 2) << u << v;
  }
  EXPECT_EQ(V(1)->Style, GreyStyle);
  EXPECT_GT(Drawn(), drawn);
}

TEST_F(EngineTest, ShowTreeMarksOnlyTheTreeArcOfADirectedPair) {
  BuildWeighted(false, 2, {{1, 2, 1}, {2, 1, 1}});
  // Only vertex 2 has a Pi, so the tree runs from 1 to 2; the arc back joins the same vertices but
  // is no tree arc.
  V(2)->Pi = V(1);
  g.ShowTree();
  EXPECT_EQ(Arc(1, 2)->Style, BlueArcStyle);
  EXPECT_EQ(Arc(2, 1)->Style, DefaultArcStyle);
  EXPECT_EQ(Arc(2, 1)->Width, 2);
}

/// Labels, positions, arcs with weights and styles, in list order.
std::string Shape(const TGrafAlap& graph) {
  std::string out;
  for (const TCsucs* v = graph.FirstVertex.get(); v; v = v->Next.get()) {
    out += v->Label + "@" + std::to_string(v->Circle.X) + "," + std::to_string(v->Circle.Y);
    out += v->Style == WhiteStyle ? "" : "(styled)";
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      // Targets go in by label and not by address, so a graph and its copy made of other nodes
      // give the same text.
      out += " " + a->Target->Label + "=" + std::to_string(a->Weight);
      if (a->Style != DefaultArcStyle || a->Width != 2) out += "(styled)";
    }
    out += "; ";
  }
  return out;
}

TEST_F(EngineTest, BackupHoldsTheGraphAsAtTheStartInDefaultStyles) {
  g.ReleaseGraph();
  g.NewGraph(false, true);
  g.AddVertex("1", 100, 50);
  g.AddVertex("2", 200, 150);
  g.AddVertex("3", 300, 250);
  g.AddEdge(V(1), V(2), 4);
  g.AddEdge(V(2), V(3), -1);
  g.AddEdge(V(3), V(1), 7);
  g.SetStartVertex(V(2));
  // Taken before the graph is restyled: the backup must match this text and not the black and red
  // graph that the start is given.
  const std::string shape = Shape(g);
  g.SetAllStyles(BlackStyle, RedArcStyle, 6);

  Start(kBfs);
  g.StepAlgorithm();
  g.StepAlgorithm();

  EXPECT_EQ(Shape(g.Backup), shape);
  EXPECT_FALSE(g.Backup.Undirected);
  EXPECT_TRUE(g.Backup.Unweighted);
  ASSERT_NE(g.Backup.StartVertex, nullptr);
  EXPECT_EQ(g.Backup.StartVertex, g.Backup.FindVertex("2"));
  // The backup's start vertex must be its own node labelled 2, not the live graph's node.
  EXPECT_NE(g.Backup.StartVertex, V(2));
}

TEST_F(EngineTest, RowsListOneItemPerVertexEachFollowedByAComma) {
  Build(false, 3);
  EXPECT_EQ(g.LabelRow(), "1,2,3,");
  V(1)->D = 0;
  V(2)->D = Infinity;
  V(3)->D = -5;
  V(2)->Pi = V(1);
  V(3)->Pi = V(1);
  EXPECT_EQ(g.DRow(), "0,#,-5,");
  EXPECT_EQ(g.PiRow(), "/,1,1,");

  Build(false, 0);
  EXPECT_EQ(g.LabelRow(), "");
  EXPECT_EQ(g.DRow(), "");
  EXPECT_EQ(g.PiRow(), "");
}

TEST_F(EngineTest, EmptyGraphFailsWhereAStartVertexIsNeeded) {
  // Without vertices there is no start vertex to set, so the message is the same as for one that
  // was not chosen.
  for (GraphAlgorithmCode code : {kBfs, kDijkstra, kBellmanFord, kPrim}) {
    Build(false, 0);
    EXPECT_EQ(StartFailure(code), cp1250::FromUtf8("Nem adott meg startcsúcsot!")) << static_cast<int>(code);
  }
}

TEST_F(EngineTest, EmptyGraphEndsAtTheFirstStepWithoutARow) {
  for (GraphAlgorithmCode code : {kDfs, kFloyd, kKruskal}) {
    Build(false, 0);
    Start(code);
    const Lines d = controls.d.Lines();
    const Lines pi = controls.pi.Lines();
    g.StepAlgorithm();
    EXPECT_TRUE(g.Finished) << static_cast<int>(code);
    EXPECT_EQ(controls.d.Lines(), d) << static_cast<int>(code);
    EXPECT_EQ(controls.pi.Lines(), pi) << static_cast<int>(code);
  }
}

TEST_F(EngineTest, EmptyGraphTopologicalOrderWritesAnEmptyOrder) {
  Build(false, 0);
  Start(kTopologicalOrder);
  const Lines headings = controls.pi.Lines();
  g.StepAlgorithm();
  EXPECT_FALSE(g.Finished);
  // The first step adds five lines, the last of them the order itself, empty because there are no
  // vertices; the second step ends the run and adds none.
  EXPECT_EQ(controls.pi.Lines(), Concat(headings, L({"DAG", "", "A sorrend:", "(a 2. verem kiírva)", ""})));
  g.StepAlgorithm();
  EXPECT_TRUE(g.Finished);
  EXPECT_EQ(controls.pi.Count(), static_cast<int>(headings.size()) + 5);
}

TEST_F(EngineTest, EmptyGraphStrongComponentsEndAtTheThirdStep) {
  Build(false, 0);
  Start(kStrongComponents);
  // Two steps pass before the end even without vertices, one more than the topological order
  // takes.
  g.StepAlgorithm();
  g.StepAlgorithm();
  EXPECT_FALSE(g.Finished);
  g.StepAlgorithm();
  EXPECT_TRUE(g.Finished);
}

}  // namespace
}  // namespace zendolo
