/*
 * Runs the Boyer-Moore string search one letter comparison at a time, from the pattern's end
 * leftwards, and words each step in Hungarian. The start builds two shift tables from the pattern
 * and lists them. Each step then moves one letter left on a match, or shifts the pattern by the
 * larger of the two tables' values. Shift and PatternPos carry the position between calls, so the
 * start has to come before any step or forecast. The forecast uses the step's own shift helpers
 * and changes nothing, so it names the shift the step will take.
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

constexpr auto kPseudocode = cp1250::Text(
    u8"utolsó := utolsó előfordulás tábla; jó := jó szuffix tábla\n"
    u8"s := 0; j := m\n"
    u8"amíg j >= 1 és s + m <= n\n"
    u8"  ha T[s + j] = P[j]\n"
    u8"    akkor j := j - 1\n"
    u8"    különben s := s + max(jó[j], j - utolsó[T[s + j]]); j := m\n"
    u8"ha j = 0 akkor találat az s + 1. pozíción");

/// The pseudocode's lines by number.
enum Line : int32_t { kTables = 1, kInit, kLoop, kCompare, kMatch, kShift, kEnd };
// Steps report lines by these names, so a line added to the text without a name stops the build.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each step says, one sentence a line: T and P positions count from 1,
/// as the grid's columns do, the shift s from 0. A mismatch names the rule
/// that gave the shift and both rules' steps; the end of a run says the
/// sentences shared with other matchers.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: a két tábla kész, s = 0 és j = m = {1}; az összehasonlítás a minta végéről indul, "
    u8"jobbról balra.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, ezért j := {4}, és a minta előző betűje jön.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, így j := {4}: a minta minden betűje egyezett, találat {a5}. pozíción.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a jó szuffix szabály dönt, mert jó[{3}] = {5} többet lép, "
    u8"mint a rossz karakter szabály {3} - utolsó[{2}] = {3} - {6} = {7}: az új eltolás {8}, j := {9}.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a rossz karakter szabály dönt, mert {3} - utolsó[{2}] = "
    u8"{3} - {6} = {7} többet lép, mint a jó szuffix szabály jó[{3}] = {5}: az új eltolás {8}, j := {9}.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}; a jó szuffix szabály jó[{3}] = {5} és a rossz karakter szabály "
    u8"{3} - utolsó[{2}] = {3} - {6} = {7} ugyanannyit lép: az új eltolás {8}, j := {9}.");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kMatched, kAllMatched, kGoodSuffixShifted, kLastOccurrenceShifted, kBothShifted
};
static_assert(PseudocodeLineCount(kLines) == kBothShifted);

// Pieces of the forecast's sentence. The two that end in an open bracket are closed by the term
// helpers below.
constexpr auto kGoodSuffixDecides = cp1250::Text(u8"A jó szuffix tábla döntött: ");
constexpr auto kLastOccurrenceDecides = cp1250::Text(u8"Az utolsó előfordulás tábla döntött: ");
constexpr auto kMoreThan = cp1250::Text(u8" többet lép, mint ");
constexpr auto kBothEqual = cp1250::Text(u8"A két tábla ugyanannyit lép: ");
constexpr auto kAnd = cp1250::Text(u8" és ");
constexpr auto kNewShift = cp1250::Text(u8", így az új eltolás ");
constexpr auto kGoodSuffixOf = cp1250::Text(u8"jó[");
constexpr auto kLastOf = cp1250::Text(u8" - utolsó[");

/// "jó[j] = shift".
std::string GoodSuffixTerm(int64_t j, int64_t shift) {
  return kGoodSuffixOf.str() + IntToStr(j) + "] = " + IntToStr(shift);
}

/// "j - utolsó[letter] = shift".
std::string LastOccurrenceTerm(int64_t j, char letter, int64_t shift) {
  return IntToStr(j) + kLastOf.str() + letter + "] = " + IntToStr(shift);
}

/// One of the two strings ends with the other.
bool EndsOverlap(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }

}  // namespace

// Shift for a mismatch at position j, when the letters after j have matched. It seeks the longest
// proper prefix that agrees with that matched suffix, where the shorter of the two may be the end
// of the longer. For ABAB and j = 2 the suffix is AB: k = 3 (ABA) fails, k = 2 (AB) fits, so the
// shift is 4 - 2 = 2. The pattern must not be empty, and j may be at most its length.
int32_t illesztes::GoodSuffixShift(std::string_view p, std::size_t j) {
  const std::string_view suffix = p.substr(j);
  // Starting below the full length keeps the shift at 1 or more; k = 0 fits any suffix and gives
  // the whole length.
  std::size_t k = p.size() - 1;
  while (k > 0 && !EndsOverlap(p.substr(0, k), suffix)) --k;
  return static_cast<int32_t>(p.size() - k);
}

std::string_view TIllesztes::BoyerMoorePseudocode() { return kPseudocode; }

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
  ReportLines({kTables, kInit});
  Say(kLines, kStarted, {PatternLength()});
}

// PatternPos below 1 means that every letter matched. The last test stops a pattern that would
// hang over the text's end: with n = 5 and m = 3, shift 2 still fits and 3 does not.
bool TIllesztes::BoyerMooreOver() const {
  const int64_t m = PatternLength();
  return PatternPos < 1 || PatternPos > m || Shift < 0 || Shift + m > TextLength();
}

bool TIllesztes::BoyerMooreStep() {
  if (BoyerMooreOver()) {
    SayFoundOrPastTheText(PatternPos < 1);
    return false;
  }
  // Both positions are kept because the match branch lowers PatternPos before the sentence is
  // built.
  const int64_t textPos = int64_t{Shift} + PatternPos;
  const int32_t patternPos = PatternPos;
  if (CompareLetters(textPos, patternPos)) {
    --PatternPos;
    ReportLines({kCompare, kMatch});
    Say(kLines, PatternPos < 1 ? kAllMatched : kMatched,
        {textPos, patternPos, TextLetter(textPos), PatternPos, int64_t{Shift} + 1});
    return true;
  }
  // The sentence and the new shift are both worked out from the mismatch position, so PatternPos
  // goes back to the end only afterwards.
  SayBoyerMooreShift();
  PlaceCopy(BoyerMooreShiftAfterMismatch());
  PatternPos = static_cast<int32_t>(PatternLength());
  ReportLines({kCompare, kShift});
  return true;
}

void TIllesztes::SayBoyerMooreShift() {
  const int64_t goodSuffixShift = BoyerMooreGoodSuffixShift();
  const int64_t lastOccurrenceShift = BoyerMooreLastOccurrenceShift();
  const char letter = BoyerMooreTextLetter();
  const Said rule = goodSuffixShift > lastOccurrenceShift   ? kGoodSuffixShifted
                    : lastOccurrenceShift > goodSuffixShift ? kLastOccurrenceShifted
                                                            : kBothShifted;
  // The order of the values is fixed by the numbers in the sentences: the sixth is the table
  // entry, the seventh the step it gives.
  Say(kLines, rule,
      {int64_t{Shift} + PatternPos, letter, PatternPos, PatternLetter(PatternPos), goodSuffixShift,
       Last[static_cast<unsigned char>(letter)], lastOccurrenceShift, BoyerMooreShiftAfterMismatch(),
       PatternLength()});
}

char TIllesztes::BoyerMooreTextLetter() const {
  return Text.at(static_cast<std::size_t>(int64_t{Shift} + PatternPos - 1));
}

int64_t TIllesztes::BoyerMooreGoodSuffixShift() const {
  return GoodSuffix.at(static_cast<std::size_t>(PatternPos));
}

// Zero or negative when the letter's last occurrence lies right of the mismatch: ABAB at j = 2
// against A gives 2 - 3 = -1.
int64_t TIllesztes::BoyerMooreLastOccurrenceShift() const {
  return int64_t{PatternPos} - Last[static_cast<unsigned char>(BoyerMooreTextLetter())];
}

// The good suffix value is at least 1, so the maximum moves the pattern forward even when the
// other rule gives nothing.
int64_t TIllesztes::BoyerMooreShiftAfterMismatch() const {
  return Shift + std::max(BoyerMooreGoodSuffixShift(), BoyerMooreLastOccurrenceShift());
}

// Empty when the run is over or the next letters match, as no shift follows then.
std::optional<TIllesztes::ShiftForecast> TIllesztes::BoyerMooreForecast() const {
  if (BoyerMooreOver() || LettersEqual(int64_t{Shift} + PatternPos, PatternPos)) return std::nullopt;
  const int64_t goodSuffixShift = BoyerMooreGoodSuffixShift();
  const int64_t lastOccurrenceShift = BoyerMooreLastOccurrenceShift();
  const std::string goodSuffix = GoodSuffixTerm(PatternPos, goodSuffixShift);
  const std::string lastOccurrence =
      LastOccurrenceTerm(PatternPos, BoyerMooreTextLetter(), lastOccurrenceShift);
  std::string reason;
  if (goodSuffixShift > lastOccurrenceShift) {
    reason = kGoodSuffixDecides.str() + goodSuffix + kMoreThan.str() + lastOccurrence;
  } else if (lastOccurrenceShift > goodSuffixShift) {
    reason = kLastOccurrenceDecides.str() + lastOccurrence + kMoreThan.str() + goodSuffix;
  } else {
    reason = kBothEqual.str() + goodSuffix + kAnd.str() + lastOccurrence;
  }
  const int64_t shift = BoyerMooreShiftAfterMismatch();
  return ShiftForecast{shift, reason + kNewShift.str() + IntToStr(shift) + "."};
}

void TIllesztes::FillLast() {
  Last.fill(0);
  for (std::size_t k = 0; k < Pattern.size(); ++k) {
    // Later letters overwrite earlier ones, so ABAB leaves A = 3 and B = 4, and absent letters
    // stay 0. The cast keeps accented letters from becoming negative indexes where char is signed.
    Last[static_cast<unsigned char>(Pattern[k])] = static_cast<int32_t>(k + 1);
  }
}

void TIllesztes::FillGoodSuffix() {
  GoodSuffix.clear();
  if (Pattern.empty()) return;
  // Entry 0 is there so that the index equals j; the last entry serves a mismatch at the very
  // first comparison.
  for (std::size_t j = 0; j <= Pattern.size(); ++j) GoodSuffix.push_back(illesztes::GoodSuffixShift(Pattern, j));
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
  // Skips entry 0, which no mismatch uses; ABAB gives "1=2,2=2,3=2,4=1,".
  for (std::size_t j = 1; j < GoodSuffix.size(); ++j) {
    line += IntToStr(static_cast<int64_t>(j)) + '=' + IntToStr(GoodSuffix[j]) + ',';
  }
  return line;
}

}  // namespace zendolo
