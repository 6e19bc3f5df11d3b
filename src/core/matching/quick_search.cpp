/*
 * Runs Quick-search step by step: the pattern is compared from left to right, and on a mismatch
 * the text letter just after the pattern's copy decides how far it moves. The start fills the
 * last-occurrence table, from which each shift is derived on demand rather than stored. PatternPos
 * carries the state of the run: 1 to m while comparing, above m after a full match, and 0 once the
 * pattern can move no further. The end sentence is chosen from that value on the call after the
 * run has ended.
 */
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
// Keeps the enumerators in step with the text's line count, as the line numbers reported below
// rely on them.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each step says, one sentence a line: T and P positions count from 1,
/// as the grid's columns do, the shift s from 0. A match and the other ends of
/// a run say the sentences shared with other matchers.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: a shift tábla kész, s = 0 és j = 1; az összehasonlítás balról jobbra halad.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a minta alatti rész után nincs több szövegbetű "
    u8"(s + m + 1 = {5} > n = {6}), ezért j := 0: a minta nem léphet tovább.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a minta alatti rész utáni betű T[{5}] = {6}, "
    u8"a shift tábla szerint shift[{6}] = {7}: az új eltolás {8}, j := 1.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a minta alatti rész utáni betű, T[{5}] = {6}, nincs a mintában, "
    u8"ezért a minta a shift tábla egyéb értékével, m + 1 = {7} hellyel lép tovább: az új eltolás {8}, j := 1.\n"
    u8"A futás véget ért: a minta nem léphetett tovább, nincs találat; az összehasonlítások száma {1}.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kStopped, kShifted, kSkipped, kStoppedBefore };
static_assert(PseudocodeLineCount(kLines) == kStoppedBefore);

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
  // ShiftLine reads Last through QuickSearchShift, so the table has to be filled before the line
  // is appended.
  FillLast();
  Results.Append(msg::kShiftTable);
  Results.Append(ShiftLine());
  ReportLines({kTable, kInit});
  Say(kLines, kStarted, {});
}

// An empty pattern is over from the start, because j = 1 already exceeds m = 0. A pattern longer
// than the text is over too, as 0 + m > n.
bool TIllesztes::QuickSearchOver() const {
  const int64_t m = PatternLength();
  return PatternPos < 1 || PatternPos > m || Shift < 0 || Shift + m > TextLength();
}

bool TIllesztes::QuickSearchStep() {
  if (QuickSearchOver()) {
    SayQuickSearchEnd();
    return false;
  }
  const int64_t textPos = int64_t{Shift} + PatternPos;
  // Copied because PatternPos is overwritten before the mismatch sentences name the compared
  // position.
  const int32_t patternPos = PatternPos;
  const char textLetter = TextLetter(textPos);
  if (CompareLetters(textPos, patternPos)) {
    ++PatternPos;
    ReportLines({kCompare, kMatch});
    SayMatchLeftToRight(textPos, patternPos);
    return true;
  }
  // The 1-based position of the letter right after the copy. When it lies past the text, any move
  // would push the pattern over the end.
  const int64_t afterCopy = int64_t{Shift} + PatternLength() + 1;
  if (afterCopy > TextLength()) {
    // Marks the dead end: the step still returns true, and the next call finds the run over and
    // says why.
    PatternPos = 0;
    ReportLines({kCompare, kAtTextEnd, kStop});
    Say(kLines, kStopped, {textPos, textLetter, patternPos, PatternLetter(patternPos), afterCopy, TextLength()});
    return true;
  }
  const char after = TextLetter(afterCopy);
  const int64_t step = QuickSearchShift(after);
  // Placed before the sentence is said, since its last value is the new shift.
  PlaceCopy(Shift + step);
  PatternPos = 1;
  ReportLines({kCompare, kAtTextEnd, kShift});
  Say(kLines, Pattern.find(after) == std::string::npos ? kSkipped : kShifted,
      {textPos, textLetter, patternPos, PatternLetter(patternPos), afterCopy, after, step, Shift});
  return true;
}

void TIllesztes::SayQuickSearchEnd() {
  if (PatternPos < 1) {
    Say(kLines, kStoppedBefore, {Comparisons});
  } else {
    SayFoundOrPastTheText(PatternPos > PatternLength());
  }
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::QuickSearchForecast() const {
  if (QuickSearchOver() || LettersEqual(int64_t{Shift} + PatternPos, PatternPos)) return std::nullopt;
  const int64_t afterCopy = int64_t{Shift} + PatternLength() + 1;
  // At the text's end the coming step stops instead of shifting, so there is no shift to ask for.
  if (afterCopy > TextLength()) return std::nullopt;
  const char letter = Text[static_cast<std::size_t>(afterCopy - 1)];
  const int64_t step = QuickSearchShift(letter);
  const int64_t shift = Shift + step;
  const std::string why = Pattern.find(letter) == std::string::npos
                              ? kNotInPattern.str() + IntToStr(step) + kSteps.str()
                              : kTableSays.str() + letter + "] = " + IntToStr(step) + kNewShift.str();
  return ShiftForecast{shift, kLetterAfter.str() + letter + why + IntToStr(shift) + "."};
}

// Lines the letter up with its last occurrence in the pattern. For ABCAB, m = 5, so A (last at 4)
// gives 2, B gives 1 and C gives 3, while an absent letter with Last = 0 gives m + 1 = 6. The cast
// keeps codes above 127 from becoming negative indexes where char is signed.
int64_t TIllesztes::QuickSearchShift(char letter) const {
  return PatternLength() + 1 - Last[static_cast<unsigned char>(letter)];
}

std::string TIllesztes::ShiftLine() const {
  std::string line;
  // Each letter is listed once, in order of first appearance, then one entry for the others: ABCAB
  // gives A=2, B=1, C=3 and 6 for the rest.
  for (const char letter : illesztes::DistinctLetters(Pattern)) {
    line += letter;
    line += '=' + IntToStr(QuickSearchShift(letter)) + ',';
  }
  return line + msg::kOtherLetters.str() + IntToStr(PatternLength() + 1) + ',';
}

}  // namespace zendolo
