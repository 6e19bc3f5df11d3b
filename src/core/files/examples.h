#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/graf.h"

namespace zendolo {

/// The folder beside the program that holds the help pages' worked examples.
inline constexpr std::string_view kExamplesFolder = "examples";

/// A graph example: a .grf file whose arc order reproduces its help page's
/// rows, the algorithm the page runs on it and the page's start vertex (empty
/// where the algorithm needs none).
struct GraphExample {
  std::string_view file;
  GraphAlgorithmCode algorithm;
  std::string_view start;
};

/// One example for each graph algorithm, in the order of the help's contents.
inline constexpr auto kGraphExamples = std::to_array<GraphExample>({
    {"bfs.grf", kBfs, "1"},
    {"dfs.grf", kDfs, ""},
    {"dijkstra.grf", kDijkstra, "1"},
    {"bellmanford.grf", kBellmanFord, "1"},
    {"floyd.grf", kFloyd, ""},
    {"prim.grf", kPrim, "1"},
    {"kruskal.grf", kKruskal, ""},
    {"topologikus.grf", kTopologicalOrder, ""},
    {"mek.grf", kStrongComponents, ""},
});

/// The menu titles of the graph examples in order: their algorithms' items
/// (Windows-1250).
std::vector<std::string_view> GraphExampleTitles();

/// The pattern-matching examples, one for each matcher in the window's order.
inline constexpr auto kMatchingExampleFiles = std::to_array<std::string_view>(
    {"minta_bf.txt", "minta_kmp.txt", "minta_bm.txt", "minta_qs.txt", "minta_rk.txt"});

/// The menu titles of the pattern-matching examples in order: their matchers'.
std::vector<std::string_view> MatchingExampleTitles();

/// Which example a file name of the examples folder holds; none for a name
/// of no example.
std::optional<std::size_t> GraphExampleIndex(std::string_view file);
std::optional<std::size_t> MatchingExampleIndex(std::string_view file);

/// A pattern-matching example file: four lines (CR LF or LF), Windows-1250:
/// the matcher's title as the window lists it, the text, the pattern and the
/// alphabet.
struct MatchingExample {
  uint8_t algorithm = 0;
  std::string text;
  std::string pattern;
  std::string alphabet;
};

/// Reads an example file's bytes; raises Error naming what is wrong when a
/// line is missing or the first line names no matcher.
MatchingExample ReadMatchingExample(std::string_view bytes);

}  // namespace zendolo
