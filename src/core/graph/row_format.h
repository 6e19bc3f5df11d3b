#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "graph/distance.h"
#include "graph/grafalap.h"

namespace zendolo {

/// Room for any int32 in decimal, its sign included.
inline constexpr std::size_t kNumberTextWidth = 11;

/// Appends a distance, weight or number as written out: "#" for Infinity, else decimal.
inline void AppendNumberText(std::string& out, int32_t value) {
  if (value == Infinity) {
    out += '#';
    return;
  }
  char digits[kNumberTextWidth];
  const std::to_chars_result end = std::to_chars(digits, digits + kNumberTextWidth, value);
  out.append(digits, end.ptr);
}

/// The width AppendNumberText gives value.
inline std::size_t NumberTextWidth(int32_t value) {
  if (value == Infinity) return 1;
  std::size_t width = value < 0 ? 2 : 1;
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  for (uint32_t rest = magnitude; rest >= 10; rest /= 10) ++width;
  return width;
}

/// A distance, weight or number as written out: "#" for Infinity, else decimal.
inline std::string NumberText(int32_t value) {
  std::string text;
  AppendNumberText(text, value);
  return text;
}

/// Appends a vertex as written out: its label, or "/" for none.
inline void AppendLabelOrSlash(std::string& out, const TCsucs* v) {
  if (v) {
    out += v->Label;
  } else {
    out += '/';
  }
}

/// The width AppendLabelOrSlash gives v.
inline std::size_t LabelOrSlashWidth(const TCsucs* v) { return v ? v->Label.size() : 1; }

/// A row of the result tables: one item per element, each followed by a comma,
/// built in one string of exactly its size. width(node) is what
/// append(row, node) adds.
template <class Node, class Width, class Append>
std::string JoinRow(const Node* first, Width width, Append append) {
  std::size_t size = 0;
  for (const Node* n = first; n; n = n->Next.get()) size += width(*n) + 1;
  std::string row;
  row.reserve(size);
  for (const Node* n = first; n; n = n->Next.get()) {
    append(row, *n);
    row += ',';
  }
  return row;
}

}  // namespace zendolo
