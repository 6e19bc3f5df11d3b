// The graph window's drawing and lists at full size. Its own main prints the
// README's figures after the runs.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QPainter>
#include <algorithm>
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
#include "graph_window.h"
#include "guard.h"
#include "help_window.h"
#include "line_list_model.h"
#include "line_list_view.h"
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
bool HasLargeStep(GraphAlgorithmCode code) { return code != kFloyd && code != kBellmanFord; }

/// Prim and Kruskal run on the undirected graph, the rest on the directed one.
bool RunsUndirected(GraphAlgorithmCode code) { return code == kPrim || code == kKruskal; }

/// One step and its frame, over the picture kept from the step before, the
/// run started again whenever it ends.
void StepOn(benchmark::State& state, const GrfText& graph, GraphAlgorithmCode code) {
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

void StepFrame(benchmark::State& state, GraphAlgorithmCode code) { StepOn(state, SheetGraph(RunsUndirected(code)), code); }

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
void LargeStepFrame(benchmark::State& state, GraphAlgorithmCode code) { StepOn(state, LargeGraph(RunsUndirected(code)), code); }

/// A whole Floyd run on 20 vertices into list views, as the window shows them;
/// the drawing is left out, to time the lists.
void FloydIntoViews(benchmark::State& state) {
  Scratch scratch;
  const auto graph = CompleteGraph(20, false);
  for (auto _ : state) {
    ResetPeakResident();
    const long before = ResidentKilobytes();
    QtListControls controls;
    ui::LineListView d;
    ui::LineListView pi;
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
    state.counters["peak_MiB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
    state.counters["before_MiB"] = static_cast<double>(before) / 1024.0;
  }
}

/// Answers every file dialog with one file and keeps the errors off the screen.
class OneFilePlatform final : public ui::Dialogs, public ui::ErrorDisplay {
 public:
  explicit OneFilePlatform(std::filesystem::path file) : file_(std::move(file)) {}
  std::optional<std::filesystem::path> OpenFileName(QWidget*, const ui::FileDialogKind&) override { return file_; }
  std::optional<std::filesystem::path> SaveFileName(QWidget*, const ui::FileDialogKind&) override { return file_; }
  void ShowError(QWidget*, const QString& message) override { errors.append(message); }
  QStringList errors;

 private:
  std::filesystem::path file_;
};

/// The mean of a part of the gaps, from the fraction first to the fraction last.
double MeanGap(const std::vector<qint64>& ticks, double first, double last) {
  const auto from = static_cast<std::size_t>(first * static_cast<double>(ticks.size() - 1)) + 1;
  const auto to = static_cast<std::size_t>(last * static_cast<double>(ticks.size() - 1));
  return static_cast<double>(ticks[to] - ticks[from - 1]) / static_cast<double>(to - from + 1) / 1e6;
}

int FloydItem() {
  for (std::size_t k = 0; k < kAlgorithmItems.size(); ++k) {
    if (kAlgorithmItems[k].code == kFloyd) return static_cast<int>(k);
  }
  return -1;
}

/// A timed Floyd run on the complete graph of 20 vertices in the real graph
/// window, shown, at a delay of 1 ms: the time between ticks in the first and
/// the last tenth of the run, the memory the result lists hold for their text,
/// and the process's peak resident set during the run.
void FloydInTheWindow(benchmark::State& state) {
  Scratch scratch;
  OneFilePlatform platform(scratch.Write("floyd.grf", CompleteGraph(20, false).Text()));
  for (auto _ : state) {
    ResetPeakResident();
    ui::TForm2 help;
    ui::TForm1 window({platform, platform}, help);
    window.show();
    window.findChild<QAction*>(QStringLiteral("Megnyit1"))->trigger();
    window.findChild<QWidget*>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>().at(3)->click();
    auto* image = window.findChild<QWidget*>(QStringLiteral("Image1"));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(25, 25));
    auto& algorithms = *window.findChild<QComboBox*>(QStringLiteral("algvalaszt"));
    const int floyd = FloydItem();
    algorithms.setCurrentIndex(floyd);
    emit algorithms.activated(floyd);
    window.findChild<QComboBox*>(QStringLiteral("kesleltetes"))->setEditText(QStringLiteral("1"));
    std::vector<qint64> ticks;
    QElapsedTimer clock;
    QObject::connect(window.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout, &window,
                     [&] { ticks.push_back(clock.nsecsElapsed()); });
    const long before = ResidentKilobytes();
    clock.start();
    window.findChild<QPushButton*>(QStringLiteral("start"))->click();
    while (!window.Graph().Finished && platform.errors.isEmpty()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    if (!platform.errors.isEmpty() || ticks.size() < 100) {
      state.SkipWithError(("the run did not go through: " + platform.errors.join(" ").toStdString()).c_str());
      return;
    }
    const auto* d = window.findChild<ui::LineListView*>(QStringLiteral("d"));
    const auto* pi = window.findChild<ui::LineListView*>(QStringLiteral("pi"));
    const auto& dLines = static_cast<const ui::LineListModel*>(d->model())->Buffer();
    const auto& piLines = static_cast<const ui::LineListModel*>(pi->model())->Buffer();
    state.counters["ticks"] = static_cast<double>(ticks.size());
    state.counters["first_ms"] = MeanGap(ticks, 0.0, 0.1);
    state.counters["last_ms"] = MeanGap(ticks, 0.9, 1.0);
    state.counters["text_MB"] = static_cast<double>(dLines.TextBytes() + piLines.TextBytes()) / (1 << 20);
    state.counters["held_MB"] = static_cast<double>(dLines.HeldBytes() + piLines.HeldBytes()) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
    state.counters["before_MiB"] = static_cast<double>(before) / 1024.0;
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

/// Opening a 100 000-vertex file with 20 arcs per vertex in the real graph
/// window, shown, while a 10 ms timer ticks: the longest pause between ticks
/// until the load is in (the progress dialog closes) and the whole open with
/// the drawing of the graph that follows it.
void BigOpenInTheWindow(benchmark::State& state) {
  Scratch scratch;
  OneFilePlatform platform(scratch.Write("big.grf", RingGraph(100'000, 20, false).Text()));
  for (auto _ : state) {
    ui::TForm2 help;
    ui::TForm1 window({platform, platform}, help);
    window.show();
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 dialogSeen = -1;
    bool loading = true;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &window, [&] {
      const qint64 now = clock.nsecsElapsed();
      const auto* dialog = window.findChild<QWidget*>(QStringLiteral("MegnyitasFolyamat"));
      if (dialog && dialog->isVisible() && dialogSeen < 0) dialogSeen = now;
      if (dialogSeen >= 0 && (!dialog || !dialog->isVisible())) loading = false;
      if (loading) longest = std::max(longest, now - last);
      last = now;
    });
    ticks.start(10);
    clock.start();
    window.findChild<QAction*>(QStringLiteral("Megnyit1"))->trigger();
    const qint64 whole = clock.nsecsElapsed();
    if (!platform.errors.isEmpty() || window.Graph().VertexCount() != 100'000 || dialogSeen < 0) {
      state.SkipWithError("the file did not open with its progress dialog");
      return;
    }
    state.counters["longest_pause_ms"] = static_cast<double>(longest) / 1e6;
    state.counters["dialog_after_ms"] = static_cast<double>(dialogSeen) / 1e6;
    state.counters["whole_ms"] = static_cast<double>(whole) / 1e6;
  }
}

void Register() {
  benchmark::RegisterBenchmark("floyd/20_vertices_in_the_window", FloydInTheWindow)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(1);
  benchmark::RegisterBenchmark("frame/qt_canvas", Frame, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/bare_painter", BareFrame, false)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/undirected", Frame, true)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("frame/undirected_both_ways", BothWaysFrame)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5);
  for (const AlgorithmItem& item : kAlgorithmItems) {
    benchmark::RegisterBenchmark(("step/" + std::to_string(static_cast<int>(item.code))).c_str(), StepFrame, item.code)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    if (!HasLargeStep(item.code)) continue;
    benchmark::RegisterBenchmark(("large_step/" + std::to_string(static_cast<int>(item.code))).c_str(), LargeStepFrame, item.code)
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
  // One run: drawing the two million arrows once the file is in takes half a minute.
  benchmark::RegisterBenchmark("open/100000_vertices_in_the_window", BigOpenInTheWindow)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

/// The algorithm's name in the figures: its help page's, which is plain ASCII.
std::string FigureName(const GraphAlgorithm& algorithm) {
  std::string_view page = algorithm.helpPage;
  return std::string(page.substr(0, page.find('.')));
}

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
  for (const GraphAlgorithm& algorithm : kGraphAlgorithms) {
    const GraphAlgorithmCode code = algorithm.code;
    const std::string key = std::to_string(static_cast<int>(code));
    const std::string name = FigureName(algorithm);
    const double step = Median(r, "step/" + key);
    std::printf("| One step and frame, sheet graph, %s / bare frame | %.3f ms = %.2f | <= 1.0 |\n", name.c_str(),
                step * 1e3, step / bare);
    if (!HasLargeStep(code)) continue;
    const double large = Median(r, "large_step/" + key);
    std::printf("| One step and frame, 2 000 vertices and %.0f arcs / sheet graph, %s | %.3f ms / %.3f ms = %.2f | <= 2 |\n",
                Counter(r, "large_step/" + key, "arcs"), name.c_str(), large * 1e3, step * 1e3, large / step);
  }
  std::printf("| Floyd, 20 vertices, %.0f lines into the d and pi views | %.0f ms, %.1f MB | < 1 s, < 100 MB |\n",
              Counter(r, "floyd/20_vertices_into_views", "lines"),
              Median(r, "floyd/20_vertices_into_views") * 1e3,
              Counter(r, "floyd/20_vertices_into_views", "MB"));
  std::printf("| The same run: peak resident set of the process, and before the run | %.1f MiB, %.1f MiB | <= 48 MiB |\n",
              Counter(r, "floyd/20_vertices_into_views", "peak_MiB"),
              Counter(r, "floyd/20_vertices_into_views", "before_MiB"));
  const char* window = "floyd/20_vertices_in_the_window";
  const double first = Counter(r, window, "first_ms");
  const double last = Counter(r, window, "last_ms");
  std::printf("| Floyd, 20 vertices, timed at 1 ms in the window (%.0f ticks): time between ticks, first / last tenth "
              "| %.2f ms / %.2f ms = %.2f | <= 1.5 |\n",
              Counter(r, window, "ticks"), first, last, last / first);
  std::printf("| The same run: memory the d and pi lists hold / their text | %.1f MB / %.1f MB = %.2f | <= 1.2 |\n",
              Counter(r, window, "held_MB"), Counter(r, window, "text_MB"),
              Counter(r, window, "held_MB") / Counter(r, window, "text_MB"));
  std::printf("| The same run: peak resident set of the process, and before the run | %.1f MiB, %.1f MiB | <= 48 MiB |\n",
              Counter(r, window, "peak_MiB"), Counter(r, window, "before_MiB"));
  std::printf("| Open a file of one 1 MB field until its message (%.0f characters) is up | %.1f ms | < 1 s |\n",
              Counter(r, "open/one_megabyte_field_message", "chars"),
              Median(r, "open/one_megabyte_field_message") * 1e3);
  const char* big = "open/100000_vertices_in_the_window";
  std::printf("| Open a 100 000-vertex file, 20 arcs per vertex, in the window: progress dialog up after / longest pause "
              "between 10 ms ticks while it loads / whole open with the drawing | %.0f ms / %.0f ms / %.0f ms | "
              "about 500 ms / < 100 ms / |\n",
              Counter(r, big, "dialog_after_ms"), Counter(r, big, "longest_pause_ms"), Counter(r, big, "whole_ms"));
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
