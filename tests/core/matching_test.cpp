/*
 * Runs the five matching algorithms step by step and checks what a run leaves behind: the matrix
 * of letters and colours, the row, the comparison counts, the flags and the result lines. A run
 * goes through a fixed order: set the algorithm, Load the text and pattern, Start, then Step until
 * Finished. Picture turns the matrix into short strings, so whole runs can be compared with
 * hand-written tables. Later tests run many generated inputs through all the algorithms and
 * compare the place found with a plain string search. The rest covers the tables, the alphabet
 * checks and inputs larger than the matrix.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "matching/illesztes.h"
#include "text/errors.h"
#include "text/messages.h"
#include "random_word.h"

namespace zendolo {
namespace {

static_assert(std::is_base_of_v<Error, illesztes::HIBA>);
static_assert(!std::is_base_of_v<HIBA, illesztes::HIBA>,
              "the window's HIBA must not be caught as the graph model's");

using Lines = std::vector<std::string>;

constexpr uint8_t kBF = TIllesztes::kBruteForce;
constexpr uint8_t kKMP = TIllesztes::kKnuthMorrisPratt;

// The count must not be negative: the cast would turn it into a huge length and the string
// constructor would throw.
std::string Dots(int n) { return std::string(static_cast<std::size_t>(n), '.'); }

// Only trailing dots go. Leading ones stay, since they show how far a copy is shifted.
std::string TrimDots(std::string s) {
  while (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Blue sits in the high byte and red in the low one, so 0xFF0000 is blue. An unexpected colour
// becomes '?', which makes a picture comparison fail instead of passing for black.
char ColorCode(TColor c) {
  switch (c) {
    case 0: return '.';
    case 0xFF0000: return 'b';
    case 0x0000FF: return 'r';
    case 0xFF00FF: return 'f';
    default: return '?';
  }
}

/// Each matrix row as "letters|colours" ('.' for an empty or black cell, b blue,
/// r red, f fuchsia), up to the last row that is not blank.
Lines Picture(const TIllesztes& s) {
  Lines rows;
  for (int32_t r = 1; r <= TIllesztes::kGridSize; ++r) {
    std::string letters;
    std::string colors;
    for (int32_t k = 1; k <= TIllesztes::kGridSize; ++k) {
      const TCella& cell = s.Cell(r, k);
      letters += cell.Letter.empty() ? '.' : cell.Letter[0];
      colors += ColorCode(cell.Color);
    }
    // Letters and colours are trimmed separately, so the colour part may be shorter: "AAAB|bbr" is
    // a copy whose fourth letter was not compared and is still black. A blank row above a filled
    // one stays as "|", as with an empty text over a pattern.
    rows.push_back(TrimDots(letters) + "|" + TrimDots(colors));
  }
  while (!rows.empty() && rows.back() == "|") rows.pop_back();
  return rows;
}

std::string Count(int n) { return msg::kComparisons.str() + std::to_string(n); }

// One state and its sink shared by the runs inside a test. The sink is declared first because the
// state is constructed from it.
class Matching : public ::testing::Test {
 protected:
  // Start gets an empty alphabet here, which Boyer-Moore refuses for a non-empty text or pattern.
  // Tests of that algorithm therefore call Load and Start themselves.
  void Begin(uint8_t algorithm, const std::string& text, const std::string& pattern,
             bool stepMode = true) {
    state.Algorithm = algorithm;
    state.Load(text, pattern);
    state.Start(stepMode, "");
  }
  /// Steps until the run ends; returns the number of Step calls.
  int RunToEnd(int limit = 100000) {
    int steps = 0;
    // The limit keeps a run that does not finish from looping forever; callers see that from
    // Finished or from the step count. The step that ends the run is counted too.
    while (!state.Finished && steps < limit) {
      state.Step();
      ++steps;
    }
    return steps;
  }

  MemoryLineSink results;
  TIllesztes state{results};
};

struct RunCase {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  int comparisons;
  int32_t finalRow;
  Lines picture;
  Lines results;
};

// Example: Brute-Force looks for AAAB in AABAAAB with 3 + 2 + 1 + 4 = 10 comparisons over shifts 0
// to 3, ending with Row 4 and the last copy in matrix row 5. Knuth-Morris-Pratt needs 9, because
// at shift 1 it does not compare again the A it knows to match.
TEST_F(Matching, WholeRunsGiveTheirCountsRowsColoursAndResultLines) {
  const std::string bf = msg::kBruteForceTitle.str();
  const std::string kmp = msg::kKnuthMorrisPrattTitle.str();
  const std::string next = msg::kNextTable.str();
  // The two algorithms stop at different places when nothing is found. For XY in ABC, Brute-Force
  // tries shifts 0 and 1 and writes an uncoloured copy at shift 2, while Knuth-Morris-Pratt goes
  // on to the text's end, compares at shift 2 as well and writes its last copy at shift 3.
  const std::vector<RunCase> cases = {
      {"BF occurrence after three shifts", kBF, "AABAAAB", "AAAB", 10, 4,
       {"AABAAAB|", "AAAB|bbr", ".AAAB|.br", "..AAAB|..r", "...AAAB|...bbbb"},
       {bf, "", Count(10)}},
      {"KMP skips the letters known to match", kKMP, "AABAAAB", "AAAB", 9, 4,
       {"AABAAAB|", "AAAB|bbr", ".AAAB|..r", "..AAAB|..r", "...AAAB|...bbbb"},
       {kmp, "", next, "0,1,2,", Count(9)}},
      {"BF writes a copy past the last alignment", kBF, "ABC", "XY", 2, 3,
       {"ABC|", "XY|r", ".XY|.r", "..XY|"},
       {bf, "", Count(2)}},
      {"KMP tries the pattern up to the text's end", kKMP, "ABC", "XY", 3, 4,
       {"ABC|", "XY|r", ".XY|.r", "..XY|..r", "...XY|"},
       {kmp, "", next, "0,", Count(3)}},
      {"BF empty pattern", kBF, "ABC", "", 0, 1, {"ABC|"}, {bf, "", Count(0)}},
      {"KMP empty pattern has an empty next line", kKMP, "ABC", "", 0, 1, {"ABC|"},
       {kmp, "", next, "", Count(0)}},
      {"BF empty text", kBF, "", "AB", 0, 1, {"|", "AB|"}, {bf, "", Count(0)}},
      {"KMP empty text", kKMP, "", "AB", 0, 1, {"|", "AB|"}, {kmp, "", next, "0,", Count(0)}},
      {"BF pattern longer than the text", kBF, "AB", "ABC", 0, 1, {"AB|", "ABC|"},
       {bf, "", Count(0)}},
      {"KMP pattern longer than the text runs to the text's end", kKMP, "AB", "ABC", 2, 1,
       {"AB|", "ABC|bb"}, {kmp, "", next, "0,0,", Count(2)}},
      {"KMP one-letter pattern", kKMP, "XA", "A", 2, 2, {"XA|", "A|r", ".A|.b"},
       {kmp, "", next, "", Count(2)}},
      {"BF letters differing in case do not match", kBF, "aA", "A", 2, 2,
       {"aA|", "A|r", ".A|.b"}, {bf, "", Count(2)}},
      {"KMP Windows-1250 letters compare as bytes", kKMP, cp1250::Text(u8"áÁ").str(), cp1250::Text(u8"Á").str(), 2, 2,
       {cp1250::Text(u8"áÁ|").str(), cp1250::Text(u8"Á|r").str(), cp1250::Text(u8".Á|.b").str()},
       {kmp, "", next, "", Count(2)}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.algorithm, c.text, c.pattern);
    EXPECT_EQ(RunToEnd(), c.comparisons + 1) << "the end is a step of its own";
    EXPECT_EQ(state.Comparisons, c.comparisons);
    EXPECT_EQ(state.Row, c.finalRow);
    EXPECT_EQ(Picture(state), c.picture);
    EXPECT_EQ(results.Lines(), c.results);
  }
}

// Brute-Force makes 8 comparisons at each of the 22 - 8 + 1 = 15 alignments, 120 in all.
// Knuth-Morris-Pratt makes 8 at the first alignment and then 2 at each of the other 14, so 8 + 28
// = 36.
TEST_F(Matching, LargestInputMakes120BruteForceAnd36KmpComparisons) {
  const std::string text = std::string(21, 'A') + "B";
  const std::string pattern = std::string(7, 'A') + "B";

  Begin(kBF, text, pattern);
  RunToEnd();
  EXPECT_EQ(state.Comparisons, 120);
  EXPECT_EQ(state.Row, 15);
  Lines bf = {text + "|"};
  for (int r = 2; r <= 16; ++r) {
    bf.push_back(Dots(r - 2) + pattern + "|" + Dots(r - 2) + (r < 16 ? "bbbbbbbr" : "bbbbbbbb"));
  }
  EXPECT_EQ(Picture(state), bf);
  EXPECT_EQ(results.Lines(), (Lines{msg::kBruteForceTitle.str(), "", Count(120)}));

  Begin(kKMP, text, pattern);
  RunToEnd();
  EXPECT_EQ(state.Comparisons, 36);
  EXPECT_EQ(state.Row, 15);
  Lines kmp = {text + "|", pattern + "|bbbbbbbr"};
  for (int r = 3; r <= 16; ++r) {
    // The colours start after r - 2 columns of shift and the 6 letters known to match from next[7]
    // = 6, hence r + 4 dots. Only the last two letters of each later copy are compared.
    kmp.push_back(Dots(r - 2) + pattern + "|" + Dots(r + 4) + (r < 16 ? "br" : "bb"));
  }
  EXPECT_EQ(Picture(state), kmp);
  EXPECT_EQ(results.Lines(), (Lines{msg::kKnuthMorrisPrattTitle.str(), "", msg::kNextTable.str(),
                                    "0,1,2,3,4,5,6,", Count(36)}));
}

// The longest allowed inputs without an occurrence push the last copy to shift 22. It lands in
// matrix row 24, and eight letters there fill columns 23 to 30, exactly up to the edge.
TEST_F(Matching, WindowSizedInputsReachRow24AndColumn30) {
  Begin(kBF, std::string(22, 'A'), "B");
  RunToEnd();
  EXPECT_EQ(state.Row, 23);
  EXPECT_EQ(state.Cell(24, 23).Letter, "B");

  Begin(kKMP, std::string(22, 'A'), std::string(8, 'B'));
  RunToEnd();
  EXPECT_EQ(state.Row, 23);
  EXPECT_EQ(Picture(state).back(), Dots(22) + "BBBBBBBB|");
  EXPECT_EQ(state.Cell(24, 30).Letter, "B");
}

// The mode decides only how a run begins: outside step mode Paused is cleared, but reaching the
// end sets it again in both modes.
TEST_F(Matching, StartSetsTheFlagsByModeAndTheRunEndPausesIt) {
  for (const uint8_t algorithm : {kBF, kKMP}) {
    for (const bool stepMode : {false, true}) {
      SCOPED_TRACE(::testing::Message() << int{algorithm} << " stepMode " << stepMode);
      Begin(algorithm, "AB", "B", stepMode);
      EXPECT_FALSE(state.Finished);
      EXPECT_EQ(state.Paused, stepMode);
      RunToEnd();
      EXPECT_TRUE(state.Paused);
    }
  }
}

TEST_F(Matching, StepAfterTheEndChangesAndAppendsNothing) {
  for (const uint8_t algorithm : {kBF, kKMP}) {
    SCOPED_TRACE(int{algorithm});
    Begin(algorithm, "AABAAAB", "AAAB");
    RunToEnd();
    // The picture and the lines are kept as copies, so the extra steps cannot change what they are
    // compared with.
    const Lines picture = Picture(state);
    const Lines lines = results.Lines();
    const int32_t row = state.Row;
    state.Step();
    state.Step();
    EXPECT_EQ(Picture(state), picture);
    EXPECT_EQ(results.Lines(), lines);
    EXPECT_EQ(state.Comparisons, algorithm == kBF ? 10 : 9);
    EXPECT_EQ(state.Row, row);
    EXPECT_TRUE(state.Finished);
  }
}

// The first run leaves a longer text, more letters per copy and other colours behind. Anything not
// cleared would show up against a state that has only ever made the second run.
TEST_F(Matching, ANewRunInheritsNothingFromThePreviousOne) {
  Begin(kBF, "AABAAAB", "AAAB");
  RunToEnd();
  Begin(kKMP, "ABC", "XY");
  RunToEnd();

  MemoryLineSink freshResults;
  TIllesztes fresh{freshResults};
  fresh.Algorithm = kKMP;
  fresh.Load("ABC", "XY");
  fresh.Start(true, "");
  while (!fresh.Finished) fresh.Step();

  EXPECT_EQ(Picture(state), Picture(fresh));
  EXPECT_EQ(results.Lines(), freshResults.Lines());
  EXPECT_EQ(state.Comparisons, fresh.Comparisons);
}

TEST_F(Matching, LoadWritesTheTextAndKeepsAlgorithmAndFlags) {
  Begin(kKMP, "AABAAAB", "AAAB");
  RunToEnd();
  state.Load("XYZ", "Q");
  // Only the text row is there after Load; the first copy of the pattern is written by Start.
  EXPECT_EQ(Picture(state), (Lines{"XYZ|"}));
  EXPECT_TRUE(results.Lines().empty());
  EXPECT_EQ(state.Row, 1);
  EXPECT_EQ(state.Comparisons, 0);
  EXPECT_EQ(state.Algorithm, kKMP);
  // These flags are still those of the finished run. Load does not make the state ready to step;
  // that takes a new Start.
  EXPECT_TRUE(state.Finished);
  EXPECT_TRUE(state.Paused);
}

TEST_F(Matching, ResetGridEmptiesEveryCellWithTheFontSizeAndKeepsTheResults) {
  Begin(kBF, "AABAAAB", "AAAB");
  RunToEnd();
  // The size is changed before the reset, since the cells take the value that FontSize has at that
  // moment. Two opposite corners of the matrix are checked.
  state.FontSize = 14;
  state.ResetGrid();
  EXPECT_TRUE(Picture(state).empty());
  EXPECT_EQ(state.Cell(30, 30).FontSize, 14);
  EXPECT_EQ(state.Cell(1, 1).FontSize, 14);
  EXPECT_EQ(results.Lines(), (Lines{msg::kBruteForceTitle.str(), "", Count(10)}));
  EXPECT_EQ(state.Comparisons, 10);
}

// Rows and columns run from 1 to 30. The smallest 32-bit number is tried because a check that
// first subtracted one from it would overflow.
TEST_F(Matching, CellOutsideTheMatrixRaises) {
  EXPECT_THROW(state.Cell(0, 1), std::out_of_range);
  EXPECT_THROW(state.Cell(1, 31), std::out_of_range);
  EXPECT_THROW(state.Cell(INT32_MIN, 1), std::out_of_range);
}

// Entry q is the length of the longest proper prefix of the first q letters that is also their
// suffix. For AABAABAA and q = 7 the letters AABAABA begin and end with AABA, so the entry is 4.
// The whole pattern needs no entry, except that a one-letter pattern still gets next[1] = 0.
TEST(ComputeNext, FillsTheLongestBorderOfEachProperPrefix) {
  struct Case {
    std::string pattern;
    std::vector<int32_t> next;
  };
  const std::vector<Case> cases = {
      {"AAAB", {0, 1, 2}},
      {"ABAB", {0, 0, 1}},
      {"AABAABAA", {0, 1, 0, 1, 2, 3, 4}},
      {"ABCABDAB", {0, 0, 0, 1, 2, 0, 1}},
      {"A", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    MemoryLineSink results;
    TIllesztes state{results};
    // The value -1 is not a border length, so an entry that ComputeNext leaves unwritten is
    // recognisable.
    state.Next.fill(-1);
    state.Load("", c.pattern);
    state.ComputeNext();
    for (std::size_t q = 1; q <= c.next.size(); ++q) EXPECT_EQ(state.Next[q], c.next[q - 1]) << q;
    EXPECT_EQ(state.Next[0], -1) << "index 0 is not part of the table";
  }
}

// ---- Boyer-Moore, Quick-search and Rabin-Karp ----

constexpr uint8_t kBM = TIllesztes::kBoyerMoore;
constexpr uint8_t kQS = TIllesztes::kQuickSearch;
constexpr uint8_t kRK = TIllesztes::kRabinKarp;

std::string HashCount(int n) { return msg::kHashComparisons.str() + std::to_string(n); }
// Builds the line reported for a window whose hash differs: the shift, counted from 0, and the
// hash of the window, not of the pattern.
std::string HashMismatch(int shift, int hash) {
  return msg::kHashShift.str() + std::to_string(shift) + msg::kHashValue.str() + std::to_string(hash);
}

// Steps are listed apart from letter comparisons because a Rabin-Karp hash comparison is a step as
// well. Its first case takes 5 letter comparisons, 4 hash comparisons and the end, 10 steps in
// all.
struct TableRunCase {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  std::string alphabet;
  int steps;
  int comparisons;
  int32_t finalRow;
  Lines picture;
  Lines results;
};

TEST_F(Matching, BoyerMooreQuickSearchAndRabinKarpRunsGiveTheirTablesRowsColoursAndLines) {
  const std::string bm = msg::kBoyerMooreTitle.str();
  const std::string last = msg::kLastOccurrenceTable.str();
  const std::string gs = msg::kGoodSuffixTable.str();
  const std::string qs = msg::kQuickSearchTitle.str();
  const std::string shift = msg::kShiftTable.str();
  const std::string other = msg::kOtherLetters.str();
  const std::string rk = msg::kRabinKarpTitle.str();
  const std::string hash = msg::kPatternHash.str();
  // The Rabin-Karp values for AAAB in AABAAAB fit a hash modulo 13 in which each place to the left
  // weighs 9 times more, with A as 0 and B as 1. The window AABA gives 9, ABAA gives 81 mod 13 =
  // 3, and BAAA gives 729 mod 13 = 1, the pattern's own hash, so its letters must be compared
  // before it is rejected.
  const std::vector<TableRunCase> cases = {
      {"BM good suffix shifts by 2 where the last A would shift back", kBM, "AAABABAB", "ABAB", "AB",
       8, 7, 2, {"AAABABAB|", "ABAB|.rbb", "..ABAB|..bbbb"},
       {bm, "", last, "A=3,B=4,", gs, "1=2,2=2,3=2,4=1,", Count(7)}},
      {"BM last occurrence of C, absent from the pattern, shifts by 3 over good suffix 2", kBM,
       "ABCBABAB", "ABAB", "ABC", 8, 7, 3,
       {"ABCBABAB|", "ABAB|..rb", "...ABAB|......r", "....ABAB|....bbbb"},
       {bm, "", last, "A=3,B=4,C=0,", gs, "1=2,2=2,3=2,4=1,", Count(7)}},
      {"BM without an occurrence writes the copy past the text", kBM, "ABCABC", "CCA", "ABC", 5, 4, 3,
       {"ABCABC|", "CCA|..r", ".CCA|.rbb", "....CCA|"},
       {bm, "", last, "A=3,B=0,C=2,", gs, "1=3,2=3,3=1,", Count(4)}},
      {"BM pattern longer than the text", kBM, "AB", "ABA", "AB", 1, 0, 1, {"AB|", "ABA|"},
       {bm, "", last, "A=3,B=2,", gs, "1=2,2=2,3=1,", Count(0)}},
      {"BM empty pattern", kBM, "AB", "", "AB", 1, 0, 1, {"AB|"},
       {bm, "", last, "A=0,B=0,", gs, "", Count(0)}},
      {"QS shifts by the letter after the copy", kQS, "AABAAAB", "AAAB", "", 9, 8, 3,
       {"AABAAAB|", "AAAB|bbr", "..AAAB|..r", "...AAAB|...bbbb"},
       {qs, "", shift, "A=2,B=1," + other + "5,", Count(8)}},
      {"QS ends when the letter after the copy lies beyond the text", kQS, "ABC", "AC", "", 4, 3, 2,
       {"ABC|", "AC|br", ".AC|.r"}, {qs, "", shift, "A=2,C=1," + other + "3,", Count(3)}},
      {"QS pattern longer than the text", kQS, "AB", "ABC", "", 1, 0, 1, {"AB|", "ABC|"},
       {qs, "", shift, "A=3,B=2,C=1," + other + "4,", Count(0)}},
      {"QS empty pattern", kQS, "AB", "", "", 1, 0, 1, {"AB|"}, {qs, "", shift, other + "1,", Count(0)}},
      {"RK two hash misses, a spurious hit on BAAA, then the occurrence", kRK, "AABAAAB", "AAAB", "",
       10, 5, 4, {"AABAAAB|", "AAAB|ffff", ".AAAB|.ffff", "..AAAB|..r", "...AAAB|...bbbb"},
       {rk, "", hash + "1", HashMismatch(0, 9), HashMismatch(1, 3), HashCount(4), Count(5)}},
      {"RK N and A share hash 0", kRK, "NA", "A", "", 5, 2, 2, {"NA|", "A|r", ".A|.b"},
       {rk, "", hash + "0", HashCount(2), Count(2)}},
      {"RK without an occurrence compares no letter", kRK, "ABC", "XY", "", 3, 0, 3,
       {"ABC|", "XY|ff", ".XY|.ff", "..XY|"},
       {rk, "", hash + "10", HashMismatch(0, 1), HashMismatch(1, 11), HashCount(2), Count(0)}},
      {"RK pattern longer than the text", kRK, "AB", "ABC", "", 1, 0, 1, {"AB|", "ABC|"},
       {rk, "", hash + "11", HashCount(0), Count(0)}},
      {"RK empty pattern", kRK, "AB", "", "", 1, 0, 1, {"AB|"}, {rk, "", hash + "0", HashCount(0), Count(0)}},
  };
  for (const TableRunCase& c : cases) {
    SCOPED_TRACE(c.name);
    state.Algorithm = c.algorithm;
    state.Load(c.text, c.pattern);
    state.Start(true, c.alphabet);
    EXPECT_EQ(RunToEnd(), c.steps);
    EXPECT_EQ(state.Comparisons, c.comparisons);
    EXPECT_EQ(state.Row, c.finalRow);
    EXPECT_EQ(Picture(state), c.picture);
    EXPECT_EQ(results.Lines(), c.results);
  }
}

// Last occurrences are listed in the order of the alphabet, Quick-search shifts in the order the
// letters first appear in the pattern. A shift is m + 1 minus the last position: C in ABCAB gives
// 5 + 1 - 3 = 3. In BAABBA, good suffix entry 5 is 3, since the matched final A recurs at position
// 3 after a letter other than B.
TEST_F(Matching, BoyerMooreAndQuickSearchTableLines) {
  struct Case {
    std::string pattern;
    std::string alphabet;
    std::string lastLine;
    std::string goodSuffixLine;
    std::string shiftLine;
  };
  const std::string other = msg::kOtherLetters.str();
  const std::vector<Case> cases = {
      {"ABAB", "ABC", "A=3,B=4,C=0,", "1=2,2=2,3=2,4=1,", "A=2,B=1," + other + "5,"},
      {"ABCAB", "CBA", "C=3,B=5,A=4,", "1=3,2=3,3=3,4=3,5=1,", "A=2,B=1,C=3," + other + "6,"},
      {"AAAA", "A", "A=4,", "1=1,2=1,3=1,4=1,", "A=1," + other + "5,"},
      {"BAABBA", "AB", "A=6,B=5,", "1=4,2=4,3=4,4=4,5=3,6=1,", "B=2,A=1," + other + "7,"},
      {"ABCCCBA", "ABCD", "A=7,B=6,C=5,D=0,", "1=6,2=6,3=6,4=6,5=6,6=6,7=1,",
       "A=1,B=2,C=3," + other + "8,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    state.Algorithm = kBM;
    state.Load(c.pattern, c.pattern);
    state.Start(true, c.alphabet);
    // Start already writes the tables, so no step is needed. Line numbers count from 0: title,
    // blank line, heading, last occurrences, heading, good suffixes.
    EXPECT_EQ(results.Line(3), c.lastLine);
    EXPECT_EQ(results.Line(5), c.goodSuffixLine);
    Begin(kQS, c.pattern, c.pattern);
    EXPECT_EQ(results.Line(3), c.shiftLine);
  }
}

// The letter is byte 0xF5, 245, which leaves 11 modulo 13. Read as a signed char it would be -11
// and the remainder negative, so the hash has to use unsigned bytes.
TEST_F(Matching, RabinKarpHashesLettersAsBytes) {
  Begin(kRK, cp1250::Text(u8"ő").str(), cp1250::Text(u8"ő").str());
  EXPECT_EQ(results.Line(2), msg::kPatternHash.str() + std::to_string(0xF5 % 13));
  RunToEnd();
  EXPECT_EQ(state.Comparisons, 1);
  EXPECT_EQ(state.HashComparisons, 1);
}

TEST(MatchingAlgorithms, TheTableListsTheWindowsItemsAndOnlyBoyerMooreNeedsAnAlphabet) {
  Lines titles;
  for (const MatchingAlgorithm& a : kMatchingAlgorithms) {
    titles.emplace_back(a.Title);
    // The title has just been added, so the size is one more than the algorithm's number, which
    // counts from 0.
    EXPECT_EQ(a.NeedsAlphabet, titles.size() == TIllesztes::kBoyerMoore + 1u) << titles.back();
  }
  EXPECT_EQ(titles, (Lines{"Brute-Force", "Knuth-Morris-Pratt", "Boyer-Moore", "Quick-search", "Rabin-Karp"}));
}

TEST_F(Matching, AnAlgorithmNumberBeyondTheTableSetsNothingUpAndNeverSteps) {
  state.Algorithm = 5;
  state.Load("AB", "B");
  // Cleared beforehand so that a Start which set the flag by the step mode would be noticed.
  state.Paused = false;
  state.Start(true, "");
  EXPECT_TRUE(state.Finished);
  EXPECT_FALSE(state.Paused);
  // Cleared by hand so that Step is not turned away as finished. It still does nothing and leaves
  // the flag false, so a loop waiting for Finished would not end with such an algorithm number.
  state.Finished = false;
  state.Step();
  EXPECT_FALSE(state.Finished);
  EXPECT_EQ(Picture(state), (Lines{"AB|"}));
  EXPECT_TRUE(results.Lines().empty());
}

/// Where the run found the pattern (0-based), read off the matrix: the copy
/// whose last letter is blue and none red or fuchsia (Knuth-Morris-Pratt leaves
/// the letters it knows to match black); npos when there is none.
std::size_t FoundAt(const TIllesztes& s) {
  const Lines rows = Picture(s);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::size_t bar = rows[r].find('|');
    const std::string letters = rows[r].substr(0, bar);
    const std::string colors = rows[r].substr(bar + 1);
    // Equal lengths mean that the last letter of the copy was coloured, because both parts have
    // their trailing dots cut. A partial Boyer-Moore match also ends in blue, as it compares from
    // the right, and is ruled out by its red letter.
    if (colors.size() == letters.size() && colors.back() == 'b' &&
        colors.find_first_of("rf") == std::string::npos) {
      // The row is the leading dots plus the pattern, so taking off the pattern's length leaves
      // the shift: "..ABAB" gives 6 - 4 = 2.
      return letters.size() - s.Pattern.size();
    }
  }
  return std::string::npos;
}

/// Rows 2 .. Row + 1 each hold one whole copy of the pattern and no row below
/// them holds anything, so no write was cut off at the matrix's edge.
void ExpectEveryCopyWhole(const TIllesztes& s) {
  const Lines rows = Picture(s);
  // A failed assertion leaves only this helper, not the calling test, but it does protect the loop
  // below from rows that do not fit the expected layout.
  ASSERT_EQ(static_cast<int64_t>(rows.size()), s.PatternRow());
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::string letters = rows[r].substr(0, rows[r].find('|'));
    const std::size_t first = letters.find_first_not_of('.');
    EXPECT_EQ(letters.substr(first), s.Pattern) << "row " << r + 1;
  }
}

using test_support::RandomWord;

/// A pattern made of a repeated short unit, as periodic patterns stress the shifts.
std::string Periodic(std::mt19937& random, std::size_t length, std::string_view letters) {
  // The unit has at least one letter, otherwise the loop that repeats it would not end. The result
  // is cut to size: unit AB and length 5 give ABABA.
  std::uniform_int_distribution<std::size_t> unitLength(1, 3);
  const std::string unit = RandomWord(random, unitLength(random), letters);
  std::string word;
  while (word.size() < length) word += unit;
  return word.substr(0, length);
}

struct Input {
  std::string text;
  std::string pattern;
  std::string alphabet;
};

// Collects six hand-picked extremes and 400 random inputs for each of four alphabets, 1606 in all.
// The seed is fixed, so a failing input comes back on the next run with the same standard library.
std::vector<Input> PropertyInputs() {
  std::vector<Input> inputs = {
      {std::string(22, 'A'), "B", "AB"},
      {std::string(22, 'A'), std::string(8, 'B'), "AB"},
      {std::string(21, 'A') + "B", std::string(7, 'A') + "B", "AB"},
      {std::string(22, 'A'), "B" + std::string(7, 'A'), "AB"},
      {std::string(22, 'A'), "A" + std::string(7, 'B'), "AB"},
      {"ABABABABABABABABABABAB", "ABABABAC", "ABC"},
  };
  std::mt19937 random(20240610);
  std::uniform_int_distribution<std::size_t> textLength(0, 22);
  // Patterns have at least one letter. For an empty one the plain search returns position 0, while
  // FoundAt sees no copy and returns npos, so the two could not be compared.
  std::uniform_int_distribution<std::size_t> patternLength(1, 8);
  std::uniform_int_distribution<int> coin(0, 1);
  for (const std::string_view letters : {"A", "AB", "ABC", "ABCD"}) {
    for (int i = 0; i < 400; ++i) {
      const std::size_t m = patternLength(random);
      const std::string pattern = coin(random) ? Periodic(random, m, letters) : RandomWord(random, m, letters);
      std::string text = RandomWord(random, textLength(random), letters);
      // Plants the pattern in about half of the texts with room for it, so that occurrences do not
      // depend on chance alone. The length test keeps the text within 22 letters, and the position
      // may equal the text's size, which appends.
      if (coin(random) && text.size() + m <= 22) {
        std::uniform_int_distribution<std::size_t> at(0, text.size());
        text.insert(at(random), pattern);
      }
      inputs.push_back({text, pattern, std::string(letters)});
    }
  }
  return inputs;
}

// Besides the place found, this checks the accounting of a run: each step makes one letter or hash
// comparison, and one further step ends it. A missing occurrence is npos on both sides of the
// comparison.
TEST_F(Matching, EveryAlgorithmFindsThePlainSearchsFirstOccurrenceOneComparisonPerStep) {
  const std::vector<Input> inputs = PropertyInputs();
  for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const Input& in = inputs[i];
      SCOPED_TRACE(::testing::Message() << int{algorithm} << " text " << in.text << " pattern " << in.pattern);
      // Alternates the mode over the inputs, since it may affect the Paused flag but not the
      // outcome.
      const bool stepMode = i % 2 == 0;
      state.Algorithm = algorithm;
      state.Load(in.text, in.pattern);
      state.Start(stepMode, in.alphabet);
      ASSERT_FALSE(state.Finished);
      EXPECT_EQ(state.Paused, stepMode);
      const int steps = RunToEnd(1000);
      ASSERT_TRUE(state.Finished);
      EXPECT_TRUE(state.Paused);
      EXPECT_EQ(steps, state.Comparisons + state.HashComparisons + 1);
      EXPECT_EQ(FoundAt(state), in.text.find(in.pattern));
      ExpectEveryCopyWhole(state);
      const int lines = results.Count();
      state.Step();
      EXPECT_EQ(results.Count(), lines);
      // The letter count has to be the closing line of the results, also after the extra step.
      EXPECT_EQ(results.Line(lines - 1), Count(state.Comparisons));
    }
  }
}

// The alphabet must be free of repeats and contain each letter of both the text and the pattern,
// with case taken into account. A violation makes Start raise its error before it touches the
// flags, the indices or the results.
TEST_F(Matching, BoyerMooreRejectsABadAlphabetAfterLoadAndKeepsFlagsAndIndices) {
  struct Case {
    const char* name;
    std::string alphabet;
    std::string text;
    std::string pattern;
  };
  const std::vector<Case> cases = {
      {"repeated letter", "ABA", "AB", "B"},
      {"repeated Windows-1250 letter", cp1250::Text(u8"őAő").str(), "A", "A"},
      {"text letter missing", "AB", "ABC", "B"},
      {"pattern letter missing", "AB", "AB", "C"},
      {"other case", "ab", "AB", "A"},
      {"empty alphabet, non-empty pattern", "", "", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.Algorithm = TIllesztes::kBoyerMoore;
    // Flags and indices get values that a successful Start would not leave in place, so an early
    // write would be noticed. The mode passed below is false for the same reason: it would clear
    // Paused.
    state.Finished = true;
    state.Paused = true;
    state.Shift = 3;
    state.TextPos = 4;
    state.PatternPos = 5;
    results.Append("old line");
    state.Load(c.text, c.pattern);
    try {
      state.Start(false, c.alphabet);
      ADD_FAILURE() << "no error raised";
    } catch (const illesztes::HIBA& e) {
      EXPECT_EQ(std::string(e.what()), msg::kAlphabetError.str());
    }
    EXPECT_TRUE(state.Finished);
    EXPECT_TRUE(state.Paused);
    EXPECT_EQ(state.Shift, 3);
    EXPECT_EQ(state.TextPos, 4);
    EXPECT_EQ(state.PatternPos, 5);
    EXPECT_TRUE(results.Lines().empty());
    // Load has written the text before the error, and no copy of the pattern follows it. With an
    // empty text the picture has no rows at all.
    EXPECT_EQ(Picture(state), c.text.empty() ? Lines{} : Lines{c.text + "|"});
  }
}

// Positions count from 1, the first of two equal letters wins, and a letter that is absent gives
// -1, not 0. An empty alphabet counts as unique, and an empty word fits into it because there is
// no letter to miss.
TEST(Alphabet, PositionUniquenessAndMembership) {
  EXPECT_EQ(TIllesztes::AlphabetPosition("ABC", 'A'), 1);
  EXPECT_EQ(TIllesztes::AlphabetPosition("ABC", 'C'), 3);
  EXPECT_EQ(TIllesztes::AlphabetPosition("ABC", 'c'), -1);
  EXPECT_EQ(TIllesztes::AlphabetPosition("ABA", 'A'), 1);
  EXPECT_EQ(TIllesztes::AlphabetPosition(cp1250::Text(u8"aő"), cp1250::Text(u8"ő").view()[0]), 2);
  EXPECT_EQ(TIllesztes::AlphabetPosition("", 'A'), -1);

  EXPECT_TRUE(TIllesztes::AlphabetUnique(""));
  EXPECT_TRUE(TIllesztes::AlphabetUnique(cp1250::Text(u8"áÁaA")));
  EXPECT_FALSE(TIllesztes::AlphabetUnique("ABCDEFGA"));

  EXPECT_TRUE(TIllesztes::AllInAlphabet("", ""));
  EXPECT_FALSE(TIllesztes::AllInAlphabet("", "A"));
  EXPECT_TRUE(TIllesztes::AllInAlphabet("AB", "BABBA"));
  EXPECT_FALSE(TIllesztes::AllInAlphabet("AB", "BAC"));
}

// CheckAlphabet tests the text and pattern stored by Load, so Load has to come first. A single
// text letter is enough for a refusal even when the pattern is empty.
TEST_F(Matching, EmptyAlphabetAcceptsOnlyEmptyTextAndPattern) {
  state.Load("", "");
  EXPECT_TRUE(state.CheckAlphabet(""));
  state.Load("A", "");
  EXPECT_FALSE(state.CheckAlphabet(""));
}

// ---- Inputs longer than the window allows ----

TEST_F(Matching, LongInputsAreClippedToTheMatrixAndTheNextTable) {
  // The text has 101 letters and the pattern 41, which gives 61 alignments. Brute-Force compares
  // all 41 letters at each one, 2501 in all, and Row still counts up to 61 although the matrix has
  // only 30 rows and columns to show.
  const std::string text = std::string(100, 'A') + "B";
  const std::string pattern = std::string(40, 'A') + "B";

  Begin(kBF, text, pattern);
  EXPECT_EQ(Picture(state)[0], std::string(30, 'A') + "|");
  EXPECT_EQ(Picture(state)[1], std::string(30, 'A') + "|");
  RunToEnd();
  EXPECT_EQ(state.Comparisons, 61 * 41);
  EXPECT_EQ(state.Row, 61);

  Begin(kKMP, text, pattern);
  EXPECT_EQ(results.Line(3), "0,1,2,3,4,5,6,") << "the line shows the table's seven entries";
  RunToEnd();
  // The first alignment takes 41 comparisons and each of the other 60 takes 2. That needs a border
  // of 39 after 40 matching letters, far beyond the seven entries of the table.
  EXPECT_EQ(state.Comparisons, 41 + 2 * 60);
  EXPECT_EQ(state.Row, 61);
}

// Nine letters match and the tenth does not, which makes 10 comparisons. The border of nine equal
// letters is 8, so the copy moves by one and only its last two letters are compared, giving 12. A
// smaller border would move the copy past the occurrence.
TEST_F(Matching, KmpFallsBackPastTheTableWithoutMissingAnOccurrence) {
  Begin(kKMP, std::string(10, 'A') + "B", std::string(9, 'A') + "B");
  RunToEnd();
  EXPECT_EQ(state.Comparisons, 12);
  EXPECT_EQ(state.PatternPos, 10) << "the whole pattern matched";
  EXPECT_EQ(state.TextPos, 11);
  EXPECT_EQ(Picture(state).back(), "." + std::string(9, 'A') + "B|" + Dots(9) + "bb");
}

}  // namespace
}  // namespace zendolo
