/*
 * Runs the example files through the graph algorithms and the pattern matchers and checks that
 * they give what the help pages print. Helpers cut a page's worked example, list blocks and letter
 * grid out of the HTML with plain searches and regular expressions; the tests then step a run to
 * its end and compare. The recorded lines are Windows-1250 text while the pages are compared as
 * UTF-8, so they go through AsUtf8 first. Graph rows are matched in order with gaps allowed,
 * whereas a matcher's results list must be equal line for line and its grid letter for letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "fake_graph_controls.h"
#include "files/examples.h"
#include "files/safe_file.h"
#include "matching/illesztes.h"
#include "text/cp1250.h"
#include "text/errors.h"

namespace zendolo {
namespace {

using Lines = std::vector<std::string>;

std::string HelpPage(const std::string& page) {
  return ReadFileBytes(std::string(ZENDOLO_HELP_DIR) + "/" + page);
}

Lines AsUtf8(const Lines& lines) {
  Lines utf8;
  for (const std::string& line : lines) utf8.push_back(cp1250::ToUtf8(line));
  return utf8;
}

std::string ExampleFile(std::string_view file) {
  return ReadFileBytes(std::string(ZENDOLO_EXAMPLES_DIR) + "/" + std::string(file));
}

/// The page's worked example: from its heading to the next heading.
std::string ExampleSection(const std::string& html) {
  const std::size_t from = html.find("<h2>Kidolgozott példa</h2>");
  if (from == std::string::npos) return {};
  // Searching from + 1 skips the section's own heading. npos is the largest size_t, so min picks
  // the nearer heading, or the one that exists; with neither, the length runs past the end and
  // substr cuts it to the rest of the page.
  const std::size_t to = std::min(html.find("<h2>", from + 1), html.find("<h3>", from + 1));
  return html.substr(from, to - from);
}

/// The rows the example shows, in groups that each stand in page order: the
/// d, pi or matrix rows ("0,1,#," "/,1,2,") in the cells of its first table,
/// then the lines of each of its list blocks.
std::vector<Lines> ShownRows(const std::string& section) {
  // The table's group exists from the start, so front() is valid even when no cell matches, and
  // the list blocks follow it as further groups.
  std::vector<Lines> groups(1);
  const std::string table = section.substr(0, section.find("</table>"));
  // A cell counts when its whole text is digits, #, /, - and commas with a comma at the end, so
  // other cells of the table are passed over.
  const std::regex cell(R"(<tt>([0-9#/,-]+,)</tt></td>)");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), cell); it != std::sregex_iterator(); ++it) {
    groups.front().push_back((*it)[1]);
  }
  const std::string open = "<pre class=\"lista\">";
  for (std::size_t at = section.find(open); at != std::string::npos; at = section.find(open, at + 1)) {
    const std::size_t from = at + open.size();
    const std::string text = section.substr(from, section.find("</pre>", from) - from);
    Lines& group = groups.emplace_back();
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
      // The last line may lack a newline: find then gives npos, min turns that into the text's
      // end, and start moves past it and stops the loop.
      end = std::min(text.find('\n', start), text.size());
      const std::string line = text.substr(start, end - start);
      // An empty row must not get through, because ListsShowInOrder would accept it as the
      // beginning of a list's last line.
      if (!line.empty() && line != "&nbsp;") group.push_back(line);
    }
  }
  return groups;
}

/// Whether every row of the group stands in the d or the pi list, each list's
/// rows in the group's order (a row is taken from the d list when it can be).
/// The last line of a list is the one still being written: a row may show it
/// part written ("2," of "2,1,3,4,").
::testing::AssertionResult ListsShowInOrder(const Lines& group, const Lines& d, const Lines& pi) {
  std::size_t atD = 0, atPi = 0;
  // Gives the first place at or after from that shows the row, or list.size() when there is none.
  const auto find = [](const Lines& list, std::size_t from, const std::string& row) {
    for (std::size_t k = from; k < list.size(); ++k) {
      if (list[k] == row || (k + 1 == list.size() && list[k].starts_with(row))) return k;
    }
    return list.size();
  };
  for (const std::string& row : group) {
    if (const std::size_t k = find(d, atD, row); k < d.size()) {
      // The position moves past a finished line but stays on the last one, so a page may show that
      // line growing: with d holding just "2,1,3,4,", the rows "2," and "2,1," both match index 0.
      atD = k + (k + 1 < d.size() ? 1 : 0);
    } else if (const std::size_t j = find(pi, atPi, row); j < pi.size()) {
      atPi = j + (j + 1 < pi.size() ? 1 : 0);
    } else {
      return ::testing::AssertionFailure() << "the row '" << row << "' is in neither list in its place";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(HelpExamples, EachGraphExampleFileReproducesTheRowsOfItsPage) {
  for (const GraphExample& example : kGraphExamples) {
    SCOPED_TRACE(example.file);
    test_support::FakeGraphControls controls;
    TGraf g(controls);
    g.OpenGraph(std::string(ZENDOLO_EXAMPLES_DIR) + "/" + std::string(example.file), false);
    if (!example.start.empty()) g.SetStartVertex(g.FindVertex(std::string(example.start)));
    g.AlgorithmCode = example.algorithm;
    g.StartAlgorithm(true);
    // The cap of 1000 ticks turns a run that does not end into a failure of the assertion below
    // instead of a hang.
    for (int ticks = 0; !g.Finished && ticks < 1000; ++ticks) g.StepAlgorithm();
    ASSERT_TRUE(g.Finished);
    const std::string page(AlgorithmOfCode(example.algorithm)->helpPage);
    for (const Lines& group : ShownRows(ExampleSection(HelpPage(page)))) {
      EXPECT_TRUE(ListsShowInOrder(group, AsUtf8(controls.d.Lines()), AsUtf8(controls.pi.Lines())));
    }
  }
}

/// The lines of the page's results list: its last list block.
Lines ResultsListOf(const std::string& html) {
  const std::string open = "<pre class=\"lista\">";
  const std::size_t from = html.rfind(open);
  if (from == std::string::npos) return {};
  const std::string text = html.substr(from + open.size(), html.find("</pre>", from) - from - open.size());
  Lines lines;
  // Blank lines are kept here, since the result is compared whole. The <= lets a text that ends in
  // a newline yield a final empty line: "a\n" gives "a" and "".
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

/// The letters of the page's grid, row by row ("AABAAAB", " AAAB  ").
Lines GridOf(const std::string& section) {
  Lines grid;
  // A row is recognised by its grey number and period. The dot in (.*) does not match a newline,
  // so a row has to stand on one line of the HTML.
  const std::regex row(R"(<tr><td align="right"><font size="2" color="#808080">\d+\.</font></td>(.*)</tr>)");
  // Group 1 takes the letter of a filled cell, coloured or not; an &nbsp; cell matches the other
  // branch and leaves the group unset, which becomes a space below.
  const std::regex cell(R"(<td width="20"(?: align="center"><b>(?:<font color="#[0-9A-F]+">)?([^<]+)|>&nbsp;))");
  for (auto r = std::sregex_iterator(section.begin(), section.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string cells = (*r)[1];
    std::string letters;
    for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell); c != std::sregex_iterator(); ++c) {
      letters += (*c)[1].matched ? (*c)[1].str() : " ";
    }
    grid.push_back(letters);
  }
  return grid;
}

TEST(HelpExamples, EachMatchingExampleFileReproducesTheGridAndListOfItsPage) {
  // The order matters: one index k picks the example file and the page, and is also the algorithm
  // code the file must name.
  const char* const pages[] = {"minta_bf.html", "minta_kmp.html", "minta_bm.html", "minta_qs.html",
                               "minta_rk.html"};
  for (std::size_t k = 0; k < kMatchingExampleFiles.size(); ++k) {
    SCOPED_TRACE(pages[k]);
    const MatchingExample example = ReadMatchingExample(ExampleFile(kMatchingExampleFiles[k]));
    EXPECT_EQ(example.algorithm, k);
    MemoryLineSink results;
    TIllesztes state{results};
    state.Algorithm = example.algorithm;
    state.Load(example.text, example.pattern);
    state.Start(true, example.alphabet);
    for (int steps = 0; !state.Finished && steps < 1000; ++steps) state.Step();
    const std::string html = HelpPage(pages[k]);
    EXPECT_EQ(AsUtf8(results.Lines()), ResultsListOf(html));
    const Lines grid = GridOf(ExampleSection(html));
    // With no rows the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(grid.empty());
    for (std::size_t r = 0; r < grid.size(); ++r) {
      std::string letters;
      // Cell counts rows and columns from 1, and the columns run as far as the page's row is wide.
      for (std::size_t c = 1; c <= grid[r].size(); ++c) {
        const std::string& letter = state.Cell(static_cast<int32_t>(r + 1), static_cast<int32_t>(c)).Letter;
        letters += letter.empty() ? " " : letter;
      }
      EXPECT_EQ(letters, grid[r]) << "row " << r + 1;
    }
  }
}

// The first input has three lines and the second names no matcher, so both throw. The third is
// accepted: plain newlines will do, and a fourth line that is present but empty means an empty
// alphabet.
TEST(HelpExamples, AMatchingExampleFileWithoutFourLinesOrAMatcherIsRefused) {
  EXPECT_THROW(ReadMatchingExample("Brute-Force\r\nAAB\r\nAB"), Error);
  EXPECT_THROW(ReadMatchingExample("Nincs ilyen\nAAB\nAB\nAB\n"), Error);
  const MatchingExample lf = ReadMatchingExample("Rabin-Karp\nCBFAB\nAB\n\n");
  EXPECT_EQ(lf.algorithm, TIllesztes::kRabinKarp);
  EXPECT_EQ(lf.pattern, "AB");
  EXPECT_EQ(lf.alphabet, "");
}

}  // namespace
}  // namespace zendolo
