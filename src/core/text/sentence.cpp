/*
 * Builds the sentence in one pass from left to right, so a "%1" inside an inserted value is not
 * filled again.
 */
#include "text/sentence.h"

#include <cstddef>

namespace zendolo {

std::string FillSentence(std::string_view sentence, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(sentence.size());
  for (std::size_t k = 0; k < sentence.size(); ++k) {
    const char c = sentence[k];
    if (c == '%' && k + 1 < sentence.size() && sentence[k + 1] >= '1' && sentence[k + 1] <= '9') {
      const auto index = static_cast<std::size_t>(sentence[k + 1] - '1');
      if (index < values.size()) {
        filled += *(values.begin() + index);
        // Skips the digit too; only one is read, so "%12" is value 1 followed by "2".
        ++k;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

}  // namespace zendolo
