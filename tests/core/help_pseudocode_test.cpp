/*
 * Checks that the pseudocode printed on the help pages equals, line for line, what the program
 * itself gives. PagePseudocode reads a block back from the HTML as plain text, the program's lines
 * are turned from Windows-1250 into UTF-8, and the tests walk the algorithm tables so that a new
 * entry is checked without further code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/graf.h"
#include "files/safe_file.h"
#include "matching/illesztes.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"

namespace zendolo {
namespace {

/// The lines of a help page's pseudocode block, as the reader sees them:
/// the algorithm's own, or its table phase's (the block of class "tabla").
std::vector<std::string> PagePseudocode(const std::string& page, bool tablePhase = false) {
  const std::string html = ReadFileBytes(std::string(ZENDOLO_HELP_DIR) + "/" + page);
  // The closing quote is part of the search, so the plain form does not stop at a block of class
  // "pszeudokod tabla".
  const std::string open = tablePhase ? "<pre class=\"pszeudokod tabla\">" : "<pre class=\"pszeudokod\">";
  const std::size_t from = html.find(open);
  // A page without the block gives no lines, which differs from an empty block: that gives one
  // empty line.
  if (from == std::string::npos) return {};
  const std::size_t to = html.find("</pre>", from);
  std::string text = html.substr(from + open.size(), to - from - open.size());
  // &amp; comes last so that text is decoded once: "&amp;lt;" must end as "&lt;", not as "<".
  for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> AsUtf8(const std::vector<std::string>& lines) {
  std::vector<std::string> utf8;
  for (const std::string& line : lines) utf8.push_back(cp1250::ToUtf8(line));
  return utf8;
}

TEST(HelpPages, EachMatchingPageShowsItsAlgorithmsPseudocodeWordForWord) {
  for (std::size_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    const std::string page(kMatchingAlgorithms[algorithm].HelpPage);
    EXPECT_EQ(PagePseudocode(page), AsUtf8(illesztes::PseudocodeLines(static_cast<uint8_t>(algorithm)))) << page;
  }
}

TEST(HelpPages, EachMatchingPageShowsItsTablePhasesPseudocodeWordForWord) {
  for (std::size_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    const std::string page(kMatchingAlgorithms[algorithm].HelpPage);
    // The matcher's place in the table is also its algorithm code.
    const auto tablePhase = static_cast<uint8_t>(algorithm);
    EXPECT_EQ(PagePseudocode(page, true), AsUtf8(NumberedPseudocodeLines(illesztes::TablePseudocode(tablePhase))))
        << page;
  }
}

TEST(HelpPages, EachGraphAlgorithmsPageShowsItsPseudocodeWordForWord) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    const std::string page(row.helpPage);
    EXPECT_EQ(PagePseudocode(page), AsUtf8(GraphPseudocodeLines(row.code))) << page;
  }
}

}  // namespace
}  // namespace zendolo
