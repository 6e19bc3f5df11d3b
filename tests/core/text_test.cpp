/*
 * Checks the text helpers against tables of literal cases: range copying, article choice, number
 * parsing, code page conversion, error messages, list sinks and number width. The tables stream
 * the failing input into the report, since a loop would otherwise not tell which row broke. Where
 * a rejected text's message matters, the test catches the error and compares it, and an
 * ADD_FAILURE after the call reports a missing throw. Bytes above 0x7F are written as escapes
 * because the strings under test are in code page 1250, while the source is UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/row_format.h"
#include "graph/styles.h"
#include "text/article.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/seged.h"
#include "text/sinks.h"

namespace zendolo {
namespace {

TEST(CopyRange, CutsOneBasedInclusiveRanges) {
  struct Case { int from, to; const char* expected; };
  // The two ends are treated differently: an end past the text is clipped, so 5..99 gives "ef",
  // but a start below 1 empties the result, so 0..4 gives "" and not "abcd".
  for (const Case& c : {Case{2, 4, "bcd"}, Case{0, 4, ""}, Case{5, 99, "ef"}, Case{4, 3, ""},
                        Case{7, 9, ""}, Case{-3, 2, ""}, Case{1, 6, "abcdef"}}) {
    EXPECT_EQ(TSeged::CopyRange("abcdef", c.from, c.to), c.expected) << c.from << ".." << c.to;
  }
}

TEST(FolderOf, KeepsThePathUpToTheLastSlash) {
  // The closing slash stays in the result, and a text without a slash comes back whole, not empty.
  EXPECT_EQ(TSeged::FolderOf("/"), "/");
  EXPECT_EQ(TSeged::FolderOf("/x"), "/");
  EXPECT_EQ(TSeged::FolderOf("zendolo"), "zendolo");
  EXPECT_EQ(TSeged::FolderOf("/usr/bin/"), "/usr/bin/");
  EXPECT_EQ(TSeged::FolderOf("/usr/bin/zendolo"), "/usr/bin/");
  EXPECT_EQ(TSeged::FolderOf(""), "");
}

TEST(ArticleFor, FollowsTheSoundOfTheLabel) {
  struct Case { const char* label; const char* article; };
  // A number is judged as it is read aloud. A leading 5 takes "az" at any length here, but a
  // leading 1 only with 1, 4 or 7 digits: 1, 1000 and 1000000 against 10, 100 and 10000. A lone
  // letter goes by its name, so "F" takes "az" and the word "Fa" takes "a". An opening bracket is
  // passed over: "(1, 3)" follows the 1.
  for (const Case& c : {Case{"1", "az"}, Case{"2", "a"}, Case{"5", "az"}, Case{"10", "a"}, Case{"11", "a"},
                        Case{"15", "a"}, Case{"50", "az"}, Case{"57", "az"}, Case{"100", "a"}, Case{"512", "az"},
                        Case{"1000", "az"}, Case{"1999", "az"}, Case{"2000", "a"}, Case{"5000", "az"},
                        Case{"10000", "a"}, Case{"50000", "az"}, Case{"1000000", "az"}, Case{"0", "a"},
                        Case{"007", "a"}, Case{"-1", "a"}, Case{"1a", "az"}, Case{"A", "az"}, Case{"B", "a"},
                        Case{"F", "az"}, Case{"s", "az"}, Case{"Sz", "az"}, Case{"Fa", "a"}, Case{"Ede", "az"},
                        Case{"\xC1gi", "az"}, Case{"\xF5r", "az"}, Case{"", "a"}, Case{"(1, 3)", "az"},
                        Case{"(2, 3)", "a"}, Case{"(", "a"}}) {
    EXPECT_EQ(ArticleFor(c.label), c.article) << c.label;
  }
}

TEST(StrToInt, AcceptsThePlatformForms) {
  struct Case { const char* text; int32_t value; };
  // The sign comes before the hexadecimal prefix, so "-$10" is -16, and $1F is 1 * 16 + 15 = 31.
  // Leading spaces are allowed.
  for (const Case& c : {Case{"0", 0}, Case{"42", 42}, Case{"-7", -7}, Case{"+7", 7},
                        Case{"   12", 12}, Case{"$1F", 31}, Case{"x10", 16}, Case{"X10", 16},
                        Case{"0x1f", 31}, Case{"-$10", -16}, Case{"007", 7},
                        Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN},
                        Case{"$7FFFFFFF", INT32_MAX}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
}

TEST(StrToInt, RejectsEverythingElseWithTheConversionMessage) {
  // Blanks are forgiven only in front and only as spaces: "12 " and "\t1" fail. $80000000 is one
  // more than INT32_MAX and must fail, not wrap round to a negative number.
  for (const char* text : {"", " ", "-", "+", "$", "0x", "12 ", "1 2", "1.5", "abc", "\t1",
                           "2147483648", "-2147483649", "$80000000", "99999999999999999999",
                           "--1", "1-"}) {
    try {
      StrToInt(text);
      // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on to the remaining
      // texts, where FAIL would leave the test.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(StrToInt, QuotesAtMostFortyCharactersOfALongText) {
  const std::string forty(40, '7');
  // 0x85 is the ellipsis in code page 1250, a single byte that marks the cut.
  const std::string cut = "'" + forty + "\x85' is not a valid integer value";
  struct Case { std::string text; std::string message; };
  // 41 characters are cut to 40 plus the ellipsis, while 39 sevens and an x make exactly 40 and
  // stay whole. The text of over a million characters must give the same short message.
  for (const Case& c : {Case{forty + "x", cut}, Case{forty + std::string(1 << 20, 'x'), cut},
                        Case{std::string(39, '7') + "x", "'" + std::string(39, '7') + "x' is not a valid integer value"}}) {
    try {
      StrToInt(c.text);
      // Prints the size, as the text itself may be over a megabyte.
      ADD_FAILURE() << "accepted a text of " << c.text.size();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.text.size();
    }
  }
}

TEST(WeightFromText, TakesOnlyDigitsWithALeadingMinusAndGivesOneOtherwise) {
  struct Case { const char* text; bool integer; int32_t weight; };
  // Stricter than StrToInt: "+3", " 4" and "$1F" would convert there, but here they fall back to
  // weight 1. An empty text counts as an integer text and still weighs 1.
  for (const Case& c : {Case{"", true, 1}, Case{"7", true, 7}, Case{"-5", true, -5}, Case{"007", true, 7},
                        Case{"+3", false, 1}, Case{"3-", false, 1}, Case{"1 2", false, 1},
                        Case{"12a", false, 1}, Case{" 4", false, 1}, Case{"$1F", false, 1},
                        Case{"-0", true, 0}, Case{"-2147483648", true, INT32_MIN}}) {
    EXPECT_EQ(IsIntegerText(c.text), c.integer) << c.text;
    EXPECT_EQ(WeightFromText(c.text), c.weight) << c.text;
  }
}

TEST(WeightFromText, DigitsThatDoNotConvertRaiseTheConversionError) {
  // These hold nothing but digits and a leading minus, so they do not fall back to 1: the
  // conversion is tried and its error reaches the caller.
  for (const char* text : {"-", "2147483648", "-2147483649"}) {
    try {
      WeightFromText(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(DelayFromText, EmptyTextIsOneSecondAndAnyOtherTextMustConvert) {
  EXPECT_EQ(DelayFromText(""), 1000);
  EXPECT_EQ(DelayFromText("3000"), 3000);
  EXPECT_EQ(DelayFromText("0"), 0);
  EXPECT_EQ(DelayFromText("-5"), -5);
  // Unlike a weight, a delay has no fallback for malformed text.
  EXPECT_THROW(DelayFromText("12a"), EConvertError);
  EXPECT_THROW(DelayFromText(" "), EConvertError);
  // An offered delay must come back exactly as written, so an item with a leading zero, a plus or
  // a blank would fail here.
  for (const std::string_view item : kDelayItems) EXPECT_EQ(std::to_string(DelayFromText(item)), item);
}

TEST(Cp1250, MessagesAreSingleBytesAndRoundTripThroughUtf8) {
  const std::string_view text = msg::kDuplicateLabel;
  // The literal is split after \xFA because the next letter, c, is a hexadecimal digit and would
  // be read as part of the escape.
  EXPECT_EQ(text, "M\xE1r van ilyen c\xEDmk\xE9j\xFB cs\xFA" "cs!");
  EXPECT_EQ(cp1250::ToUtf8(text), "Már van ilyen címkéjű csúcs!");
  std::string every;
  // The range includes bytes to which code page 1250 assigns no character, such as 0x81, so these
  // must survive the round trip as well.
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(every)), every);
  // One character outside the code page becomes one question mark, not one for each of its three
  // UTF-8 bytes.
  EXPECT_EQ(cp1250::FromUtf8("\xE4\xB8\xAD"), "?");
}

TEST(Errors, ContainersCarryTheirMessages) {
  EXPECT_EQ(std::string(UresSor().what()), msg::kEmptyQueue.str());
  EXPECT_EQ(std::string(UresVerem().what()), "A verem ures!");
}

TEST(Errors, ACopiedErrorKeepsEveryByteOfItsMessage) {
  // The length is given because a plain C string would end at the zero byte.
  const std::string text("a\0b\x7F", 4);
  const HIBA original(text);
  const HIBA copy = original;
  EXPECT_EQ(copy.Message(), text);
  // what() is read as a C string and stops at the zero byte; the full four bytes are available
  // only through Message().
  EXPECT_STREQ(copy.what(), "a");
}

/// A list box that only takes views, as a window's list may.
class ViewOnlySink final : public LineSink {
 public:
  int Count() const override { return static_cast<int>(lines.size()); }
  std::string Line(int i) const override { return lines.at(static_cast<std::size_t>(i)); }
  void ReplaceLast(std::string_view line) override { lines.back() = line; }
  void Append(std::string_view line) override { lines.emplace_back(line); }
  void Clear() override { lines.clear(); }
  // The minimum keeps resize from growing the list: truncating three lines to five leaves three.
  void Truncate(int count) override { lines.resize(std::min(lines.size(), static_cast<std::size_t>(count))); }
  std::vector<std::string> lines;
};

TEST(LineSinks, AMovedLineReachesASinkThatOnlyTakesViews) {
  ViewOnlySink views;
  MemoryLineSink memory;
  // The casts give the list a single element type, and the calls then go through the LineSink
  // interface.
  for (LineSink* sink : {static_cast<LineSink*>(&views), static_cast<LineSink*>(&memory)}) {
    std::string row = "1,#,";
    // This sink type overrides only the view form of Append, so a moved string has to arrive
    // through that one. The row is built anew for each sink because the move may empty it.
    sink->Append(std::move(row));
    sink->Append("");
    sink->Append(std::string_view("x"));
  }
  EXPECT_EQ(views.lines, (std::vector<std::string>{"1,#,", "", "x"}));
  EXPECT_EQ(memory.Lines(), views.lines);
}

TEST(NumberTextWidth, IsTheWidthOfTheNumberAsWrittenOut) {
  // The values stand on both sides of a change in length, such as 9 and 10 or -9 and -10. The
  // lowest one has no positive counterpart in 32 bits, so a width found by negating it would
  // overflow.
  for (const int32_t value : {0, 9, 10, 99, 100, -1, -9, -10, 123456, 2147483646, -2147483647 - 1, Infinity}) {
    EXPECT_EQ(NumberTextWidth(value), NumberText(value).size()) << value;
  }
}

}  // namespace
}  // namespace zendolo
