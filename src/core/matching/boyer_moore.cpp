#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// One of the two strings ends with the other.
bool EndsOverlap(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }

/// m minus the longest prefix length k < m of the non-empty pattern p such that
/// p's suffix after position j and that prefix end one with the other.
int32_t GoodSuffixShift(std::string_view p, std::size_t j) {
  const std::string_view suffix = p.substr(j);
  std::size_t k = p.size() - 1;
  while (k > 0 && !EndsOverlap(p.substr(0, k), suffix)) --k;
  return static_cast<int32_t>(p.size() - k);
}

}  // namespace

void TIllesztes::BoyerMooreStart() {
  PutPattern(2, 1);
  Shift = 0;
  PatternPos = static_cast<int32_t>(PatternLength());
  FillLast();
  FillGoodSuffix();
  Results.Append(msg::kLastOccurrenceTable);
  Results.Append(LastOccurrenceLine());
  Results.Append(msg::kGoodSuffixTable);
  Results.Append(GoodSuffixLine());
}

bool TIllesztes::BoyerMooreStep() {
  const int64_t m = PatternLength();
  if (PatternPos < 1 || PatternPos > m || Shift < 0 || Shift + m > TextLength()) return false;
  const int64_t textPos = int64_t{Shift} + PatternPos;
  if (CompareLetters(textPos, PatternPos)) {
    --PatternPos;
    return true;
  }
  const auto textLetter = static_cast<unsigned char>(Text[static_cast<std::size_t>(textPos - 1)]);
  const int64_t lastOccurrenceShift = int64_t{PatternPos} - Last[textLetter];
  const int64_t goodSuffixShift = GoodSuffix.at(static_cast<std::size_t>(PatternPos));
  PlaceCopy(Shift + std::max(goodSuffixShift, lastOccurrenceShift));
  PatternPos = static_cast<int32_t>(m);
  return true;
}

void TIllesztes::FillLast() {
  Last.fill(0);
  for (std::size_t k = 0; k < Pattern.size(); ++k) {
    Last[static_cast<unsigned char>(Pattern[k])] = static_cast<int32_t>(k + 1);
  }
}

void TIllesztes::FillGoodSuffix() {
  GoodSuffix.clear();
  if (Pattern.empty()) return;
  for (std::size_t j = 0; j <= Pattern.size(); ++j) GoodSuffix.push_back(GoodSuffixShift(Pattern, j));
}

std::string TIllesztes::LastOccurrenceLine() const {
  std::string line;
  for (const char letter : Alphabet) {
    line += letter;
    line += '=' + IntToStr(Last[static_cast<unsigned char>(letter)]) + ',';
  }
  return line;
}

std::string TIllesztes::GoodSuffixLine() const {
  std::string line;
  for (std::size_t j = 1; j < GoodSuffix.size(); ++j) {
    line += IntToStr(static_cast<int64_t>(j)) + '=' + IntToStr(GoodSuffix[j]) + ',';
  }
  return line;
}

}  // namespace zendolo
