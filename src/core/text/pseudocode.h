#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zendolo {

/// Lines of a pseudocode text: its parts between the '\n' separators, so
/// that the text ends without one; 0 for the empty text.
constexpr int32_t PseudocodeLineCount(std::string_view pseudocode) {
  if (pseudocode.empty()) return 0;
  int32_t lines = 1;
  for (const char c : pseudocode) lines += c == '\n' ? 1 : 0;
  return lines;
}

/// The pseudocode as a window and a help page show it, one line each: line k
/// as its number right-aligned to the widest number, ". " and the line with
/// its indentation.
std::vector<std::string> NumberedPseudocodeLines(std::string_view pseudocode);

}  // namespace zendolo
