#include "files/examples.h"

#include <vector>

#include "matching/illesztes.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

std::string_view GraphExampleTitle(const GraphExample& example) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    if (row.code == example.algorithm) return row.item;
  }
  return {};
}

MatchingExample ReadMatchingExample(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  if (lines.size() < 4) throw Error(msg::kExampleLineMissing);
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
