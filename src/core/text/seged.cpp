/*
 * String helpers in which FolderOf finds a 1-based end position and CopyRange does the bounds
 * checks and the cut.
 */
#include "text/seged.h"

#include <algorithm>

namespace zendolo {

std::string TSeged::CopyRange(std::string_view s, int from, int to) {
  const int length = static_cast<int>(s.size());
  if (from < 1 || from > length || to < from) return {};
  return std::string(s.substr(static_cast<std::size_t>(from - 1),
                              static_cast<std::size_t>(std::min(to, length) - from + 1)));
}

std::string TSeged::FolderOf(std::string_view path) {
  int last = static_cast<int>(path.size());
  for (int k = 1; k <= static_cast<int>(path.size()); ++k) {
    // The last match wins: "a/b/c.txt" leaves 4, which gives "a/b/".
    if (path[k - 1] == '/') last = k;
  }
  return CopyRange(path, 1, last);
}

}  // namespace zendolo
