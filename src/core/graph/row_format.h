#pragma once

#include <cstdint>
#include <string>

#include "graph/styles.h"
#include "text/convert.h"

namespace zendolo {

struct TCsucs;

/// A distance, weight or number as written out: "#" for Infinity, else decimal.
inline std::string NumberText(int32_t value) { return value == Infinity ? "#" : IntToStr(value); }

/// A row of the result tables: one item per element, each followed by a comma.
template <class Node, class Item>
std::string JoinRow(const Node* first, Item item) {
  std::string row;
  for (const Node* n = first; n; n = n->Next.get()) {
    row += item(*n);
    row += ',';
  }
  return row;
}

}  // namespace zendolo
