/*
 * Finds lines in a step table and turns them into finished sentences. FillLine and HasPlaceholder
 * both recognise place holders through PlaceholderAt, so what one fills and the other reports
 * follow the same form. Filled then picks the article form for a value.
 */
#include "text/step_line.h"

#include <algorithm>
#include <cstddef>

#include "text/article.h"
#include "text/cp1250.h"

namespace zendolo {

namespace {

/// A place holder found at the start of a text.
struct Placeholder {
  /// 0 for "{k}", 'a' or 'A' for the forms with the article.
  char article = 0;
  /// The value's number, from 1.
  std::size_t value = 0;
  // Characters from '{' through '}', which FillLine skips after filling; 0 means no place holder.
  std::size_t length = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The place holder the text begins with; length 0 when it begins with none.
Placeholder PlaceholderAt(std::string_view text) {
  if (text.size() < 3 || text[0] != '{') return {};
  const bool withArticle = text[1] == 'a' || text[1] == 'A';
  std::size_t at = withArticle ? 2 : 1;
  std::size_t value = 0;
  // Stopping once value reaches 100 keeps it from overflowing: "{123}" still gives 123, but
  // "{1234}" stops before the 4 and is refused for lack of a '}'.
  for (; at < text.size() && IsDigit(text[at]) && value < 100; ++at) {
    value = value * 10 + static_cast<std::size_t>(text[at] - '0');
  }
  if (value == 0 || at >= text.size() || text[at] != '}') return {};
  return {withArticle ? text[1] : '\0', value, at + 1};
}

std::string Filled(const Placeholder& holder, const std::string& value) {
  if (holder.article == 'a') return LabelAfterArticle(value);
  if (holder.article == 'A') return LabelOpeningASentence(value);
  return value;
}

}  // namespace

std::string_view TableLine(std::string_view table, int32_t number) {
  std::size_t begin = 0;
  for (int32_t line = 1; line < number; ++line) {
    begin = table.find('\n', begin);
    // Too few separators: the table ends before the wanted line.
    if (begin == std::string_view::npos) return {};
    ++begin;
  }
  if (number < 1) return {};
  return table.substr(begin, std::min(table.find('\n', begin), table.size()) - begin);
}

std::string FillLine(std::string_view sentence, std::initializer_list<LineValue> values) {
  std::string line;
  while (!sentence.empty()) {
    const Placeholder holder = PlaceholderAt(sentence);
    // A number beyond the values falls through, so its '{' is copied as plain text and the scan
    // goes on from the next character.
    if (holder.length > 0 && holder.value <= values.size()) {
      line += Filled(holder, std::data(values)[holder.value - 1].Text());
      sentence.remove_prefix(holder.length);
      continue;
    }
    line += sentence.front();
    sentence.remove_prefix(1);
  }
  return line;
}

std::string JoinedList(const std::vector<std::string>& items) {
  static constexpr auto kAnd = cp1250::Text(u8" és ");
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // The separator goes before an item, so the last one gets the "and" word, even when there are
    // only two.
    if (k > 0) list += k + 1 == items.size() ? std::string_view(kAnd) : std::string_view(", ");
    list += items[k];
  }
  return list;
}

bool HasPlaceholder(std::string_view line) {
  for (std::size_t at = line.find('{'); at != std::string_view::npos; at = line.find('{', at + 1)) {
    if (PlaceholderAt(line.substr(at)).length > 0) return true;
  }
  return false;
}

}  // namespace zendolo
