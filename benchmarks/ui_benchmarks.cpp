// The graph window's drawing and lists at full size. Its own main prints the
// README's figures after the runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "algorithms/algorithm_items.h"
#include "algorithms/graf.h"
#include "bare_painter.h"
#include "bench_graphs.h"
#include "bench_support.h"
#include "fake_graph_controls.h"
#include "graph/drawn_graph.h"
#include "guard.h"
#include "line_list_model.h"
#include "qt_canvas.h"
#include "text/errors.h"
#include "window_style.h"

namespace zendolo::bench {
namespace {

/// The graph window's controls over the Qt list models and the Qt canvas, or
/// a canvas that draws nothing to time the lists alone.
using QtControls = ControlsOver<ui::LineListModel, ui::QtCanvas>;
using QtListControls = ControlsOver<ui::LineListModel, NullCanvas>;

/// The window's graph holding a generated graph, numbers on, start at vertex 1.
void Open(TGraf& g, const Scratch& scratch, const GrfText& graph, const char* name) {
  g.OpenGraph(scratch.Write(name, graph.Text()), false);
  g.SetStartVertex(g.FirstVertex.get());
  g.SetShowNumbers(true);
}

/// The whole frame of the sheet graph, as after a new size or scale.
void Frame(benchmark::State& state, bool undirected) {
  Scratch scratch;
  QtControls controls(700, 350);
  TGraf g(controls);
  g.NewGraph(false, false);
  Open(g, scratch, SheetGraph(undirected), "sheet.grf");
  for (auto _ : state) g.Draw(g.Sheet, g.NextLabel, nullptr);
}

/// The whole frame of the undirected sheet graph with both arcs of every edge drawn.
void BothWaysFrame(benchmark::State& state) {
  Scratch scratch;
  QtControls controls(700, 350);
  TGraf g(controls);
  g.NewGraph(false, false);
  Open(g, scratch, SheetGraph(true), "sheet.grf");
  DrawnGraph drawn;
  drawn.Read(g);
  for (auto _ : state) {
    g.Sheet.Clear();
    drawn.Draw(g.Sheet);
  }
}

/// The same frame's calls painted by a bare QPainter loop.
void BareFrame(benchmark::State& state, bool undirected) {
  Scratch scratch;
  test_support::FakeGraphControls controls;
  test_support::UseQtTextMetrics(controls.image);
  TGraf g(controls);
  g.NewGraph(false, false);
  Open(g, scratch, SheetGraph(undirected), "sheet.grf");
  controls.image.calls.clear();
  g.Redraw();
  const auto calls = controls.image.calls;
  QImage image = test_support::BlankPicture(700, 350);
  QPainter painter(&image);
  for (auto _ : state) test_support::PaintBare(calls, painter);
}

/// Floyd's and Bellman-Ford's steps on 2 000 vertices are their lists' and passes' time, not drawing.
bool HasLargeStep(uint8_t code) { return code != kFloyd && code != kBellmanFord; }

/// Prim and Kruskal run on the undirected graph, the rest on the directed one.
bool RunsUndirected(uint8_t code) { return code == kPrim || code == kKruskal; }

/// One step and its frame, over the picture kept from the step before, the
/// run started again whenever it ends.
void StepOn(benchmark::State& state, const GrfText& graph, uint8_t code) {
  Scratch scratch;
  QtControls controls(700, 350);
  TGraf g(controls);
  g.NewGraph(false, false);
  Open(g, scratch, graph, "graph.grf");
  g.AlgorithmCode = code;
  g.StartAlgorithm(true);
  for (auto _ : state) {
    if (g.Finished) {
      state.PauseTiming();
      g.StartAlgorithm(true);
      state.ResumeTiming();
    }
    g.StepAlgorithm();
  }
  double arcs = 0;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) ++arcs;
  }
  state.counters["arcs"] = arcs;
}

void StepFrame(benchmark::State& state, uint8_t code) { StepOn(state, SheetGraph(RunsUndirected(code)), code); }

/// 2 000 vertices on a grid over the whole sheet and about 10 000 arcs: the
/// directed growth graph, or undirected edges to the right and lower
/// neighbours and, from every other vertex, the lower right one.
GrfText LargeGraph(bool undirected) {
  GrfText g = GrowthGraph(2000, Kind::kDirected);
  if (!undirected) return g;
  int cols = 1;
  while (cols * cols < 2000) ++cols;
  g.undirected = true;
  for (auto& targets : g.targets) targets.clear();
  const auto link = [&](int u, int r, int c) {
    if (c < 0 || c >= cols || r * cols + c >= 2000) return;
    const int v = r * cols + c;
    g.targets[static_cast<std::size_t>(u)].push_back(v);
    g.targets[static_cast<std::size_t>(v)].push_back(u);
  };
  for (int v = 0; v < 2000; ++v) {
    link(v, v / cols, v % cols + 1);
    link(v, v / cols + 1, v % cols);
    if (v % 2 == 0) link(v, v / cols + 1, v % cols + 1);
  }
  return g;
}

/// The same on the large graph.
void LargeStepFrame(benchmark::State& state, uint8_t code) { StepOn(state, LargeGraph(RunsUndirected(code)), code); }

/// A whole Floyd run on 20 vertices into list views, as the window shows them;
/// the drawing is left out, to time the lists.
void FloydIntoViews(benchmark::State& state) {
  Scratch scratch;
  const auto graph = CompleteGraph(20, false);
  for (auto _ : state) {
    const long before = ResidentKilobytes();
    QtListControls controls;
    QListView d;
    QListView pi;
    ui::ShowLines(d, controls.d, 0xAAFFD2);
    ui::ShowLines(pi, controls.pi, 0xAAFFD2);
    d.show();
    pi.show();
    TGraf g(controls);
    g.NewGraph(false, false);
    Open(g, scratch, graph, "floyd.grf");
    g.SetShowNumbers(false);
    g.AlgorithmCode = kFloyd;
    g.StartAlgorithm(true);
    while (!g.Finished) g.StepAlgorithm();
    QApplication::processEvents();
    state.counters["lines"] = controls.d.Count() + controls.pi.Count();
    state.counters["MB"] = static_cast<double>(ResidentKilobytes() - before) / 1024.0;
  }
}

/// Opening a file whose first line is one 1 MB field, as a picture opened as
/// a graph is, until its message box is up.
void HugeFieldMessage(benchmark::State& state) {
  Scratch scratch;
  const auto file = scratch.Write("picture.grf", "\x89PNG" + std::string(1 << 20, 'x') + "\r\n");
  test_support::FakeGraphControls controls;
  TGraf g(controls);
  g.NewGraph(false, false);
  for (auto _ : state) {
    QString message;
    try {
      g.OpenGraph(file, false);
    } catch (const Error& e) {
      message = ui::VisibleMessage(e.Message());
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zendolo"), message);
    box.show();
    QApplication::processEvents();
    state.counters["chars"] = static_cast<double>(message.size());
  }
}

void Register() {
  benchmark::RegisterBenchmark("frame/qt_canvas", Frame, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/bare_painter", BareFrame, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/undirected", Frame, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/undirected_both_ways", BothWaysFrame)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5);
  for (const AlgorithmItem& item : kAlgorithmItems) {
    benchmark::RegisterBenchmark(("step/" + std::to_string(item.code)).c_str(), StepFrame, item.code)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    if (!HasLargeStep(item.code)) continue;
    benchmark::RegisterBenchmark(("large_step/" + std::to_string(item.code)).c_str(), LargeStepFrame, item.code)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
  }
  benchmark::RegisterBenchmark("floyd/20_vertices_into_views", FloydIntoViews)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(3);
  benchmark::RegisterBenchmark("open/one_megabyte_field_message", HugeFieldMessage)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(3);
}

const char* const kCodeNames[] = {"BFS", "DFS", "Dijkstra", "Bellman-Ford", "Floyd",
                                  "Prim", "Kruskal", "topological order", "strong components"};

void PrintFigures(const FigureReporter& r) {
  const double qt = Median(r, "frame/qt_canvas");
  const double bare = Median(r, "frame/bare_painter");
  std::printf("\n## Figures (medians)\n\n| Measure | Value | Aim |\n|---|---|---|\n");
  std::printf("| Whole frame of the sheet graph: Qt canvas / bare QPainter | %.2f ms / %.2f ms = %.2f | <= 1.0 |\n",
              qt * 1e3, bare * 1e3, qt / bare);
  const double once = Median(r, "frame/undirected");
  const double both = Median(r, "frame/undirected_both_ways");
  std::printf("| Whole frame of the undirected sheet graph: each edge once / both arcs | %.2f ms / %.2f ms = %.2f | < 1 |\n",
              once * 1e3, both * 1e3, once / both);
  for (uint8_t code = 0; code < 9; ++code) {
    const std::string key = std::to_string(code);
    const double step = Median(r, "step/" + key);
    std::printf("| One step and frame, sheet graph, %s / bare frame | %.3f ms = %.2f | <= 1.0 |\n", kCodeNames[code],
                step * 1e3, step / bare);
    if (!HasLargeStep(code)) continue;
    const double large = Median(r, "large_step/" + key);
    std::printf("| One step and frame, 2 000 vertices and %.0f arcs / sheet graph, %s | %.3f ms / %.3f ms = %.2f | <= 2 |\n",
                Counter(r, "large_step/" + key, "arcs"), kCodeNames[code], large * 1e3, step * 1e3, large / step);
  }
  std::printf("| Floyd, 20 vertices, %.0f lines into the d and pi views | %.0f ms, %.1f MB | < 1 s, < 100 MB |\n",
              Counter(r, "floyd/20_vertices_into_views", "lines"),
              Median(r, "floyd/20_vertices_into_views") * 1e3,
              Counter(r, "floyd/20_vertices_into_views", "MB"));
  std::printf("| Open a file of one 1 MB field until its message (%.0f characters) is up | %.1f ms | < 1 s |\n",
              Counter(r, "open/one_megabyte_field_message", "chars"),
              Median(r, "open/one_megabyte_field_message") * 1e3);
}

}  // namespace
}  // namespace zendolo::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zendolo::bench::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  zendolo::bench::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  zendolo::bench::PrintFigures(reporter);
  benchmark::Shutdown();
  return 0;
}
