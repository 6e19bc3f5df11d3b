#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// Length of the longest proper prefix of s that is also a suffix of s.
int32_t LongestBorder(std::string_view s) {
  for (std::size_t len = s.empty() ? 0 : s.size() - 1; len > 0; --len) {
    if (s.substr(0, len) == s.substr(s.size() - len)) return static_cast<int32_t>(len);
  }
  return 0;
}

}  // namespace

void TIllesztes::KmpStart() {
  PutPattern(2, 1);
  ComputeNext();
  TextPos = 0;
  PatternPos = 0;
  Results.Append(msg::kNextTable);
  Results.Append(NextLine());
}

bool TIllesztes::KmpStep() {
  if (TextPos >= TextLength() || PatternPos >= PatternLength()) return false;
  if (CompareLetters(int64_t{TextPos} + 1, int64_t{PatternPos} + 1)) {
    ++TextPos;
    ++PatternPos;
    return true;
  }
  ++Row;
  if (PatternPos == 0) {
    ++TextPos;
  } else {
    PatternPos = NextAt(PatternPos);
  }
  PutPattern(PatternRow(), int64_t{TextPos} - PatternPos + 1);
  return true;
}

void TIllesztes::ComputeNext() {
  const int64_t last = std::min<int64_t>(PatternLength() - 1, kNextSize);
  TextPos = 1;
  PatternPos = 0;
  Next[1] = 0;
  while (TextPos < last) {
    if (Pattern[static_cast<std::size_t>(TextPos)] == Pattern[static_cast<std::size_t>(PatternPos)]) {
      ++TextPos;
      ++PatternPos;
      Next[static_cast<std::size_t>(TextPos)] = PatternPos;
    } else if (PatternPos == 0) {
      ++TextPos;
      Next[static_cast<std::size_t>(TextPos)] = 0;
    } else {
      PatternPos = Next[static_cast<std::size_t>(PatternPos)];
    }
  }
}

int32_t TIllesztes::NextAt(int64_t q) const {
  if (q < 1) return 0;
  if (q <= kNextSize) return Next[static_cast<std::size_t>(q)];
  return LongestBorder(std::string_view(Pattern).substr(0, static_cast<std::size_t>(q)));
}

std::string TIllesztes::NextLine() const {
  const int64_t last = std::min<int64_t>(PatternLength() - 1, kNextSize);
  std::string line;
  for (int64_t q = 1; q <= last; ++q) line += IntToStr(Next[static_cast<std::size_t>(q)]) + ",";
  return line;
}

}  // namespace zendolo
