/*
 * Runs Knuth-Morris-Pratt one letter comparison per call, reporting pseudocode lines and saying a
 * sentence for what changed. The start builds the next table and resets the counters; a step
 * compares T[i + 1] with P[j + 1] and moves them, and the call that finds the run over says the
 * result and returns false. The forecast derives the shift of a coming mismatch from the same
 * state without moving anything. TextPos and PatternPos serve both the table build and the search,
 * so the build has to be finished before they are reset.
 */
#include <algorithm>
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

/// i counts the text letters passed, j the pattern letters matched.
constexpr auto kPseudocode = cp1250::Text(
    u8"next := a minta next tömbje\n"
    u8"i := 0; j := 0\n"
    u8"amíg i < n és j < m\n"
    u8"  ha T[i + 1] = P[j + 1]\n"
    u8"    akkor i := i + 1; j := j + 1\n"
    u8"  különben ha j = 0\n"
    u8"    akkor i := i + 1\n"
    u8"    különben j := next[j]\n"
    u8"ha j = m akkor találat az i - m + 1. pozíción");

/// The pseudocode's lines by number.
enum Line : int32_t { kTable = 1, kInit, kLoop, kCompare, kMatch, kAtStart, kMoveOn, kFallBack, kEnd };
// Ties the names to the text: a pseudocode line added or removed without its enumerator stops the
// build.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each step says, one sentence a line: T and P positions count from 1,
/// as the grid's columns do, the shift from 0. A found occurrence ends the run
/// with the sentence shared with other matchers.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: a next tömb kész, i = 0 és j = 0; a minta a szöveg elején áll.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, ezért i := {4} és j := {5}.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, így j := {4} = m: a minta minden betűje egyezett, "
    u8"találat {a5}. pozíción.\n"
    u8"Eltérés: T[{1}] = {2}, P[1] = {3}; mivel j = 0, i := {4}: a minta eggyel jobbra lép, "
    u8"az új eltolás {5}.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a next tömb szerint next[{5}] = {6}, ezért j := {6}: "
    u8"a minta első {6} betűje egyezőként marad, az új eltolás {7}, és T[{1}] jön újra.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a next tömb szerint next[{5}] = {6}, ezért j := {6}: "
    u8"a minta eleje az eltérő szövegbetű alá kerül, az új eltolás {7}.\n"
    u8"A futás véget ért: elfogyott a szöveg (i = n = {1}), nincs találat; az összehasonlítások száma {2}.");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kMatched, kAllMatched, kMovedOn, kFellBack, kFellBackToStart, kNotFound
};
static_assert(PseudocodeLineCount(kLines) == kNotFound);

constexpr auto kMoveOnReason = cp1250::Text(
    u8"Már a minta első betűje sem egyezik, ezért a minta eggyel jobbra lép, a következő szövegbetűre: "
    u8"az új eltolás ");
constexpr auto kFallBackReason1 = cp1250::Text(u8"A next tömb szerint next[");
constexpr auto kFallBackReason2 = cp1250::Text(u8"] = ");
constexpr auto kFallBackReason3 = cp1250::Text(u8", vagyis az eddig egyező ");
constexpr auto kFallBackReason4 = cp1250::Text(u8" betű közül az utolsó ");
constexpr auto kFallBackReason5 = cp1250::Text(u8" a minta elejeként illeszkedve marad, így az új eltolás ");
/// After kFallBackReason3 and the count when next[q] = 0, so no letter stays.
constexpr auto kNoBorderReason = cp1250::Text(
    u8" betűnek nincs olyan valódi vége, amely a minta eleje is, így a minta eleje az eltérő szövegbetű alá "
    u8"kerül: az új eltolás ");

/// Length of the longest proper prefix of s that is also a suffix of s.
int32_t LongestBorder(std::string_view s) {
  // Goes from the longest proper length down, so the first hit is the answer: for ABAB, ABA
  // against BAB fails, then AB against AB gives 2. The empty string is handled apart because
  // size() - 1 would wrap round to a huge unsigned value.
  for (std::size_t len = s.empty() ? 0 : s.size() - 1; len > 0; --len) {
    if (s.substr(0, len) == s.substr(s.size() - len)) return static_cast<int32_t>(len);
  }
  return 0;
}

}  // namespace

std::string_view TIllesztes::KmpPseudocode() { return kPseudocode; }

void TIllesztes::KmpStart() {
  PutPattern(2, 1);
  // Has to precede the two resets below, because ComputeNext uses TextPos and PatternPos as its
  // own i and j and leaves them where its loop ended.
  ComputeNext();
  TextPos = 0;
  PatternPos = 0;
  Results.Append(msg::kNextTable);
  Results.Append(NextLine());
  ReportLines({kTable, kInit});
  Say(kLines, kStarted, {});
}

// An empty pattern is over at once, since j = 0 already reaches m = 0.
bool TIllesztes::KmpOver() const { return TextPos >= TextLength() || PatternPos >= PatternLength(); }

bool TIllesztes::KmpStep() {
  if (KmpOver()) {
    // The pattern is tested first: an occurrence ending at the last text letter exhausts both text
    // and pattern, and it has to be told as found.
    if (PatternPos >= PatternLength()) {
      SayFound(KmpShift() + 1);
    } else {
      Say(kLines, kNotFound, {TextPos, Comparisons});
    }
    return false;
  }
  const int64_t textPos = int64_t{TextPos} + 1;
  const int64_t patternPos = int64_t{PatternPos} + 1;
  if (CompareLetters(textPos, patternPos)) {
    ++TextPos;
    ++PatternPos;
    ReportLines({kCompare, kMatch});
    if (PatternPos >= PatternLength()) {
      Say(kLines, kAllMatched, {textPos, patternPos, TextLetter(textPos), PatternPos, KmpShift() + 1});
    } else {
      Say(kLines, kMatched, {textPos, patternPos, TextLetter(textPos), TextPos, PatternPos});
    }
    return true;
  }
  ++Row;
  if (PatternPos == 0) {
    ++TextPos;
    ReportLines({kCompare, kAtStart, kMoveOn});
    Say(kLines, kMovedOn, {textPos, TextLetter(textPos), PatternLetter(1), TextPos, KmpShift()});
  } else {
    const int32_t matched = PatternPos;
    // Only j falls back while i stays, so the same text letter is compared again. With ABABC and i
    // = j = 4, next[4] = 2 gives j = 2 and the shift 4 - 2 = 2.
    PatternPos = NextAt(PatternPos);
    ReportLines({kCompare, kAtStart, kFallBack});
    Say(kLines, PatternPos > 0 ? kFellBack : kFellBackToStart,
        {textPos, TextLetter(textPos), patternPos, PatternLetter(patternPos), matched, PatternPos, KmpShift()});
  }
  PutPattern(PatternRow(), KmpShift() + 1);
  return true;
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::KmpForecast() const {
  // No shift follows when the run is over or the next two letters are equal, so there is nothing
  // to forecast.
  if (KmpOver() || LettersEqual(int64_t{TextPos} + 1, int64_t{PatternPos} + 1)) return std::nullopt;
  if (PatternPos == 0) {
    const int64_t shift = int64_t{TextPos} + 1;
    return ShiftForecast{shift, kMoveOnReason.str() + IntToStr(shift) + "."};
  }
  const int32_t border = NextAt(PatternPos);
  const int64_t shift = int64_t{TextPos} - border;
  std::string reason = kFallBackReason1.str() + IntToStr(PatternPos) + kFallBackReason2.str() + IntToStr(border) +
                       kFallBackReason3.str() + IntToStr(PatternPos);
  if (border == 0) {
    reason += kNoBorderReason;
  } else {
    reason += kFallBackReason4.str() + IntToStr(border) + kFallBackReason5.str();
  }
  return ShiftForecast{shift, reason + IntToStr(shift) + "."};
}

void TIllesztes::ComputeNext() {
  // Entries stop at m - 1 because m matched letters end the run and never fall back; they also
  // stop at the array's limit, kNextSize.
  const int64_t last = std::min<int64_t>(PatternLength() - 1, kNextSize);
  TextPos = 1;
  PatternPos = 0;
  Next[1] = 0;
  while (TextPos < last) {
    // The 0-based Pattern[TextPos] is the letter P[i + 1]. For ABABC the loop fills next[2] = 0,
    // next[3] = 1 and next[4] = 2.
    if (Pattern[static_cast<std::size_t>(TextPos)] == Pattern[static_cast<std::size_t>(PatternPos)]) {
      ++TextPos;
      ++PatternPos;
      Next[static_cast<std::size_t>(TextPos)] = PatternPos;
    } else if (PatternPos == 0) {
      ++TextPos;
      Next[static_cast<std::size_t>(TextPos)] = 0;
    } else {
      // Retries with the next shorter border and keeps i. Each next[j] is below j, so this ends at
      // a match or at j = 0.
      PatternPos = Next[static_cast<std::size_t>(PatternPos)];
    }
  }
}

// Lengths beyond the stored table are worked out afresh from the pattern's first q letters, so
// long patterns still fall back correctly, only more slowly.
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
