/*
 * Lists the titles of the built-in examples, finds an example by file name and parses a matching
 * example. Titles are built in table order, so an index from the lookup functions also picks the
 * right title.
 */
#include "files/examples.h"

#include <vector>

#include "algorithms/algorithm_items.h"

#include "matching/illesztes.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

std::vector<std::string_view> GraphExampleTitles() {
  std::vector<std::string_view> titles;
  for (const GraphExample& example : kGraphExamples) {
    titles.push_back(kAlgorithmItems[AlgorithmItemIndex(example.algorithm)].text);
  }
  return titles;
}

std::vector<std::string_view> MatchingExampleTitles() {
  std::vector<std::string_view> titles;
  for (const MatchingAlgorithm& row : kMatchingAlgorithms) titles.push_back(row.Title);
  return titles;
}

std::optional<std::size_t> GraphExampleIndex(std::string_view file) {
  for (std::size_t k = 0; k < kGraphExamples.size(); ++k) {
    if (kGraphExamples[k].file == file) return k;
  }
  return std::nullopt;
}

std::optional<std::size_t> MatchingExampleIndex(std::string_view file) {
  for (std::size_t k = 0; k < kMatchingExampleFiles.size(); ++k) {
    if (kMatchingExampleFiles[k] == file) return k;
  }
  return std::nullopt;
}

MatchingExample ReadMatchingExample(std::string_view bytes) {
  std::vector<std::string> lines;
  // A line break at the very end adds no extra line, so an empty fourth line counts only when it
  // has a line break of its own. Lines after the fourth are ignored.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  if (lines.size() < 4) throw Error(msg::kExampleLineMissing);
  // The 0 is provisional: it is replaced by the position of the matcher whose title equals the
  // first line exactly, or the function raises.
  MatchingExample example{0, lines[1], lines[2], lines[3]};
  for (std::size_t k = 0; k < kMatchingAlgorithms.size(); ++k) {
    if (kMatchingAlgorithms[k].Title == lines[0]) {
      example.algorithm = static_cast<uint8_t>(k);
      return example;
    }
  }
  throw Error(msg::kExampleNoMatcher);
}

}  // namespace zendolo
