/*
 * Measures how drawing, algorithm runs, step history and file work scale with the graph, and
 * prints the results as a Markdown table beside their aims. The Register functions build benchmark
 * names from parts, main runs what they registered through a FigureReporter, and PrintFigures
 * builds the same names again to look up times and counters. A name changed on one side alone is
 * therefore not found and its figure prints as NaN. The benchmarks share one scratch folder, where
 * each writes its input before reading it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/graf.h"
#include "bench_graphs.h"
#include "bench_support.h"
#include "text/sinks.h"

namespace zendolo::bench {
namespace {

namespace fs = std::filesystem;

// The folder is made at the first call and removed when the program exits. Benchmarks that use the
// same file name overwrite each other's file, so each writes its text just before loading it.
Scratch& Files() {
  static Scratch scratch;
  return scratch;
}

/// A window's graph loaded from a generated text, its start vertex the first vertex.
struct LoadedGraph {
  // The start vertex can be set once the load has made the vertices; it is taken from the loaded
  // graph's own list.
  explicit LoadedGraph(const GrfText& text, const std::string& name) : g(controls) {
    g.NewGraph(text.undirected, false);
    MemoryLineSink pending;
    g.LoadFromFile(Files().Write(name, text.Text()), false, pending);
    g.SetStartVertex(g.FirstVertex.get());
  }
  // Declared before g, since g is constructed with a reference to it: members are made in order of
  // declaration and destroyed in reverse, so the controls outlive the graph.
  BenchControls controls;
  TGraf g;
};

/// One whole run, started and ticked to its end; returns the number of ticks.
int RunToEnd(TGraf& g, GraphAlgorithmCode code) {
  // The code is set before the start, which takes no algorithm of its own. Finished is tested
  // before each tick, so a run already over after its start returns 0.
  g.AlgorithmCode = code;
  g.StartAlgorithm(true);
  int ticks = 0;
  while (!g.Finished) {
    g.StepAlgorithm();
    ++ticks;
  }
  return ticks;
}

/// Restores the graph's arcs and colours from a pristine copy between runs.
void Restore(TGraf& g, const TGrafAlap& pristine) {
  // The graph takes the copy's directedness before its contents. The start vertex is then set
  // again from g's own list, never from a vertex of the pristine copy.
  g.Init(pristine.IsUndirected(), false);
  g.CopyFrom(pristine);
  g.SetStartVertex(g.FirstVertex.get());
}

// Building and loading the sheet graph stay outside the timed loop, which holds nothing but
// Redraw.
void RegisterDraw() {
  for (const bool undirected : {false, true}) {
    const std::string name = std::string("draw/sheet/") + (undirected ? "undirected" : "directed");
    benchmark::RegisterBenchmark(name.c_str(), [undirected](benchmark::State& state) {
      LoadedGraph loaded(SheetGraph(undirected), "sheet.grf");
      loaded.g.SetShowNumbers(true);
      for (auto _ : state) loaded.g.Redraw();
    })->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
  }
}

// Ties an algorithm to the word that stands for it in benchmark names: "bfs" gives
// "run/bfs/directed/64".
struct Code {
  const char* name;
  GraphAlgorithmCode code;
};

// Used both to register the growth runs and to print them. Floyd is not among them; it has its own
// benchmark of the start alone.
constexpr Code kRunCodes[] = {{"bfs", kBfs},          {"dfs", kDfs},
                              {"dijkstra", kDijkstra}, {"bellman-ford", kBellmanFord},
                              {"prim", kPrim},         {"kruskal", kKruskal},
                              {"topological", kTopologicalOrder},
                              {"strong", kStrongComponents}};
// Each size doubles the one before, so the points lie evenly spaced on the log scale that
// GrowthExponent fits. It needs a time for each of these sizes.
constexpr int kGrowthSizes[] = {64, 128, 256, 512};

void RegisterGrowth() {
  for (const Kind kind : {Kind::kDirected, Kind::kUndirected, Kind::kDag}) {
    for (const Code& c : kRunCodes) {
      // Topological order is run on the DAG alone, so its directed and undirected exponents print
      // as NaN.
      if (c.code == kTopologicalOrder && kind != Kind::kDag) continue;
      for (const int n : kGrowthSizes) {
        const std::string name = std::string("run/") + c.name + "/" + KindName(kind) + "/" + std::to_string(n);
        benchmark::RegisterBenchmark(name.c_str(), [kind, c, n](benchmark::State& state) {
          LoadedGraph loaded(GrowthGraph(n, kind), "growth.grf");
          // A copy taken before the first run, from which each pass starts, so that what a run
          // leaves in the graph does not reach the next.
          TGrafAlap pristine;
          pristine.Init(loaded.g.IsUndirected(), false);
          pristine.CopyFrom(loaded.g);
          for (auto _ : state) {
            // Restoring copies a whole graph, so the clock is stopped for it; otherwise its cost
            // would blur the growth of the run itself.
            state.PauseTiming();
            Restore(loaded.g, pristine);
            state.ResumeTiming();
            benchmark::DoNotOptimize(RunToEnd(loaded.g, c.code));
          }
        })->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
      }
    }
  }
}

// Times StartAlgorithm without a single tick, over and over on one loaded graph. Two sizes, one
// twice the other, are enough for the growth ratio in the table.
void RegisterFloydStart() {
  for (const int n : {1000, 2000}) {
    const std::string name = "floyd-start/" + std::to_string(n);
    benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& state) {
      LoadedGraph loaded(GrowthGraph(n, Kind::kDirected), "floyd.grf");
      loaded.g.AlgorithmCode = kFloyd;
      for (auto _ : state) loaded.g.StartAlgorithm(true);
    })->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
  }
}

constexpr Code kCompleteCodes[] = {{"bfs", kBfs}, {"dijkstra", kDijkstra},
                                   {"bellman-ford", kBellmanFord}, {"prim", kPrim}};

void RegisterCompleteStep() {
  for (const bool undirected : {false, true}) {
    for (const Code& c : kCompleteCodes) {
      const std::string name = std::string("complete-step/") + c.name + "/" + (undirected ? "undirected" : "directed");
      benchmark::RegisterBenchmark(name.c_str(), [undirected, c](benchmark::State& state) {
        LoadedGraph loaded(CompleteGraph(100, undirected), "complete.grf");
        int ticks = 0;
        // Keeps the tick count of the last run, start included in the time but not in the count.
        // PrintFigures divides the median time by this counter to get the time of a step.
        for (auto _ : state) ticks = RunToEnd(loaded.g, c.code);
        state.counters["ticks"] = ticks;
      })->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
    }
  }
}

// Sets the iterations of each kept-vs-bare benchmark and is also printed in its table row.
constexpr int kKeptRuns = 15;

/// Whole runs on the complete graph with every step kept for "Vissza" and,
/// by turns on a copy, with a history that keeps nothing; the quickest run of
/// each, as the machine's load only ever slows a run down.
void RegisterKeptAgainstBare() {
  for (const bool undirected : {false, true}) {
    for (const Code& c : kCompleteCodes) {
      const std::string name = std::string("kept-vs-bare/") + c.name + "/" + (undirected ? "undirected" : "directed");
      benchmark::RegisterBenchmark(name.c_str(), [undirected, c](benchmark::State& state) {
        LoadedGraph kept(CompleteGraph(100, undirected), "complete.grf");
        LoadedGraph bare(CompleteGraph(100, undirected), "complete.grf");
        bare.g.SetHistoryLimit(0);
        // Times one run with its own clock, because the benchmark's time covers the kept and the
        // bare run together and could not tell them apart.
        const auto seconds = [&](TGraf& g) {
          const auto start = std::chrono::steady_clock::now();
          benchmark::DoNotOptimize(RunToEnd(g, c.code));
          return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // Infinity lets the first run of each replace it, whatever time that takes.
        double quickestKept = INFINITY;
        double quickestBare = INFINITY;
        for (auto _ : state) {
          quickestKept = std::min(quickestKept, seconds(kept.g));
          quickestBare = std::min(quickestBare, seconds(bare.g));
        }
        state.counters["kept_ms"] = quickestKept * 1e3;
        // The iteration count is fixed and nothing is repeated, so the reporter takes this as a
        // single run rather than waiting for a median. The figures travel as counters, in
        // milliseconds.
        state.counters["bare_ms"] = quickestBare * 1e3;
      })->Unit(benchmark::kMillisecond)->Iterations(kKeptRuns);
    }
  }
}

// Registers a load, a load with a listener and a save for each of eight ring graphs: two
// directions, two arc counts and two sizes. Every benchmark writes its own input, so any of them
// can be run alone through a filter.
void RegisterFiles() {
  for (const bool undirected : {false, true}) {
    for (const int perVertex : {2, 20}) {
      for (const int n : {10'000, 100'000}) {
        // Gives "directed/20/100000", for example; PrintFigures puts the same parts together in
        // the same order.
        const std::string suffix = std::string(undirected ? "undirected" : "directed") + "/" +
                                   std::to_string(perVertex) + "/" + std::to_string(n);
        // The flag prints as 0 or 1, so an undirected ring of 10 000 vertices with 20 arcs each is
        // "ring-1-20-10000.grf".
        const std::string file = "ring-" + std::to_string(undirected) + "-" + std::to_string(perVertex) +
                                 "-" + std::to_string(n) + ".grf";
        benchmark::RegisterBenchmark(("load/" + suffix).c_str(), [=](benchmark::State& state) {
          const fs::path path = Files().Write(file, RingGraph(n, perVertex, undirected).Text());
          TGrafAlap g;
          g.Init(false, false);
          MemoryLineSink pending;
          // One iteration for each repetition means that every timed load goes into a newly
          // initialised graph, not into one filled by an earlier load.
          for (auto _ : state) g.LoadFromFile(path, false, pending);
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
        // The window's load: a listener that is told how far it came and may stop it.
        benchmark::RegisterBenchmark(("load-heard/" + suffix).c_str(), [=](benchmark::State& state) {
          const fs::path path = Files().Write(file, RingGraph(n, perVertex, undirected).Text());
          TGrafAlap g;
          g.Init(false, false);
          MemoryLineSink pending;
          std::atomic<int> done{0};
          const std::atomic<bool> stop{false};
          for (auto _ : state) {
            // The listener stores the share in thousandths, 0.25 as 250, and returns true each
            // time because stop is never set. The load thus pays for the calls and the atomic
            // accesses but is not cut short.
            g.LoadFromFile(path, false, pending, [&](double share) {
              done.store(static_cast<int>(share * 1000));
              return !stop.load();
            });
          }
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("save/" + suffix).c_str(), [=](benchmark::State& state) {
          const fs::path path = Files().Write(file, RingGraph(n, perVertex, undirected).Text());
          TGrafAlap g;
          g.Init(false, false);
          MemoryLineSink pending;
          // Loaded before the timed loop, so that the save has a full graph to write and the load
          // is not counted.
          g.LoadFromFile(path, false, pending);
          // A second path keeps the save from writing over the file it was loaded from.
          const fs::path out = path.string() + ".saved";
          for (auto _ : state) g.SaveToFile(out);
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
      }
    }
  }
}

/// A list that keeps only its count and last line, so that the memory a run
/// takes is its step history's rather than its result lines'.
class CountingLineSink final : public LineSink {
 public:
  using LineSink::Append;
  int Count() const override { return count_; }
  // Gives the last line whatever index is asked for, as no other is kept.
  std::string Line(int) const override { return last_; }
  // The count stays as it is, since a line is exchanged and none added.
  void ReplaceLast(std::string_view line) override { last_ = line; }
  void Append(std::string_view line) override {
    last_ = line;
    ++count_;
  }
  void Clear() override { count_ = 0; }
  // Can lower the count but not raise it, and stops at 0: from 5, Truncate(3) gives 3, Truncate(9)
  // leaves 5 and Truncate(-1) gives 0.
  void Truncate(int count) override { count_ = std::min(count_, std::max(count, 0)); }

 private:
  int count_ = 0;
  std::string last_;
};

using CountingControls = ControlsOver<CountingLineSink, NullCanvas>;

/// The memory of a whole run's step history: the bytes it counts and the
/// growth of the resident set from the start to the end of the run, with the
/// window's limit and with a limit of 256 KB that the run passes.
void RegisterHistory() {
  // Holds its graph by value, and the lambda below copies the whole case, because the list it
  // comes from is gone by the time the benchmarks run.
  struct Case {
    const char* name;
    GraphAlgorithmCode code;
    GrfText graph;
    std::size_t limit;
  };
  // The first and last cases differ in their limit alone, so their rows show what the smaller
  // limit changes. The directed texts list 20 × 19 = 380 arcs and 100 × 10 = 1 000 arcs.
  for (const Case& c : {Case{"history/floyd-20", kFloyd, CompleteGraph(20, false), StepHistory::kDefaultLimit},
                        Case{"history/bellman-ford-100-1000", kBellmanFord, RingGraph(100, 10, false),
                             StepHistory::kDefaultLimit},
                        Case{"history/floyd-20-256kb", kFloyd, CompleteGraph(20, false), std::size_t{256} << 10}}) {
    benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) {
      for (auto _ : state) {
        CountingControls controls;
        TGraf g(controls);
        // Set before the graph is loaded and the run started, so the limit holds for the whole
        // run.
        g.SetHistoryLimit(c.limit);
        g.NewGraph(c.graph.undirected, false);
        MemoryLineSink pending;
        g.LoadFromFile(Files().Write("history.grf", c.graph.Text()), false, pending);
        g.SetStartVertex(g.FirstVertex.get());
        g.AlgorithmCode = c.code;
        g.StartAlgorithm(true);
        // Read after the load and the start, so that neither counts as growth. What is added from
        // here to the last tick is put down to the run.
        const long before = ResidentKilobytes();
        int ticks = 0;
        while (!g.Finished) {
          g.StepAlgorithm();
          ++ticks;
        }
        state.counters["resident_kb"] = static_cast<double>(ResidentKilobytes() - before);
        state.counters["history_kb"] = static_cast<double>(g.HistoryBytes()) / 1024.0;
        state.counters["kept"] = static_cast<double>(g.StepsKept());
        state.counters["limit_kb"] = static_cast<double>(c.limit) / 1024.0;
        state.counters["ticks"] = ticks;
        // Counted on the loaded graph by walking each vertex's arc list, rather than worked out
        // from the generator's arguments.
        state.counters["arcs"] = [&] {
          int arcs = 0;
          for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
            for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) ++arcs;
          }
          return arcs;
        }();
      }
    })->Unit(benchmark::kMillisecond)->Iterations(1);
  }
}

/// The least-squares slope of log(time) over log(n).
double GrowthExponent(const FigureReporter& r, const std::string& prefix) {
  // Sums for a straight line through the points (log n, log time). If time grows fourfold whenever
  // n doubles, the slope is 2; if it doubles, the slope is 1.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  int count = 0;
  for (const int n : kGrowthSizes) {
    const auto found = r.seconds.find(prefix + std::to_string(n));
    // One missing size makes the whole exponent NaN, rather than fitting a line to fewer points.
    if (found == r.seconds.end()) return NAN;
    const double x = std::log(n);
    const double y = std::log(found->second);
    sx += x, sy += y, sxx += x * x, sxy += x * y;
    ++count;
  }
  // The divisor is not zero, because the sizes differ from one another.
  return (count * sxy - sx * sy) / (count * sxx - sx * sx);
}

double Get(const FigureReporter& r, const std::string& name) { return Median(r, name); }

// Prints one row for each figure, with times turned from seconds to milliseconds. A benchmark that
// a filter left out yields NaN, which passes through the divisions into its row while the other
// rows stay whole. The aims are text for the reader: nothing here compares a value with them.
void PrintFigures(const FigureReporter& r) {
  std::printf("\n## Figures (medians)\n\n| Measure | Value | Aim |\n|---|---|---|\n");
  const double drawD = Get(r, "draw/sheet/directed");
  const double drawU = Get(r, "draw/sheet/undirected");
  std::printf("| Draw, sheet graph, directed / undirected | %.3f ms / %.3f ms = %.2f | <= 1.5 |\n",
              drawD * 1e3, drawU * 1e3, drawD / drawU);
  for (const Code& c : kRunCodes) {
    const std::string base = std::string("run/") + c.name + "/";
    std::printf("| Whole run growth exponent, %s: directed / undirected / DAG | %.2f / %.2f / %.2f | agree within 0.2 |\n",
                c.name, GrowthExponent(r, base + "directed/"), GrowthExponent(r, base + "undirected/"),
                GrowthExponent(r, base + "dag/"));
  }
  const double f1 = Get(r, "floyd-start/1000");
  const double f2 = Get(r, "floyd-start/2000");
  // With twice the vertices, time that grows with the square of n gives a ratio of 4, so the aim
  // of 5 leaves some room above that.
  std::printf("| Floyd start, 1 000 / 2 000 vertices | %.1f ms / %.1f ms, growth %.2f | <= 5 |\n", f1 * 1e3,
              f2 * 1e3, f2 / f1);
  for (const Code& c : kCompleteCodes) {
    const std::string base = std::string("complete-step/") + c.name + "/";
    // Median seconds of a whole run over its ticks: 0.2 s and 100 ticks make 2 ms a step.
    const auto step = [&](const char* kind) { return Get(r, base + kind) / Counter(r, base + kind, "ticks"); };
    std::printf("| Step, complete graph of 100, %s: directed / undirected | %.3f ms / %.3f ms = %.2f | <= 2 |\n",
                c.name, step("directed") * 1e3, step("undirected") * 1e3, step("directed") / step("undirected"));
  }
  for (const Code& c : kCompleteCodes) {
    // Compares the quickest runs held in the counters, not the benchmark's own time; 1.1 means
    // that keeping the steps costs a tenth more.
    const auto ratio = [&](const char* kind) {
      const std::string run = std::string("kept-vs-bare/") + c.name + "/" + kind;
      return Counter(r, run, "kept_ms") / Counter(r, run, "bare_ms");
    };
    std::printf("| Whole run, complete graph of 100, %s, each step kept for Vissza / keeping nothing (quickest of %d by turns): directed / undirected | %.3f / %.3f | <= 1.1 |\n",
                c.name, kKeptRuns, ratio("directed"), ratio("undirected"));
  }
  // These must match the case names in RegisterHistory without their "history/" prefix.
  for (const char* name : {"floyd-20", "bellman-ford-100-1000", "floyd-20-256kb"}) {
    const std::string run = std::string("history/") + name;
    const double kb = Counter(r, run, "history_kb");
    const double kept = Counter(r, run, "kept");
    // The bytes of a step come from kilobytes over the steps kept, not over the ticks: 512 KB for
    // 1 000 steps kept is 524 B each.
    std::printf("| Step history of a whole run, %s (%.0f steps, %.0f arcs): steps kept; bytes kept (a step) / resident growth | %.0f; %.0f KB (%.0f B) / %.0f KB | <= %.0f KB |\n",
                name, Counter(r, run, "ticks"), Counter(r, run, "arcs"), kept, kb, kb * 1024.0 / kept,
                Counter(r, run, "resident_kb"), Counter(r, run, "limit_kb"));
  }
  for (const char* kind : {"directed", "undirected"}) {
    for (const char* per : {"2", "20"}) {
      const std::string mid = std::string(kind) + "/" + per + "/";
      const double l1 = Get(r, "load/" + mid + "10000");
      const double l2 = Get(r, "load/" + mid + "100000");
      const double s1 = Get(r, "save/" + mid + "10000");
      const double s2 = Get(r, "save/" + mid + "100000");
      std::printf("| Load / save, %s, %s arcs per vertex, 10 000 vertices | %.1f ms / %.1f ms = %.1f | <= 10 |\n",
                  kind, per, l1 * 1e3, s1 * 1e3, l1 / s1);
      std::printf("| Load / save, %s, %s arcs per vertex, 100 000 vertices | %.1f ms / %.1f ms = %.1f | <= 10 |\n",
                  kind, per, l2 * 1e3, s2 * 1e3, l2 / s2);
      // Ten times the vertices would take ten times as long if loading is linear, so the aim of 12
      // allows a fifth more.
      std::printf("| Load growth 10 000 → 100 000, %s, %s arcs per vertex | %.1f | <= 12 |\n", kind, per,
                  l2 / l1);
      const double heard = Get(r, "load-heard/" + mid + "100000");
      std::printf("| Load told its progress / load alone, %s, %s arcs per vertex, 100 000 vertices | %.1f ms / %.1f ms = %.2f | about 1 |\n",
                  kind, per, heard * 1e3, l2 * 1e3, heard / l2);
    }
  }
}

}  // namespace
}  // namespace zendolo::bench

// Registration has to come before the run, and the figures after it, once the reporter has
// gathered them. An argument that the benchmark library does not know ends the program with 1
// before anything is timed.
int main(int argc, char** argv) {
  using namespace zendolo::bench;
  RegisterDraw();
  RegisterGrowth();
  RegisterFloydStart();
  RegisterCompleteStep();
  RegisterKeptAgainstBare();
  RegisterFiles();
  RegisterHistory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintFigures(reporter);
  benchmark::Shutdown();
  return 0;
}
