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

constexpr auto kHashDiffers1 = cp1250::Text(u8"A minta alatti szövegrész hash-értéke (");
constexpr auto kHashDiffers2 = cp1250::Text(u8") eltér a mintáétól (");
constexpr auto kHashDiffers3 = cp1250::Text(u8"), ezért a minta eggyel jobbra lép: az új eltolás ");
constexpr auto kSpuriousHit = cp1250::Text(
    u8"A hash-értékek egyeztek, de egy betű eltér (hamis találat), ezért a minta eggyel jobbra lép: "
    u8"az új eltolás ");

constexpr int64_t kBase = TIllesztes::kHashBase;
constexpr int64_t kModulus = TIllesztes::kHashModulus;

int64_t Digit(char letter) { return static_cast<unsigned char>(letter); }

/// The letters as a number in kBase, modulo kModulus.
int32_t Hash(std::string_view letters) {
  int32_t hash = 0;
  for (const char letter : letters) hash = illesztes::HashStep(hash, letter);
  return hash;
}

}  // namespace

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
  WindowHash = Hash(std::string_view(Text).substr(0, std::min(m, Text.size())));
  int64_t weight = 1;
  for (std::size_t k = 1; k < m; ++k) weight = weight * kBase % kModulus;
  LeadingWeight = static_cast<int32_t>(weight);
  Results.Append(msg::kPatternHash.str() + IntToStr(PatternHash));
  ReportLines({kInit});
}

bool TIllesztes::RabinKarpOver() const {
  const int64_t m = PatternLength();
  return m == 0 || PatternPos < 0 || PatternPos > m || Shift < 0 || Shift + m > TextLength();
}

bool TIllesztes::RabinKarpStep() {
  if (RabinKarpOver()) {
    Results.Append(msg::kHashComparisons.str() + IntToStr(HashComparisons));
    return false;
  }
  if (PatternPos == 0) {
    CompareHashes();
  } else if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
    ReportLines({kHashTurn, kCompare, kMatch});
  } else {
    NextHashWindow();
    ReportLines({kHashTurn, kCompare, kShift});
  }
  return true;
}

std::optional<TIllesztes::ShiftForecast> TIllesztes::RabinKarpForecast() const {
  if (RabinKarpOver()) return std::nullopt;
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
  if (HashComparisons < INT32_MAX) ++HashComparisons;
  if (WindowHash == PatternHash) {
    PatternPos = 1;
    ReportLines({kHashTurn, kCompareHashes, kHashesEqual});
    return;
  }
  ReportLines({kHashTurn, kCompareHashes, kHashShift});
  for (int64_t k = 1; k <= PatternLength(); ++k) PutColor(PatternRow(), Shift + k, kHashMismatchColor);
  Results.Append(msg::kHashShift.str() + IntToStr(Shift) + msg::kHashValue.str() + IntToStr(WindowHash));
  NextHashWindow();
}

void TIllesztes::NextHashWindow() {
  const int64_t entering = int64_t{Shift} + PatternLength();
  if (entering < TextLength()) {
    const int64_t leaving = Digit(Text[static_cast<std::size_t>(Shift)]) * LeadingWeight % kModulus;
    const int64_t rest = (WindowHash - leaving + kModulus) % kModulus;
    WindowHash = static_cast<int32_t>((rest * kBase + Digit(Text[static_cast<std::size_t>(entering)])) % kModulus);
  }
  PlaceCopy(int64_t{Shift} + 1);
  PatternPos = 0;
}

}  // namespace zendolo
