#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/graf.h"
#include "algorithms/graph_controls.h"
#include "draw/canvas.h"
#include "text/sinks.h"

namespace zendolo::bench {

/// A canvas that draws nothing, so a benchmark times the core alone.
class NullCanvas final : public Canvas {
 public:
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
  void MoveTo(int32_t, int32_t) override {}
  void LineTo(int32_t, int32_t) override {}
  void Polygon(std::span<const TPoint>) override {}
  void TextOut(int32_t, int32_t, std::string_view) override {}
  int32_t TextWidth(std::string_view text) override {
    return static_cast<int32_t>(text.size()) * State().fontSize / 2;
  }
  int32_t TextHeight(std::string_view) override { return State().fontSize + State().fontSize / 3; }
  int32_t Width() const override { return 700; }
  int32_t Height() const override { return 350; }
};

/// The graph window's controls over result lists of a chosen kind and a chosen
/// canvas, made from the canvas's own arguments; the rest are memory sinks.
template <class Lines, class Picture>
class ControlsOver final : public GraphControls {
 public:
  template <class... ImageArgs>
  explicit ControlsOver(ImageArgs&&... imageArgs) : image(std::forward<ImageArgs>(imageArgs)...) {}

  LineSink& DList() override { return d; }
  LineSink& PiList() override { return pi; }
  TextSink& NextLabelEdit() override { return kovel; }
  TextSink& QueueEdit() override { return sor; }
  LineSink& StackList() override { return verem; }
  LineSink& Stack2List() override { return verem2; }
  TextSink& WeightEdit() override { return kovelsuly; }
  Canvas& Image() override { return image; }
  void SetTreeButtonEnabled(bool) override {}
  void SetWeightEditVisible(bool) override {}
  void SetEditModeIndex(int) override {}
  void SetEdgeTypeIndex(int) override {}
  void RunEnded() override {}

  Lines d;
  Lines pi;
  MemoryTextSink kovel;
  MemoryTextSink sor;
  MemoryTextSink kovelsuly;
  Lines verem;
  Lines verem2;
  Picture image;
};

/// The graph window's controls over memory lists and a canvas that draws nothing.
using BenchControls = ControlsOver<MemoryLineSink, NullCanvas>;

/// Which way the arcs of a generated graph go.
enum class Kind { kDirected, kUndirected, kDag };

inline const char* KindName(Kind kind) {
  return kind == Kind::kDirected ? "directed" : kind == Kind::kUndirected ? "undirected" : "dag";
}

/// A .grf text: vertex k (from 0) labelled k + 1 at its place, with arcs to the listed
/// vertices. An undirected file lists each edge at both ends, as a save does.
struct GrfText {
  bool undirected = false;
  std::vector<std::pair<int32_t, int32_t>> places;
  std::vector<std::vector<int>> targets;

  std::string Text() const {
    std::string text = undirected ? "1\r\n" : "0\r\n";
    for (std::size_t k = 0; k < places.size(); ++k) {
      text += std::to_string(k + 1) + '\t' + std::to_string(places[k].first) + '\t' +
              std::to_string(places[k].second);
      for (const int t : targets[k]) {
        text += '\t' + std::to_string(t + 1) + '\t' + std::to_string((k + t) % 9 + 1);
      }
      text += "\r\n";
    }
    return text;
  }
};

/// n vertices on a near-square grid spread over the sheet, each with arcs to five
/// neighbours: the DAG only forwards, the directed graph also back to its left and
/// upper neighbours (an opposite pair each), the undirected graph along the DAG's arcs.
inline GrfText GrowthGraph(int n, Kind kind) {
  int cols = 1;
  while (cols * cols < n) ++cols;
  GrfText g;
  g.undirected = kind == Kind::kUndirected;
  g.targets.resize(static_cast<std::size_t>(n));
  const auto at = [cols, n](int r, int c) { return r < 0 || c < 0 || c >= cols || r * cols + c >= n ? -1 : r * cols + c; };
  const std::vector<std::pair<int, int>> forward{{0, 1}, {1, 0}, {1, 1}, {1, -1}, {0, 2}};
  const std::vector<std::pair<int, int>> directed{{0, 1}, {1, 0}, {1, 1}, {0, -1}, {-1, 0}};
  for (int v = 0; v < n; ++v) {
    const int r = v / cols;
    const int c = v % cols;
    g.places.emplace_back(25 + c * 650 / cols, 25 + r * 300 / cols);
    for (const auto& [dr, dc] : kind == Kind::kDirected ? directed : forward) {
      const int t = at(r + dr, c + dc);
      if (t < 0) continue;
      g.targets[static_cast<std::size_t>(v)].push_back(t);
      if (kind == Kind::kUndirected) g.targets[static_cast<std::size_t>(t)].push_back(v);
    }
  }
  return g;
}

/// The sheet-filling graph: 98 vertices in a 14 × 7 grid, 800 random arcs and
/// the reverse of 200 of them, 1 000 arcs and 200 opposite pairs when directed.
/// Read as undirected, the same lines make 800 edges.
inline GrfText SheetGraph(bool undirected) {
  GrfText g;
  g.undirected = undirected;
  for (int v = 0; v < 98; ++v) g.places.emplace_back(25 + 50 * (v % 14), 25 + 50 * (v / 14));
  g.targets.resize(98);
  std::mt19937 random(1000);
  std::vector<std::vector<bool>> linked(98, std::vector<bool>(98, false));
  std::vector<std::pair<int, int>> arcs;
  while (arcs.size() < 800) {
    const int u = static_cast<int>(random() % 98);
    const int v = static_cast<int>(random() % 98);
    if (u == v || linked[u][v] || linked[v][u]) continue;
    linked[u][v] = true;
    arcs.emplace_back(u, v);
  }
  for (std::size_t k = 0; k < 200; ++k) arcs.emplace_back(arcs[k * 4].second, arcs[k * 4].first);
  for (const auto& [u, v] : arcs) {
    g.targets[static_cast<std::size_t>(u)].push_back(v);
    if (undirected) g.targets[static_cast<std::size_t>(v)].push_back(u);
  }
  return g;
}

/// Every ordered pair of n vertices an arc.
inline GrfText CompleteGraph(int n, bool undirected) {
  GrfText g;
  g.undirected = undirected;
  for (int v = 0; v < n; ++v) g.places.emplace_back(25 + 65 * (v % 10), 25 + 30 * (v / 10));
  g.targets.resize(static_cast<std::size_t>(n));
  for (int u = 0; u < n; ++u) {
    for (int v = 0; v < n; ++v) {
      if (u != v) g.targets[static_cast<std::size_t>(u)].push_back(v);
    }
  }
  return g;
}

/// n vertices, each with arcs to the perArc / 2 vertices after it and as many before
/// it (wrapping round), so every directed arc has its opposite and an undirected file
/// lists every edge at both ends.
inline GrfText RingGraph(int n, int perVertex, bool undirected) {
  GrfText g;
  g.undirected = undirected;
  g.targets.resize(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) {
    g.places.emplace_back(v % 700, v / 700 % 350);
    for (int d = 1; d <= perVertex / 2; ++d) {
      g.targets[static_cast<std::size_t>(v)].push_back((v + d) % n);
      g.targets[static_cast<std::size_t>(v)].push_back((v - d + n) % n);
    }
  }
  return g;
}

}  // namespace zendolo::bench
