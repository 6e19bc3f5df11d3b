/*
 * Checks the filling of numbered placeholders in sentences, the lookup of a sentence by its line
 * in a table, and lists joined with commas and "és".
 */
#include <gtest/gtest.h>

#include <string>

#include "text/cp1250.h"
#include "text/step_line.h"

namespace zendolo {
namespace {

TEST(StepLine, FillsEachPlaceholderWithItsValueAndArticle) {
  struct Case {
    const char* sentence;
    std::string expected;
  };
  // The number counts the values from 1, and a or A before it adds the Hungarian article, "az" for
  // the values 5 and A but not for B. With ten values {12} has none and stays as it is.
  const Case cases[] = {
      {"T[{1}] = {2}, s = {4}.", "T[5] = B, s = -3."},
      {"Találat {a1}. pozíción.", "Találat az 5. pozíción."},
      {"{A2} betű, {a3} betű.", "A B betű, az A betű."},
      {"{a1} és {A1}", "az 5 és Az 5"},
      {"{10} és {1}", "tíz és 5"},
      {"{12} marad, {0} is, {x} is, {a} is, { is.", "{12} marad, {0} is, {x} is, {a} is, { is."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    const std::string line = cp1250::ToUtf8(
        FillLine(cp1250::FromUtf8(c.sentence), {5, 'B', std::string("A"), -3, 5, 6, 7, 8, 9, cp1250::FromUtf8("tíz")}));
    EXPECT_EQ(line, c.expected);
  }
}

TEST(StepLine, FindsLinesOfATableAndPlaceholdersLeftUnfilled) {
  constexpr std::string_view table = "Első.\nMásodik {1}.\n\nNegyedik.";
  EXPECT_EQ(TableLine(table, 1), "Első.");
  EXPECT_EQ(TableLine(table, 2), "Második {1}.");
  EXPECT_EQ(TableLine(table, 3), "");
  EXPECT_EQ(TableLine(table, 4), "Negyedik.");
  EXPECT_EQ(TableLine(table, 5), "");
  EXPECT_EQ(TableLine(table, 0), "");
  EXPECT_TRUE(HasPlaceholder(TableLine(table, 2)));
  EXPECT_FALSE(HasPlaceholder(FillLine(TableLine(table, 2), {2})));
  EXPECT_TRUE(HasPlaceholder("x {a3}"));
  // An unclosed brace must not hide the real placeholder after it.
  EXPECT_TRUE(HasPlaceholder("{ {A12}"));
  EXPECT_FALSE(HasPlaceholder("{} {0} {a} {1 {b1}"));
}

TEST(JoinedList, ListsAsASentenceDoes) {
  EXPECT_EQ(JoinedList({}), "");
  EXPECT_EQ(JoinedList({"x"}), "x");
  EXPECT_EQ(cp1250::ToUtf8(JoinedList({"x", "y"})), "x és y");
  EXPECT_EQ(cp1250::ToUtf8(JoinedList({"x", "y", "z"})), "x, y és z");
}

}  // namespace
}  // namespace zendolo
