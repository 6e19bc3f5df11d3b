#include <optional>
#include <string_view>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/cp1250.h"

namespace zendolo {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"s := 0; j := 1\n"
    u8"amíg s <= n - m és j <= m\n"
    u8"  ha T[s + j] = P[j]\n"
    u8"    akkor j := j + 1\n"
    u8"    különben s := s + 1; j := 1\n"
    u8"ha j > m akkor találat az s + 1. pozíción");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kLoop, kCompare, kMatch, kShift, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each step says, one sentence a line: T and P positions count from 1,
/// as the grid's columns do, the shift s from 0. A match and the end of a run
/// say the sentences shared with other matchers.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: a minta a szöveg elején áll, s = 0 és j = 1; az összehasonlítás balról jobbra halad.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}, ezért a minta eggyel jobbra lép: az új eltolás {5}, j := 1.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kMismatched };
static_assert(PseudocodeLineCount(kLines) == kMismatched);

constexpr auto kReason =
    cp1250::Text(u8"Eltérés után a Brute-Force mindig eggyel jobbra tolja a mintát: az új eltolás ");

}  // namespace

std::string_view TIllesztes::BruteForcePseudocode() { return kPseudocode; }

void TIllesztes::BruteForceStart() {
  Shift = 0;
  PatternPos = 1;
  PutPattern(2, 1);
  ReportLines({kInit});
  Say(kLines, kStarted, {});
}

bool TIllesztes::BruteForceOver() const {
  return Shift > TextLength() - PatternLength() || PatternPos > PatternLength();
}

bool TIllesztes::BruteForceStep() {
  if (BruteForceOver()) {
    SayFoundOrPastTheText(PatternPos > PatternLength());
    return false;
  }
  const int64_t textPos = int64_t{Shift} + PatternPos;
  const int32_t patternPos = PatternPos;
  if (CompareLetters(textPos, patternPos)) {
    ++PatternPos;
    ReportLines({kCompare, kMatch});
    SayMatchLeftToRight(textPos, patternPos);
    return true;
  }
  PlaceCopy(int64_t{Shift} + 1);
  PatternPos = 1;
  ReportLines({kCompare, kShift});
  Say(kLines, kMismatched, {textPos, TextLetter(textPos), patternPos, PatternLetter(patternPos), Shift});
  return true;
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::BruteForceForecast() const {
  if (BruteForceOver() || LettersEqual(int64_t{Shift} + PatternPos, PatternPos)) {
    return std::nullopt;
  }
  const int64_t shift = int64_t{Shift} + 1;
  return ShiftForecast{shift, kReason.str() + IntToStr(shift) + "."};
}

}  // namespace zendolo
