/*
 * Cuts the text at each '\n' into numbered lines, padding numbers to the width of the line count:
 * of 12 lines, the third starts " 3. ".
 */
#include "text/pseudocode.h"

#include <algorithm>
#include <cstddef>

#include "text/convert.h"

namespace zendolo {

std::vector<std::string> NumberedPseudocodeLines(std::string_view pseudocode) {
  const int32_t count = PseudocodeLineCount(pseudocode);
  const std::size_t width = IntToStr(count).size();
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (int32_t number = 1; number <= count; ++number) {
    // The last line has no '\n', so find gives npos and min ends it at the text's end.
    const std::size_t end = std::min(pseudocode.find('\n', begin), pseudocode.size());
    std::string numberText = IntToStr(number);
    numberText.insert(0, width - numberText.size(), ' ');
    lines.push_back(numberText + ". " + std::string(pseudocode.substr(begin, end - begin)));
    begin = end + 1;
  }
  return lines;
}

}  // namespace zendolo
