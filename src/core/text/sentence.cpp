#include "text/sentence.h"

#include <cstddef>

#include "text/article.h"
#include "text/cp1250.h"

namespace zendolo {

namespace {

bool IsPlaceDigit(char c) { return c >= '1' && c <= '9'; }

/// The length of the place holder at sentence[at] ("%1", "%a1", "%A1"), 0 when none starts there.
std::size_t PlaceHolderAt(std::string_view sentence, std::size_t at) {
  if (sentence[at] != '%' || at + 1 >= sentence.size()) return 0;
  const char next = sentence[at + 1];
  if (IsPlaceDigit(next)) return 2;
  if ((next == 'a' || next == 'A') && at + 2 < sentence.size() && IsPlaceDigit(sentence[at + 2])) return 3;
  return 0;
}

}  // namespace

std::string FillSentence(std::string_view sentence, std::initializer_list<std::string_view> values) {
  std::string line;
  line.reserve(sentence.size() + 16 * values.size());
  for (std::size_t at = 0; at < sentence.size();) {
    const std::size_t length = PlaceHolderAt(sentence, at);
    const std::size_t index = length == 0 ? 0 : static_cast<std::size_t>(sentence[at + length - 1] - '1');
    if (length == 0 || index >= values.size()) {
      line += sentence[at++];
      continue;
    }
    const std::string_view value = values.begin()[index];
    if (length == 3) {
      line += sentence[at + 1] == 'A' ? LabelOpeningASentence(value) : LabelAfterArticle(value);
    } else {
      line += value;
    }
    at += length;
  }
  return line;
}

std::string JoinedList(const std::vector<std::string>& items) {
  static constexpr auto kAnd = cp1250::Text(u8" és ");
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) list += k + 1 == items.size() ? std::string_view(kAnd) : std::string_view(", ");
    list += items[k];
  }
  return list;
}

bool HasPlaceHolder(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (PlaceHolderAt(text, at) > 0) return true;
  }
  return false;
}

}  // namespace zendolo
