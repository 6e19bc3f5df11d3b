#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/messages.h"

namespace zendolo {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"shift := a minta shift táblája\n"
    u8"s := 0; j := 1\n"
    u8"amíg 1 <= j <= m és s + m <= n\n"
    u8"  ha T[s + j] = P[j]\n"
    u8"    akkor j := j + 1\n"
    u8"  különben ha s + m + 1 > n\n"
    u8"    akkor j := 0 (a minta nem léphet tovább)\n"
    u8"    különben s := s + shift[T[s + m + 1]]; j := 1\n"
    u8"ha j > m akkor találat az s + 1. pozíción");

/// The pseudocode's lines by number.
enum Line : int32_t { kTable = 1, kInit, kLoop, kCompare, kMatch, kAtTextEnd, kStop, kShift, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kLetterAfter = cp1250::Text(u8"A minta utáni szövegbetű ");
constexpr auto kTableSays = cp1250::Text(u8", a shift tábla szerint shift[");
constexpr auto kNotInPattern =
    cp1250::Text(u8" nincs a mintában, ezért a minta a shift tábla egyéb értékével, m + 1 = ");
constexpr auto kNewShift = cp1250::Text(u8", így az új eltolás ");
constexpr auto kSteps = cp1250::Text(u8" lépéssel halad: az új eltolás ");

}  // namespace

std::string_view TIllesztes::QuickSearchPseudocode() { return kPseudocode; }

void TIllesztes::QuickSearchStart() {
  PutPattern(2, 1);
  Shift = 0;
  PatternPos = 1;
  FillLast();
  Results.Append(msg::kShiftTable);
  Results.Append(ShiftLine());
  ReportLines({kTable, kInit});
}

bool TIllesztes::QuickSearchOver() const {
  const int64_t m = PatternLength();
  return PatternPos < 1 || PatternPos > m || Shift < 0 || Shift + m > TextLength();
}

bool TIllesztes::QuickSearchStep() {
  if (QuickSearchOver()) return false;
  if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
    ReportLines({kCompare, kMatch});
    return true;
  }
  const int64_t afterCopy = int64_t{Shift} + PatternLength() + 1;
  if (afterCopy > TextLength()) {
    PatternPos = 0;
    ReportLines({kCompare, kAtTextEnd, kStop});
    return true;
  }
  PlaceCopy(Shift + QuickSearchShift(Text[static_cast<std::size_t>(afterCopy - 1)]));
  PatternPos = 1;
  ReportLines({kCompare, kAtTextEnd, kShift});
  return true;
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::QuickSearchForecast() const {
  if (QuickSearchOver() || LettersEqual(int64_t{Shift} + PatternPos, PatternPos)) return std::nullopt;
  const int64_t afterCopy = int64_t{Shift} + PatternLength() + 1;
  if (afterCopy > TextLength()) return std::nullopt;
  const char letter = Text[static_cast<std::size_t>(afterCopy - 1)];
  const int64_t step = QuickSearchShift(letter);
  const int64_t shift = Shift + step;
  const std::string why = Pattern.find(letter) == std::string::npos
                              ? kNotInPattern.str() + IntToStr(step) + kSteps.str()
                              : kTableSays.str() + letter + "] = " + IntToStr(step) + kNewShift.str();
  return ShiftForecast{shift, kLetterAfter.str() + letter + why + IntToStr(shift) + "."};
}

int64_t TIllesztes::QuickSearchShift(char letter) const {
  return PatternLength() + 1 - Last[static_cast<unsigned char>(letter)];
}

std::string TIllesztes::ShiftLine() const {
  std::string line;
  for (const char letter : illesztes::DistinctLetters(Pattern)) {
    line += letter;
    line += '=' + IntToStr(QuickSearchShift(letter)) + ',';
  }
  return line + msg::kOtherLetters.str() + IntToStr(PatternLength() + 1) + ',';
}

}  // namespace zendolo
