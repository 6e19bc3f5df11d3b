#include "text/seged.h"

namespace zendolo {

std::string TSeged::CopyRange(std::string_view s, int from, int to) {
  std::string result;
  const int length = static_cast<int>(s.size());
  for (int k = from; k > 0 && k <= length && k <= to; ++k) result += s[k - 1];
  return result;
}

std::string TSeged::FolderOf(std::string_view path) {
  int last = static_cast<int>(path.size());
  for (int k = 1; k <= static_cast<int>(path.size()); ++k) {
    if (path[k - 1] == '/') last = k;
  }
  return CopyRange(path, 1, last);
}

}  // namespace zendolo
