// The graph window's picture on the Qt canvas: each undirected edge drawn once,
// and each step painted over the kept picture, give the pixels of the whole
// drawing of both arcs of every edge.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <random>
#include <string>

#include "algorithms/algorithm_items.h"
#include "algorithms/graf.h"
#include "bench_graphs.h"
#include "graph/drawn_graph.h"
#include "line_list_model.h"
#include "qt_canvas.h"
#include "recording_canvas.h"
#include "sheet_canvas.h"
#include "temp_folder.h"
#include "text/errors.h"

namespace zendolo {
namespace {

/// Pixels in which two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  if (a == b) return 0;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

/// n vertices at random places on the sheet (some overlapping, some at its
/// edges) with random arcs and weights, undirected edges listed at both ends.
bench::GrfText RandomGraph(std::mt19937& random, int n, int arcs, bool undirected) {
  bench::GrfText g;
  g.undirected = undirected;
  g.targets.resize(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) {
    g.places.emplace_back(static_cast<int>(random() % 740) - 20, static_cast<int>(random() % 390) - 20);
  }
  for (int k = 0; k < arcs; ++k) {
    const int u = static_cast<int>(random() % static_cast<unsigned>(n));
    const int v = static_cast<int>(random() % static_cast<unsigned>(n));
    if (u == v) continue;
    g.targets[static_cast<std::size_t>(u)].push_back(v);
    if (undirected) g.targets[static_cast<std::size_t>(v)].push_back(u);
  }
  return g;
}

/// A graph window's graph over the window's canvas, at a scale, opened from a
/// generated file.
class QtGraph {
 public:
  explicit QtGraph(double scale = 1.0) : scale_(scale), controls(700, 350), g(controls) {
    g.NewGraph(false, false);
    if (scale != 1.0) controls.image.SetScale(scale, 1.0);
  }

  void Open(const bench::GrfText& graph, bool unweighted = false) {
    const auto file = folder / "graph.grf";
    std::ofstream(file, std::ios::binary) << graph.Text();
    g.OpenGraph(file, unweighted);
    g.SetStartVertex(g.FirstVertex.get());
    g.SetShowNumbers(true);
    g.Redraw();
  }

  /// Labels with letters that reach past their box: accents above capitals,
  /// tails below, overhangs. (Some algorithms take the labels for numbers.)
  void UseLetterLabels() {
    int k = 0;
    for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      if (++k % 3 == 0) v->Label = (k % 2 ? "\xD5jf" : "W\xC1g") + std::to_string(k);
    }
    g.Redraw();
  }

  /// The shown picture a whole drawing of the graph paints.
  QImage WholePicture() const {
    ui::SheetCanvas canvas(700, 350);
    if (scale_ != 1.0) canvas.SetScale(scale_, 1.0);
    TRajzlap sheet;
    sheet.Init(&canvas);
    g.Draw(sheet, 1, nullptr);
    return canvas.ShownImage();
  }

  const QImage& Picture() const { return controls.image.ShownImage(); }

 private:
  double scale_;

 public:
  test_support::TempFolder folder;
  bench::ControlsOver<MemoryLineSink, ui::SheetCanvas> controls;
  TGraf g;
};

/// The picture of every arc drawn whole, both arcs of each undirected edge.
QImage BothWaysPicture(const TGrafAlap& g) {
  ui::QtCanvas canvas(700, 350);
  TRajzlap sheet;
  sheet.Init(&canvas);
  DrawnGraph drawn;
  drawn.Read(g);
  drawn.Draw(sheet);
  return canvas.Image();
}

/// Gives some arcs, one direction of an edge only, other colours, widths and
/// weights.
void Restyle(TGrafAlap& g, std::mt19937& random) {
  static constexpr TElStilus kStyles[] = {DefaultArcStyle, RedArcStyle, BlueArcStyle, {0x00AA00, 0x0000FF}};
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    for (TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      if (random() % 3 != 0) continue;
      a->Style = kStyles[random() % 4];
      a->Width = static_cast<int32_t>(random() % 4) + 1;
      if (random() % 4 == 0) a->Weight = static_cast<int32_t>(random() % 2001) - 1000;
    }
  }
}

TEST(DrawnOnce, UndirectedEdgesPaintWhatBothArcsPaint) {
  QtGraph sheetGraph;
  sheetGraph.Open(bench::SheetGraph(true));
  sheetGraph.g.AlgorithmCode = kPrim;
  sheetGraph.g.StartAlgorithm(true);
  for (int k = 0; k < 30; ++k) sheetGraph.g.StepAlgorithm();
  EXPECT_EQ(DifferingPixels(sheetGraph.WholePicture(), BothWaysPicture(sheetGraph.g)), 0) << "sheet graph";

  // The calls show what is left out: one line for each of the 800 edges.
  test_support::RecordingCanvas recording;
  TRajzlap sheet;
  sheet.Init(&recording);
  sheetGraph.g.Draw(sheet, 1, nullptr);
  EXPECT_EQ(recording.Of("LineTo").size(), 800u);
  EXPECT_LT(recording.Of("TextOut").size(), 98u + 2 * 800u);

  std::mt19937 random(16);
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    QtGraph graph;
    graph.Open(RandomGraph(random, 8 + trial * 4, 20 + trial * 10, true), trial % 4 == 3);
    graph.UseLetterLabels();
    Restyle(graph.g, random);
    EXPECT_EQ(DifferingPixels(graph.WholePicture(), BothWaysPicture(graph.g)), 0);
  }
}

/// Steps a run, now and then a step back, comparing the kept picture with a
/// whole drawing after each.
void ExpectEveryStepWhole(QtGraph& graph, GraphAlgorithmCode code, std::mt19937& random) {
  graph.g.AlgorithmCode = code;
  graph.g.StartAlgorithm(true);
  ASSERT_EQ(DifferingPixels(graph.Picture(), graph.WholePicture()), 0) << "start";
  for (int step = 0; step < 80 && !graph.g.Finished; ++step) {
    if (graph.g.CanStepBack() && random() % 5 == 0) {
      graph.g.StepBack();
    } else {
      graph.g.StepAlgorithm();
    }
    ASSERT_EQ(DifferingPixels(graph.Picture(), graph.WholePicture()), 0) << "step " << step;
  }
  graph.g.ShowTree();
  ASSERT_EQ(DifferingPixels(graph.Picture(), graph.WholePicture()), 0) << "tree";
}

TEST(KeptPicture, EveryStepOfEveryAlgorithmPaintsTheWholeDrawing) {
  std::mt19937 random(7);
  for (const AlgorithmItem& item : kAlgorithmItems) {
    for (const bool undirected : {false, true}) {
      // Topological order needs a directed graph.
      if (undirected && item.code == kTopologicalOrder) continue;
      SCOPED_TRACE(::testing::Message() << "code " << static_cast<int>(item.code) << " undirected " << undirected);
      QtGraph graph;
      graph.Open(RandomGraph(random, 24, 50, undirected));
      ExpectEveryStepWhole(graph, item.code, random);
    }
  }
  QtGraph sheetGraph;
  sheetGraph.Open(bench::SheetGraph(false));
  ExpectEveryStepWhole(sheetGraph, kDijkstra, random);
}

TEST(KeptPicture, EditingPaintsTheWholeDrawing) {
  std::mt19937 random(11);
  for (const bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    QtGraph graph;
    graph.Open(RandomGraph(random, 16, 30, undirected));
    graph.UseLetterLabels();
    TGraf& g = graph.g;
    for (int edit = 0; edit < 120; ++edit) {
      const int x = static_cast<int>(random() % 700);
      const int y = static_cast<int>(random() % 350);
      TCsucs* const some = g.VertexByIndex(static_cast<int32_t>(random() % 20) + 1);
      const auto at = [](const TCsucs* v) { return std::pair{v->Circle.X, v->Circle.Y}; };
      const unsigned kind = random() % 8;
      // An edit the graph refuses (a label taken, an edge there) changes
      // nothing.
      try {
        switch (kind) {
          case 0:  // a new vertex, or deleting one
            g.EditModeChanged(static_cast<int>(SheetMode::kVertexEditing));
            g.MouseDown(MouseButton::Right, x, y);
            g.MouseUp(MouseButton::Right, x, y);
            break;
          case 1:
          case 2:  // dragging a vertex
            if (!some) break;
            g.EditModeChanged(static_cast<int>(SheetMode::kVertexEditing));
            g.MouseDown(MouseButton::Left, at(some).first, at(some).second);
            g.MouseMove(x, y);
            g.MouseMove((x + at(some).first) / 2, y / 2);
            g.MouseUp(MouseButton::Left, x, y);
            break;
          case 3:
          case 4: {  // adding or deleting an edge
            TCsucs* const other = g.VertexByIndex(static_cast<int32_t>(random() % 20) + 1);
            if (!some || !other || some == other) break;
            const MouseButton button = random() % 3 == 0 ? MouseButton::Right : MouseButton::Left;
            g.EditModeChanged(static_cast<int>(SheetMode::kEdgeEditing));
            g.MouseDown(button, at(some).first, at(some).second);
            g.MouseUp(button, at(other).first, at(other).second);
            break;
          }
          case 5:  // another start vertex
            if (!some) break;
            g.EditModeChanged(static_cast<int>(SheetMode::kStartVertexChoice));
            g.MouseDown(MouseButton::Left, at(some).first, at(some).second);
            break;
          case 6:
            g.SetShowNumbers(!g.ShowNumbers);
            g.Redraw();
            break;
          default:
            g.EdgeTypeChanged(static_cast<int>(random() % 2));
            break;
        }
      } catch (const Error&) {
      }
      ASSERT_EQ(DifferingPixels(graph.Picture(), graph.WholePicture()), 0)
          << "edit " << edit << " of kind " << kind;
    }
  }
}

TEST(KeptPicture, AScaledWindowShowsTheWholeDrawingAfterEveryStep) {
  std::mt19937 random(5);
  for (const double scale : {1.5, 0.75, 2.0}) {
    SCOPED_TRACE(scale);
    QtGraph graph(scale);
    graph.Open(RandomGraph(random, 30, 70, scale == 0.75));
    ExpectEveryStepWhole(graph, kDijkstra, random);
  }
}

}  // namespace
}  // namespace zendolo
