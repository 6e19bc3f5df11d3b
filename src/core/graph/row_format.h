#pragma once

#include <cstdint>
#include <string>

#include "graph/grafalap.h"
#include "graph/styles.h"
#include "text/convert.h"

namespace zendolo {

/// A distance, weight or number as written out: "#" for Infinity, else decimal.
inline std::string NumberText(int32_t value) { return value == Infinity ? "#" : IntToStr(value); }

/// A vertex as written out: its label, or "/" for none.
inline std::string LabelOrSlash(const TCsucs* v) { return v ? v->Label : std::string("/"); }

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
