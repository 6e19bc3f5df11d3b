/*
 * Times whole algorithm runs and a save-and-load round trip on grid graphs. Both kinds build their
 * graph with BuildGrid, its row count taken from the benchmark's argument. The algorithm runs make
 * a new graph in each timed pass, so building it counts in their time; the round trip builds its
 * graph once, before timing starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "algorithms/graf.h"
#include "fake_graph_controls.h"
#include "text/convert.h"

namespace zendolo {
namespace {

/// A grid of rows × cols vertices with edges to the right and downwards.
void BuildGrid(TGrafAlap& g, int rows, int cols) {
  // Vertices come first because each edge looks up both its ends by label. Labels count from 1:
  // with 6 columns, row 1, column 2 is "9" and its right neighbour "10".
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) g.AddVertex(IntToStr(r * cols + c + 1), 30 + c * 50, 30 + r * 50);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      TCsucs* const v = g.FindVertex(IntToStr(r * cols + c + 1));
      if (c + 1 < cols) g.AddEdge(v, g.FindVertex(IntToStr(r * cols + c + 2)), (r + c) % 7 + 1);
      if (r + 1 < rows) g.AddEdge(v, g.FindVertex(IntToStr((r + 1) * cols + c + 1)), (r * c) % 5 + 1);
    }
  }
}

/// A whole run of one algorithm, tick by tick, as the timer drives it.
void RunAlgorithm(benchmark::State& state, GraphAlgorithmCode code) {
  for (auto _ : state) {
    test_support::FakeGraphControls controls;
    TGraf g(controls);
    g.NewGraph(true, false);
    BuildGrid(g, static_cast<int>(state.range(0)), 6);
    g.SetStartVertex(g.FirstVertex.get());
    g.AlgorithmCode = code;
    g.StartAlgorithm(true);
    while (!g.Finished) {
      g.StepAlgorithm();
      // Emptied after each tick, so that the recorded calls don't pile up over a run.
      controls.image.calls.clear();
    }
    benchmark::DoNotOptimize(controls.pi.Count());
  }
}

void BM_Dijkstra(benchmark::State& state) { RunAlgorithm(state, kDijkstra); }
void BM_Floyd(benchmark::State& state) { RunAlgorithm(state, kFloyd); }
void BM_StrongComponents(benchmark::State& state) { RunAlgorithm(state, kStrongComponents); }
// The argument is the number of rows of 6, so 2 and 5 give 12 and 30 vertices.
BENCHMARK(BM_Dijkstra)->Arg(2)->Arg(5);
BENCHMARK(BM_Floyd)->Arg(1)->Arg(2);
BENCHMARK(BM_StrongComponents)->Arg(2)->Arg(5);

void BM_SaveAndLoad(benchmark::State& state) {
  TGrafAlap g;
  g.Init(false, false);
  BuildGrid(g, static_cast<int>(state.range(0)), 10);
  const auto file = std::filesystem::temp_directory_path() / "zendolo_benchmark.grf";
  for (auto _ : state) {
    g.SaveToFile(file);
    TGrafAlap loaded;
    loaded.Init(false, false);
    MemoryLineSink pending;
    loaded.LoadFromFile(file, false, pending);
    benchmark::DoNotOptimize(loaded.VertexCount());
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_SaveAndLoad)->Arg(10)->Arg(100);

}  // namespace
}  // namespace zendolo
