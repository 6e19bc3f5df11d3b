#include "matching/illesztes.h"

namespace zendolo {

void TIllesztes::BruteForceStart() {
  Shift = 0;
  PatternPos = 1;
  PutPattern(2, 1);
}

bool TIllesztes::BruteForceStep() {
  if (Shift > TextLength() - PatternLength() || PatternPos > PatternLength()) return false;
  if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
    return true;
  }
  PlaceCopy(int64_t{Shift} + 1);
  PatternPos = 1;
  return true;
}

}  // namespace zendolo
