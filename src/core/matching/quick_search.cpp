#include <cstddef>
#include <string>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

void TIllesztes::QuickSearchStart() {
  PutPattern(2, 1);
  Shift = 0;
  PatternPos = 1;
  FillLast();
  Results.Append(msg::kShiftTable);
  Results.Append(ShiftLine());
}

bool TIllesztes::QuickSearchStep() {
  const int64_t m = PatternLength();
  const int64_t n = TextLength();
  if (PatternPos < 1 || PatternPos > m || Shift < 0 || Shift + m > n) return false;
  if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
    return true;
  }
  const int64_t afterCopy = int64_t{Shift} + m + 1;
  if (afterCopy > n) {
    PatternPos = 0;
    return true;
  }
  PlaceCopy(Shift + QuickSearchShift(Text[static_cast<std::size_t>(afterCopy - 1)]));
  PatternPos = 1;
  return true;
}

int64_t TIllesztes::QuickSearchShift(char letter) const {
  return PatternLength() + 1 - Last[static_cast<unsigned char>(letter)];
}

std::string TIllesztes::ShiftLine() const {
  std::string line;
  for (std::size_t k = 0; k < Pattern.size(); ++k) {
    const char letter = Pattern[k];
    if (Pattern.find(letter) != k) continue;
    line += letter;
    line += '=' + IntToStr(QuickSearchShift(letter)) + ',';
  }
  return line + msg::kOtherLetters.str() + IntToStr(PatternLength() + 1) + ',';
}

}  // namespace zendolo
