#include "text/article.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace zendolo {

namespace {

constexpr std::string_view kA = "a";
constexpr std::string_view kAz = "az";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Vowels, Windows-1250 accented ones included: á é í ó ö ő ú ü ű in both cases.
bool IsVowel(char c) {
  constexpr std::string_view vowels = "aeiouAEIOU\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB";
  return vowels.find(c) != std::string_view::npos;
}

/// Letters whose names start with a vowel (ef, el, em, en, er, es, iksz,
/// ipszilon), and the digraphs esz, eny, elipszilon, said as a label of their own.
bool IsVowelNamedLetter(std::string_view label) {
  constexpr std::string_view letters[] = {"f", "l", "m", "n", "r", "s", "x", "y", "sz", "ny", "ly"};
  std::string lower(label);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return std::find(std::begin(letters), std::end(letters), lower) != std::end(letters);
}

/// A number said aloud starts with its first group of up to three digits:
/// egy (1, and ezer for 1 000), öt (5), ötven (50-59), ötszáz (500-599) start
/// with a vowel; tíz, száz and the other digits do not.
std::string_view ArticleForDigits(std::string_view digits) {
  if (digits.front() == '0') return kA;
  const std::size_t group = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  const char lead = digits.front();
  if (group == 1) return lead == '1' || lead == '5' ? kAz : kA;
  return lead == '5' ? kAz : kA;
}

}  // namespace

std::string_view ArticleFor(std::string_view label) {
  // An opening bracket is not read aloud: "az (1, 3) él".
  while (!label.empty() && (label.front() == '(' || label.front() == '[' || label.front() == '{')) label.remove_prefix(1);
  if (label.empty()) return kA;
  if (IsDigit(label.front())) {
    const std::size_t end = std::min(label.find_first_not_of("0123456789"), label.size());
    return ArticleForDigits(label.substr(0, end));
  }
  return IsVowel(label.front()) || IsVowelNamedLetter(label) ? kAz : kA;
}

std::string LabelAfterArticle(std::string_view label) {
  return std::string(ArticleFor(label)) + ' ' + std::string(label);
}

std::string LabelOpeningASentence(std::string_view label) {
  std::string opening = LabelAfterArticle(label);
  opening[0] = static_cast<char>(opening[0] - 'a' + 'A');
  return opening;
}

}  // namespace zendolo
