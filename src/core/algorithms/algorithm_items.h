#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "algorithms/graf.h"
#include "text/messages.h"

namespace zendolo {

/// An item of the graph window's algorithm list and the code it selects.
struct AlgorithmItem {
  std::string_view text;
  uint8_t code;
};

/// The items of `algvalaszt` in list order; their order differs from the codes'.
inline constexpr std::array<AlgorithmItem, 9> kAlgorithmItems{{
    {msg::kItemBfs, kBfs},
    {msg::kItemDijkstra, kDijkstra},
    {msg::kItemBellmanFord, kBellmanFord},
    {msg::kItemFloyd, kFloyd},
    {msg::kItemPrim, kPrim},
    {msg::kItemKruskal, kKruskal},
    {msg::kItemDfs, kDfs},
    {msg::kItemTopologicalOrder, kTopologicalOrder},
    {msg::kItemStrongComponents, kStrongComponents},
}};

static_assert([] {
  for (std::size_t k = 0; k < kAlgorithmItems.size(); ++k) {
    if (kAlgorithmItems[k].code != kAlgorithmCodeOfItem[k]) return false;
  }
  return true;
}());

}  // namespace zendolo
