#include <cstddef>

#include "matching/illesztes.h"
#include "text/messages.h"

namespace zendolo {

void TIllesztes::BruteForceStart() {
  Results.Append(msg::kBruteForce);
  Results.Append("");
  Shift = 0;
  PatternPos = 1;
  PutPattern(2, 1);
}

void TIllesztes::BruteForceStep() {
  CountComparison();
  const int64_t col = int64_t{Shift} + PatternPos;
  const char textChar = Text.at(static_cast<std::size_t>(col - 1));
  const char patternChar = Pattern.at(static_cast<std::size_t>(int64_t{PatternPos} - 1));
  if (textChar == patternChar) {
    PutColor(int64_t{Row} + 1, col, kMatchColor);
    ++PatternPos;
    return;
  }
  PutColor(int64_t{Row} + 1, col, kMismatchColor);
  ++Shift;
  PatternPos = 1;
  ++Row;
  PutPattern(int64_t{Row} + 1, int64_t{Shift} + 1);
}

}  // namespace zendolo
