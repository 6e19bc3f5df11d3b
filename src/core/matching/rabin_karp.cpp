/*
 * Runs Rabin-Karp step by step, comparing the hash of the text under the pattern with the
 * pattern's hash and checking letters only when the two agree. PatternPos = 0 means that the next
 * step compares hashes; 1 to m means that a letter check is under way, and above m that it
 * succeeded. Any mismatch, of hashes or of letters, goes through RollAndSay and NextHashWindow,
 * which move the pattern by one and update the hash from the letter that leaves and the one that
 * enters. WindowHash therefore has to match the current Shift before each hash comparison.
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

/// j = 0: the next step compares the hashes.
constexpr auto kPseudocode = cp1250::Text(
    u8"hp := h(P); ht := h(T[1..m]); s := 0; j := 0\n"
    u8"amíg m > 0 és s + m <= n és j <= m\n"
    u8"  ha j = 0\n"
    u8"    akkor ha ht = hp\n"
    u8"      akkor j := 1\n"
    u8"      különben s := s + 1; ht gördítése: T[s] ki, T[s + m] be\n"
    u8"    különben ha T[s + j] = P[j]\n"
    u8"      akkor j := j + 1\n"
    u8"      különben s := s + 1; ht gördítése: T[s] ki, T[s + m] be; j := 0\n"
    u8"ha j > m akkor találat az s + 1. pozíción");

/// The pseudocode's lines by number.
enum Line : int32_t {
  kInit = 1, kLoop, kHashTurn, kCompareHashes, kHashesEqual, kHashShift, kCompare, kMatch, kShift, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each step says, one sentence a line: T and P positions count from 1,
/// as the grid's columns do, the shift s from 0. A shift rolls the hash with
/// the values from {5} on: the new s, the letter that leaves and its code, the
/// position, letter and code of the one that enters, ht before, the leading
/// weight and ht after.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: a minta hash-értéke hp = {1}, a minta alatti szövegrészé ht = {2}; s = 0 és j = 0, "
    u8"az első lépés a két hash-értéket hasonlítja össze.\n"
    u8"Eltolás {1}: a két hash-érték egyezik (ht = hp = {2}), ezért j := 1, és jön az ellenőrzés betűnként.\n"
    u8"Eltolás {1}: a két hash-érték különbözik (ht = {2}, hp = {3}), ezért s := {5}, és ht gördítése: "
    u8"T[{5}] = {6} (kódja {7}) ki, T[{8}] = {9} (kódja {10}) be, "
    u8"ht := (256 · ({11} - {12} · {7}) + {10}) maradéka 13-mal = {13}.\n"
    u8"Eltolás {1}: a két hash-érték különbözik (ht = {2}, hp = {3}), ezért s := {5}; a minta már a szöveg "
    u8"utolsó betűjéig ért, nincs belépő betű, így ht nem változik.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, ezért j := {4}, és a minta következő betűje jön.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, így j := {4} > m: a minta minden betűje egyezett, "
    u8"valódi találat {a5}. pozíción.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}, tehát hamis találat volt, ezért s := {5}, j := 0, és ht gördítése: "
    u8"T[{5}] = {6} (kódja {7}) ki, T[{8}] = {9} (kódja {10}) be, "
    u8"ht := (256 · ({11} - {12} · {7}) + {10}) maradéka 13-mal = {13}.\n"
    u8"Eltérés: T[{1}] = {2}, P[{3}] = {4}, tehát hamis találat volt, ezért s := {5} és j := 0; a minta már "
    u8"a szöveg utolsó betűjéig ért, nincs belépő betű, így ht nem változik.\n"
    u8"A futás véget ért: találat {a1}. pozíción; a hash-összehasonlítások száma {2}, "
    u8"a betű-összehasonlításoké {3}.\n"
    u8"A futás véget ért: elfogytak az eltolások (s + m = {1} > n = {2}), nincs találat; "
    u8"a hash-összehasonlítások száma {3}, a betű-összehasonlításoké {4}.\n"
    u8"A futás véget ért: a minta üres, nincs mit keresni; a hash-összehasonlítások száma {1}, "
    u8"a betű-összehasonlításoké {2}.");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kEqualHashes, kDifferentHashes, kDifferentHashesAtEnd, kMatched, kAllMatched, kFalseHit,
  kFalseHitAtEnd, kFound, kNotFound, kEmptyPattern
};
static_assert(PseudocodeLineCount(kLines) == kEmptyPattern);
// The Hungarian sentences spell out 256 and 13, so changing either constant without rewriting them
// stops the build.
static_assert(TIllesztes::kHashBase == 256 && TIllesztes::kHashModulus == 13, "the sentences name both");

constexpr auto kHashDiffers1 = cp1250::Text(u8"A minta alatti szövegrész hash-értéke (");
constexpr auto kHashDiffers2 = cp1250::Text(u8") eltér a mintáétól (");
constexpr auto kHashDiffers3 = cp1250::Text(u8"), ezért a minta eggyel jobbra lép: az új eltolás ");
constexpr auto kSpuriousHit = cp1250::Text(
    u8"A hash-értékek egyeztek, de egy betű eltér (hamis találat), ezért a minta eggyel jobbra lép: "
    u8"az új eltolás ");

constexpr int64_t kBase = TIllesztes::kHashBase;
constexpr int64_t kModulus = TIllesztes::kHashModulus;

// Going through unsigned char keeps the code in 0 to 255. A negative code could make the remainder
// negative, and equal hashes would no longer be comparable.
int64_t Digit(char letter) { return static_cast<unsigned char>(letter); }

/// The letters as a number in kBase, modulo kModulus.
int32_t Hash(std::string_view letters) {
  // Horner's scheme from the left: for BA, B (66) gives 66 mod 13 = 1, then A (65) gives (1 · 256
  // + 65) mod 13 = 9.
  int32_t hash = 0;
  for (const char letter : letters) hash = illesztes::HashStep(hash, letter);
  return hash;
}

}  // namespace

// One Horner step, also used by the table phase, so that the hash built there letter by letter
// agrees with the one computed at the start. The product is formed in 64 bits before the remainder
// is taken.
int32_t illesztes::HashStep(int32_t hash, char letter) {
  return static_cast<int32_t>((int64_t{hash} * kBase + Digit(letter)) % kModulus);
}

std::string_view TIllesztes::RabinKarpPseudocode() { return kPseudocode; }

void TIllesztes::RabinKarpStart() {
  PutPattern(2, 1);
  Shift = 0;
  PatternPos = 0;
  const std::size_t m = Pattern.size();
  PatternHash = Hash(Pattern);
  // A text shorter than the pattern is hashed as far as it goes; the run is then over before this
  // value is compared.
  WindowHash = Hash(std::string_view(Text).substr(0, std::min(m, Text.size())));
  int64_t weight = 1;
  // Weight of the window's first letter, 256 to the power m - 1 modulo 13: 1 for m = 1, 9 for m =
  // 2 and 3 for m = 3. Reducing in each round keeps the product small.
  for (std::size_t k = 1; k < m; ++k) weight = weight * kBase % kModulus;
  LeadingWeight = static_cast<int32_t>(weight);
  Results.Append(msg::kPatternHash.str() + IntToStr(PatternHash));
  ReportLines({kInit});
  Say(kLines, kStarted, {PatternHash, WindowHash});
}

// The empty pattern is ruled out explicitly: with m = 0 and j = 0 the other tests would let the
// run go on to compare hashes.
bool TIllesztes::RabinKarpOver() const {
  const int64_t m = PatternLength();
  return m == 0 || PatternPos < 0 || PatternPos > m || Shift < 0 || Shift + m > TextLength();
}

bool TIllesztes::RabinKarpStep() {
  if (RabinKarpOver()) {
    Results.Append(msg::kHashComparisons.str() + IntToStr(HashComparisons));
    SayRabinKarpEnd();
    return false;
  }
  // A hash comparison is a whole step of its own; the letter check starts on the following call.
  if (PatternPos == 0) {
    CompareHashes();
    return true;
  }
  const int64_t textPos = int64_t{Shift} + PatternPos;
  const int32_t patternPos = PatternPos;
  const char textLetter = TextLetter(textPos);
  if (CompareLetters(textPos, patternPos)) {
    ++PatternPos;
    ReportLines({kHashTurn, kCompare, kMatch});
    Say(kLines, PatternPos > PatternLength() ? kAllMatched : kMatched,
        {textPos, patternPos, textLetter, PatternPos, int64_t{Shift} + 1});
  } else {
    // The hashes agreed but a letter differs. With P = A and the text letter N, the codes 65 and
    // 78 both leave 0 modulo 13, so only this check tells them apart.
    RollAndSay(kFalseHit, kFalseHitAtEnd, textPos, textLetter, patternPos, PatternLetter(patternPos));
    ReportLines({kHashTurn, kCompare, kShift});
  }
  return true;
}

void TIllesztes::SayRabinKarpEnd() {
  // The empty pattern is tested before anything else, since it has neither an occurrence nor a
  // last shift to name.
  if (PatternLength() == 0) {
    Say(kLines, kEmptyPattern, {HashComparisons, Comparisons});
  } else if (PatternPos > PatternLength()) {
    Say(kLines, kFound, {int64_t{Shift} + 1, HashComparisons, Comparisons});
  } else {
    Say(kLines, kNotFound, {int64_t{Shift} + PatternLength(), TextLength(), HashComparisons, Comparisons});
  }
}

void TIllesztes::RollAndSay(int32_t rolled, int32_t unrolled, const LineValue& first, const LineValue& second,
                            const LineValue& third, const LineValue& fourth) {
  // Saved before the roll overwrites it, because the sentence shows the calculation from the old
  // hash to the new one.
  const int32_t before = WindowHash;
  NextHashWindow();
  const int64_t entering = int64_t{Shift} + PatternLength();
  // Shift is already the new one here. If the window now reaches past the text, no letter entered
  // and the hash was left alone, so the shorter sentence is said.
  if (entering > TextLength()) {
    Say(kLines, unrolled, {first, second, third, fourth, Shift});
    return;
  }
  // The new shift, read as a 1-based position, is the first letter of the old window: moving from
  // 0 to 1 drops T[1].
  const char leaves = TextLetter(Shift);
  const char enters = TextLetter(entering);
  Say(kLines, rolled,
      {first, second, third, fourth, Shift, leaves, Digit(leaves), entering, enters, Digit(enters), before,
       LeadingWeight, WindowHash});
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::RabinKarpForecast() const {
  if (RabinKarpOver()) return std::nullopt;
  // Both kinds of mismatch move the pattern by exactly one, so only the reason differs.
  const int64_t shift = int64_t{Shift} + 1;
  if (PatternPos == 0) {
    if (WindowHash == PatternHash) return std::nullopt;
    return ShiftForecast{shift, kHashDiffers1.str() + IntToStr(WindowHash) + kHashDiffers2.str() +
                                    IntToStr(PatternHash) + kHashDiffers3.str() + IntToStr(shift) + "."};
  }
  if (LettersEqual(int64_t{Shift} + PatternPos, PatternPos)) return std::nullopt;
  return ShiftForecast{shift, kSpuriousHit.str() + IntToStr(shift) + "."};
}

void TIllesztes::CompareHashes() {
  // The counter stops at INT32_MAX rather than overflowing, which would be undefined for a signed
  // integer.
  if (HashComparisons < INT32_MAX) ++HashComparisons;
  if (WindowHash == PatternHash) {
    PatternPos = 1;
    ReportLines({kHashTurn, kCompareHashes, kHashesEqual});
    Say(kLines, kEqualHashes, {Shift, WindowHash});
    return;
  }
  ReportLines({kHashTurn, kCompareHashes, kHashShift});
  // The colours and the result line belong to the window just compared, so they are written before
  // the roll changes Shift and WindowHash.
  for (int64_t k = 1; k <= PatternLength(); ++k) PutColor(PatternRow(), Shift + k, kHashMismatchColor);
  Results.Append(msg::kHashShift.str() + IntToStr(Shift) + msg::kHashValue.str() + IntToStr(WindowHash));
  // The empty fourth value only fills {4}, so that the roll's values start at {5} in these
  // sentences as they do in the false-hit ones.
  RollAndSay(kDifferentHashes, kDifferentHashesAtEnd, Shift, WindowHash, PatternHash, "");
}

// Rolls the hash without rereading the window. For BAB with m = 2, BA has hash 9; B leaves with 66
// · 9 mod 13 = 9, the rest is 0, and B enters as 66 mod 13 = 1, which is the hash of AB.
void TIllesztes::NextHashWindow() {
  const int64_t entering = int64_t{Shift} + PatternLength();
  if (entering < TextLength()) {
    const int64_t leaving = Digit(Text[static_cast<std::size_t>(Shift)]) * LeadingWeight % kModulus;
    // The difference can be as low as -12, and adding the modulus first keeps the remainder
    // non-negative.
    const int64_t rest = (WindowHash - leaving + kModulus) % kModulus;
    WindowHash = static_cast<int32_t>((rest * kBase + Digit(Text[static_cast<std::size_t>(entering)])) % kModulus);
  }
  // Comes after the hash update, which indexes the text by the old Shift. Past the last window the
  // shift still advances, and that is what ends the run.
  PlaceCopy(int64_t{Shift} + 1);
  PatternPos = 0;
}

}  // namespace zendolo
