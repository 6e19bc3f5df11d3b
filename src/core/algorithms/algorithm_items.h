#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "algorithms/graf.h"

namespace zendolo {

/// An item of the graph window's algorithm list and the code it selects.
struct AlgorithmItem {
  std::string_view text;
  GraphAlgorithmCode code = kBfs;
};

/// The items of `algvalaszt` in list order, read off kGraphAlgorithms.
inline constexpr std::array<AlgorithmItem, kGraphAlgorithms.size()> kAlgorithmItems = [] {
  std::array<AlgorithmItem, kGraphAlgorithms.size()> items{};
  for (std::size_t k = 0; k < items.size(); ++k) items[k] = {kGraphAlgorithms[k].item, kGraphAlgorithms[k].code};
  return items;
}();

/// The list position of the item that selects code; 0 for a code of no item.
constexpr std::size_t AlgorithmItemIndex(GraphAlgorithmCode code) {
  for (std::size_t k = 0; k < kAlgorithmItems.size(); ++k) {
    if (kAlgorithmItems[k].code == code) return k;
  }
  return 0;
}

}  // namespace zendolo
