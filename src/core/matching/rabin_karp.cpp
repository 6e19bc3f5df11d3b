#include <algorithm>
#include <cstddef>
#include <string_view>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

namespace {

constexpr int64_t kBase = TIllesztes::kHashBase;
constexpr int64_t kModulus = TIllesztes::kHashModulus;

int64_t Digit(char letter) { return static_cast<unsigned char>(letter); }

/// The letters as a number in kBase, modulo kModulus.
int32_t Hash(std::string_view letters) {
  int64_t hash = 0;
  for (const char letter : letters) hash = (hash * kBase + Digit(letter)) % kModulus;
  return static_cast<int32_t>(hash);
}

}  // namespace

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
}

bool TIllesztes::RabinKarpStep() {
  const int64_t m = PatternLength();
  if (m == 0 || PatternPos < 0 || PatternPos > m || Shift < 0 || Shift + m > TextLength()) {
    Results.Append(msg::kHashComparisons.str() + IntToStr(HashComparisons));
    return false;
  }
  if (PatternPos == 0) {
    CompareHashes();
  } else if (CompareLetters(int64_t{Shift} + PatternPos, PatternPos)) {
    ++PatternPos;
  } else {
    NextHashWindow();
  }
  return true;
}

void TIllesztes::CompareHashes() {
  if (HashComparisons < INT32_MAX) ++HashComparisons;
  if (WindowHash == PatternHash) {
    PatternPos = 1;
    return;
  }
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
