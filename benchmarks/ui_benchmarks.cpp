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

void Frame(benchmark::State& state, bool undirected) {
  Scratch scratch;
  QtControls controls(700, 350);
  TGraf g(controls);
  g.NewGraph(false, false);
  Open(g, scratch, SheetGraph(undirected), "sheet.grf");
  for (auto _ : state) g.Redraw();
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

/// One step and its frame of an algorithm on the sheet graph, the run started
/// again whenever it ends.
void StepFrame(benchmark::State& state, uint8_t code) {
  Scratch scratch;
  QtControls controls(700, 350);
  TGraf g(controls);
  g.NewGraph(false, false);
  const bool undirected = code == kPrim || code == kKruskal;
  Open(g, scratch, SheetGraph(undirected), "sheet.grf");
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
}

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
  for (const AlgorithmItem& item : kAlgorithmItems) {
    benchmark::RegisterBenchmark(("step/" + std::to_string(item.code)).c_str(), StepFrame, item.code)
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
  std::printf("| Frame of the sheet graph: Qt canvas / bare QPainter | %.2f ms / %.2f ms = %.2f | <= 1.0 |\n",
              qt * 1e3, bare * 1e3, qt / bare);
  for (uint8_t code = 0; code < 9; ++code) {
    const double step = Median(r, "step/" + std::to_string(code));
    std::printf("| One step and frame, %s / bare frame | %.2f ms = %.2f | |\n", kCodeNames[code],
                step * 1e3, step / bare);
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
