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

constexpr auto kReason =
    cp1250::Text(u8"Eltérés után a Brute-Force mindig eggyel jobbra tolja a mintát: az új eltolás ");

}  // namespace

std::string_view TIllesztes::BruteForcePseudocode() { return kPseudocode; }

void TIllesztes::BruteForceStart() {
  Shift = 0;
  PatternPos = 1;
  PutPattern(2, 1);
  ReportLines({kInit});
}

bool TIllesztes::BruteForceOver() const {
  return Shift > TextLength() - PatternLength() || PatternPos > PatternLength();
}

bool TIllesztes::BruteForceStep() {
  if (BruteForceOver()) return false;
  if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
    ReportLines({kCompare, kMatch});
    return true;
  }
  PlaceCopy(int64_t{Shift} + 1);
  PatternPos = 1;
  ReportLines({kCompare, kShift});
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
