#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "files/safe_file.h"
#include "text/cp1250.h"

namespace zendolo {
namespace {

struct Entry {
  std::string name;
  std::string utf8;
};

/// Every entry of the window texts' catalogue as its source writes it: the
/// name and the UTF-8 literal, its pieces joined as the compiler joins them.
std::vector<Entry> CatalogueEntries(const std::string& source) {
  const std::regex entry(R"re(constexpr auto (k\w+)\s*=\s*cp1250::Text\(\s*((?:u8"(?:[^"\\]|\\.)*"\s*)+)\))re");
  const std::regex piece(R"re(u8"((?:[^"\\]|\\.)*)")re");
  std::vector<Entry> entries;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry); it != std::sregex_iterator(); ++it) {
    Entry e{(*it)[1].str(), {}};
    const std::string literal = (*it)[2].str();
    for (auto p = std::sregex_iterator(literal.begin(), literal.end(), piece); p != std::sregex_iterator(); ++p) {
      e.utf8 += (*p)[1].str();
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

/// The place holders a text holds, as their numbers.
std::vector<int> PlaceHolders(const std::string& text) {
  const std::regex holder(R"(%(\d+))");
  std::vector<int> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), holder); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stoi((*it)[1].str()));
  }
  return numbers;
}

// A text glued from pieces shows at its seams: a piece ends or starts with a
// space, or its values are numbered from elsewhere. Every entry is a whole
// sentence in the code page, with its place holders %1 to %n each once.
TEST(UiTexts, EveryEntryIsAWholeTextInTheCodePage) {
  const std::string source = ReadFileBytes(ZENDOLO_UI_TEXTS);
  const std::vector<Entry> entries = CatalogueEntries(source);
  // Each entry read, none written in a form the reading misses.
  std::size_t written = 0;
  for (std::size_t at = source.find("cp1250::Text("); at != std::string::npos; at = source.find("cp1250::Text(", at + 1)) {
    ++written;
  }
  ASSERT_EQ(entries.size(), written);
  std::set<std::string> names;
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(names.insert(e.name).second);
    ASSERT_FALSE(e.utf8.empty());
    EXPECT_NE(e.utf8.front(), ' ');
    EXPECT_NE(e.utf8.back(), ' ');
    EXPECT_EQ(e.utf8.find('\\'), std::string::npos) << "escapes belong outside the catalogue";
    EXPECT_EQ(cp1250::ToUtf8(cp1250::FromUtf8(e.utf8)), e.utf8);
    const std::vector<int> holders = PlaceHolders(e.utf8);
    const std::set<int> distinct(holders.begin(), holders.end());
    EXPECT_EQ(distinct.size(), holders.size());
    if (!distinct.empty()) {
      EXPECT_EQ(*distinct.begin(), 1);
      EXPECT_EQ(*distinct.rbegin(), static_cast<int>(distinct.size()));
    }
  }
}

}  // namespace
}  // namespace zendolo
