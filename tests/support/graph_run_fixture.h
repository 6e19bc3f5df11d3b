#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/graf.h"
#include "fake_graph_controls.h"
#include "graph/styles.h"

namespace zendolo::test_support {

/// Edges as pairs of vertex labels.
using Arcs = std::vector<std::pair<int, int>>;

/// An edge between two vertex labels with its weight.
struct WeightedArc {
  int u;
  int v;
  int32_t weight;
};

/// A graph window's TGraf over fake controls, with short ways to build a graph
/// of vertices labelled "1" to "n", run an algorithm tick by tick and read
/// the state back.
class GraphRun : public ::testing::Test {
 protected:
  GraphRun() : g(controls) { g.NewGraph(false, false); }

  /// A new graph of vertices 1 to n with the given edges, in that order.
  void Build(bool undirected, int n, const Arcs& arcs = {}) {
    g.ReleaseGraph();
    g.NewGraph(undirected, false);
    for (int k = 1; k <= n; ++k) g.AddVertex(std::to_string(k), 40 + 50 * (k % 12), 40 + 50 * (k / 12));
    for (const auto& [u, v] : arcs) g.AddEdge(V(u), V(v), 1);
  }

  /// A new graph of vertices 1 to n with the given weighted edges, in that order.
  void BuildWeighted(bool undirected, int n, const std::vector<WeightedArc>& arcs) {
    Build(undirected, n);
    for (const WeightedArc& a : arcs) g.AddEdge(V(a.u), V(a.v), a.weight);
  }

  /// Random edges between n vertices, each ordered pair with chance 1 in oneIn;
  /// with dagOnly only from a lower to a higher label, added in random order.
  static Arcs RandomArcs(int n, unsigned seed, unsigned oneIn, bool dagOnly) {
    std::mt19937 random(seed);
    Arcs arcs;
    for (int u = 1; u <= n; ++u) {
      for (int v = 1; v <= n; ++v) {
        if (u != v && (!dagOnly || u < v) && random() % oneIn == 0) arcs.emplace_back(u, v);
      }
    }
    for (std::size_t k = arcs.size(); k > 1; --k) std::swap(arcs[k - 1], arcs[random() % k]);
    return arcs;
  }

  /// A graph of the edges, an undirected edge added once for both directions.
  void BuildRandom(bool undirected, int n, const Arcs& arcs) {
    Build(undirected, n);
    for (const auto& [u, v] : arcs) {
      if (!g.HasArc(V(u), V(v))) g.AddEdge(V(u), V(v), 1);
    }
  }

  TCsucs* V(int label) const { return g.FindVertex(std::to_string(label)); }
  TEl* Arc(int u, int v) const { return g.Arc(V(u), V(v)); }

  void Start(GraphAlgorithmCode code, bool stepByStep = true) {
    g.AlgorithmCode = code;
    g.StartAlgorithm(stepByStep);
  }
  void Tick(int times = 1) {
    for (int k = 0; k < times; ++k) g.StepAlgorithm();
  }
  /// Ticks until the run ends; returns the number of ticks, the ending one included.
  int RunToEnd(int limit = 100000) {
    int ticks = 0;
    while (!g.Finished && ticks < limit) {
      g.StepAlgorithm();
      ++ticks;
    }
    return ticks;
  }

  /// The vertex states in list order: W white, G grey, B black, ? any other style.
  std::string States() const {
    std::string s;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      s += v->Style == WhiteStyle ? 'W' : v->Style == GreyStyle ? 'G' : v->Style == BlackStyle ? 'B' : '?';
    }
    return s;
  }
  /// "first,second" numbers per vertex in list order.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      numbers.push_back(std::to_string(v->FirstNumber) + "," + std::to_string(v->SecondNumber));
    }
    return numbers;
  }
  /// The arc's colour name and pen width, e.g. "blue3"; "none" when there is no arc.
  std::string ArcLook(int u, int v) const {
    const TEl* a = Arc(u, v);
    if (!a) return "none";
    const TElStilus& s = a->Style;
    const char* name = s == DefaultArcStyle ? "black"
                       : s == BlueArcStyle  ? "blue"
                       : s == RedArcStyle   ? "red"
                       : s == GreenArcStyle ? "green"
                       : s == FuchsiaArcStyle ? "fuchsia"
                       : s == WhiteArcStyle ? "white" : "other";
    return name + std::to_string(a->Width);
  }

  /// What a stack's list box shows for the labels given top first.
  static std::vector<std::string> Pile(std::initializer_list<const char*> labels) {
    const auto rows = static_cast<std::size_t>(StackRows);
    std::vector<std::string> lines(labels.size() < rows ? rows - labels.size() : 0, "");
    lines.insert(lines.end(), labels.begin(), labels.end());
    return lines;
  }

  std::vector<std::string> D() const { return controls.d.Lines(); }
  std::vector<std::string> PiLines() const { return controls.pi.Lines(); }

  FakeGraphControls controls;
  TGraf g;
};

/// Appends lines to a list, for building expected list box contents.
inline std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace zendolo::test_support
