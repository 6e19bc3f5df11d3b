/*
 * Checks how a matching run explains itself: the pseudocode lines the last step carried out, and
 * the next shift foretold together with its reason in words. The tests choose an algorithm, load a
 * text and a pattern, start in step mode and then step until the run is finished, reading the
 * lines or asking for the forecast between steps. Fixed cases pin exact line numbers and
 * sentences, while random runs compare each forecast with the step that follows it. The tests
 * without the fixture check the numbered pseudocode and that its last line is the one that ends a
 * run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "matching/illesztes.h"
#include "text/cp1250.h"
#include "text/sinks.h"
#include "random_word.h"

namespace zendolo {
namespace {

using LineNumbers = std::vector<int32_t>;

constexpr uint8_t kBF = TIllesztes::kBruteForce;
constexpr uint8_t kKMP = TIllesztes::kKnuthMorrisPratt;
constexpr uint8_t kBM = TIllesztes::kBoyerMoore;
constexpr uint8_t kQS = TIllesztes::kQuickSearch;
constexpr uint8_t kRK = TIllesztes::kRabinKarp;

// Holds one state that a test may load and start repeatedly through Begin. The sink is declared
// before the state because members are built in declaration order and the state is constructed
// from the sink.
class MatchingPseudocode : public ::testing::Test {
 protected:
  // The algorithm has to be set before Start, which sets the run up according to it. Load also
  // comes first, since it empties the lines that Start then reports. The alphabet matters to
  // Boyer-Moore, whose Start raises an error when a letter of the text or pattern is missing from
  // it.
  void Begin(uint8_t algorithm, std::string_view text, std::string_view pattern,
             std::string_view alphabet = "") {
    state.Algorithm = algorithm;
    state.Load(text, pattern);
    state.Start(true, alphabet);
  }
  /// LastLines after Start and after each step of the run.
  std::vector<LineNumbers> LinesOfTheRun() {
    // Start's own lines go in first, so index k holds the lines reported after step k and the list
    // is one entry longer than the number of steps.
    std::vector<LineNumbers> lines = {state.LastLines()};
    // The cap stops the loop when a run does not finish, so the test fails on the comparison
    // instead of hanging.
    while (!state.Finished && lines.size() < 1000) {
      state.Step();
      lines.push_back(state.LastLines());
    }
    return lines;
  }

  MemoryLineSink results;
  TIllesztes state{results};
};

struct LinesCase {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  std::string alphabet;
  /// Start's lines, then each step's.
  std::vector<LineNumbers> lines;
};

TEST_F(MatchingPseudocode, EveryStepReportsTheLinesItCarriedOut) {
  const LineNumbers bfMatch = {3, 4};
  const LineNumbers bfShift = {3, 5};
  const LineNumbers kmpMatch = {4, 5};
  const LineNumbers kmpFallBack = {4, 6, 8};
  const LineNumbers kmpMoveOn = {4, 6, 7};
  const LineNumbers bmMatch = {4, 5};
  const LineNumbers bmShift = {4, 6};
  const LineNumbers qsMatch = {4, 5};
  const LineNumbers rkHashesEqual = {3, 4, 5};
  const LineNumbers rkHashShift = {3, 4, 6};
  const LineNumbers rkMatch = {3, 7, 8};
  const LineNumbers rkShift = {3, 7, 9};
  const std::vector<LinesCase> cases = {
      {"BF matches, shifts and ends", kBF, "AABAAAB", "AAAB", "",
       {{1}, bfMatch, bfMatch, bfShift, bfMatch, bfShift, bfShift, bfMatch, bfMatch, bfMatch, bfMatch, {6}}},
      {"KMP falls back twice, then moves on", kKMP, "AABAAAB", "AAAB", "",
       {{1, 2}, kmpMatch, kmpMatch, kmpFallBack, kmpFallBack, kmpMoveOn, kmpMatch, kmpMatch, kmpMatch,
        kmpMatch, {9}}},
      {"BM compares right to left and shifts twice", kBM, "ABCBABAB", "ABAB", "ABC",
       {{1, 2}, bmMatch, bmShift, bmShift, bmMatch, bmMatch, bmMatch, bmMatch, {7}}},
      {"QS shifts, then finds no letter after the copy", kQS, "ABC", "AC", "",
       {{1, 2}, qsMatch, {4, 6, 8}, {4, 6, 7}, {9}}},
      {"RK hash miss, spurious hit, then the occurrence", kRK, "BNA", "A", "",
       {{1}, rkHashShift, rkHashesEqual, rkShift, rkHashesEqual, rkMatch, {10}}},
      {"BF empty pattern ends at once", kBF, "AB", "", "", {{1}, {6}}},
      {"RK empty pattern ends at once", kRK, "AB", "", "", {{1}, {10}}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.algorithm, c.text, c.pattern, c.alphabet);
    EXPECT_EQ(LinesOfTheRun(), c.lines);
  }
}

// The error comes from the pattern C, which the alphabet AB lacks. Load has already emptied the
// lines by then, so the check after the throw shows that the failed Start put none in.
TEST_F(MatchingPseudocode, LoadAndResetForgetTheLinesAFailedStartAndAStepAfterTheEndChangeNone) {
  Begin(kBF, "AB", "B");
  state.Step();
  state.ResetGrid();
  EXPECT_TRUE(state.LastLines().empty());
  Begin(kBF, "AB", "B");
  state.Step();
  state.Load("AB", "C");
  EXPECT_TRUE(state.LastLines().empty());
  state.Algorithm = kBM;
  EXPECT_THROW(state.Start(true, "AB"), illesztes::HIBA);
  EXPECT_TRUE(state.LastLines().empty());
  Begin(kBF, "AB", "B");
  while (!state.Finished) state.Step();
  state.Step();
  EXPECT_EQ(state.LastLines(), LineNumbers{6}) << "the ending step stays the last one";
}

// Records a whole run, walks it backwards one step at a time down to Start's lines, and then steps
// forward again to show that the undone steps can be repeated.
TEST_F(MatchingPseudocode, StepBackReportsTheLinesOfTheStepNowLast) {
  for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    SCOPED_TRACE(int{algorithm});
    // The same alphabet is passed for all the algorithms so that Boyer-Moore accepts the input
    // too.
    Begin(algorithm, "AABAAABAAAAB", "AAAB", "AB");
    const std::vector<LineNumbers> lines = LinesOfTheRun();
    ASSERT_TRUE(state.Finished);
    // Stops at k = 1, where the step back must give lines[0], so StepBack is not called on a run
    // that has no step left to undo.
    for (std::size_t k = lines.size() - 1; k > 0; --k) {
      state.StepBack();
      ASSERT_EQ(state.LastLines(), lines[k - 1]) << "back to step " << k - 1;
    }
    state.Step();
    state.Step();
    EXPECT_EQ(state.LastLines(), lines[2]) << "stepping on after the steps back";
  }
}

using test_support::RandomWord;

/// The column the copy in the pattern row begins in, 0 when the row is empty.
int32_t FirstColumnOfTheCopy(const TIllesztes& s) {
  // Columns count from 1, so a copy shifted by 2 has its first letter in column 3.
  for (int32_t col = 1; col <= TIllesztes::kGridSize; ++col) {
    if (!s.Cell(static_cast<int32_t>(s.PatternRow()), col).Letter.empty()) return col;
  }
  return 0;
}

/// What a query could change by mistake.
struct Indices {
  int32_t Row, TextPos, PatternPos, Shift, Comparisons, HashComparisons, WindowHash;
  int ResultCount;
  bool Finished;
  // The defaulted comparison covers all nine members, so one assertion on the struct checks the
  // whole snapshot.
  friend bool operator==(const Indices&, const Indices&) = default;
};

// The values are matched to the members by position. Most have the same type, so a swapped pair
// would compile; keep this list in the order of the declaration. The result count is included to
// show whether a query appended a line.
Indices IndicesOf(const TIllesztes& s) {
  return {s.Row,         s.TextPos,         s.PatternPos, s.Shift,     s.Comparisons,
          s.HashComparisons, s.WindowHash, s.Results.Count(), s.Finished};
}

// Before each step the forecast is asked for, and the state must be the same afterwards. The step
// then has to agree: with a forecast the row grows by one and the new copy begins where foretold,
// without one the row stays.
TEST_F(MatchingPseudocode, NextShiftForetellsEveryStepOfRandomRuns) {
  // The last alphabet serves Rabin-Karp: A (65) and N (78) are both multiples of 13 and so share
  // hash 0, which yields equal hashes for different words. The accented letter adds a byte above
  // 127.
  const std::array<std::string, 4> alphabets = {"A", "AB", "ABC", "AN" + cp1250::Text(u8"á").str()};
  std::mt19937 random(2024);
  // With at most 22 text and 8 pattern letters, a copy written just past the text still ends by
  // column 30, inside the matrix.
  std::uniform_int_distribution<std::size_t> textLength(0, 22);
  std::uniform_int_distribution<std::size_t> patternLength(0, 8);
  std::array<int, kMatchingAlgorithms.size()> shiftsSeen{};
  for (int trial = 0; trial < 300; ++trial) {
    const std::string& alphabet = alphabets[static_cast<std::size_t>(trial) % alphabets.size()];
    const std::string text = RandomWord(random, textLength(random), alphabet);
    const std::string pattern = RandomWord(random, patternLength(random), alphabet);
    for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
      SCOPED_TRACE(::testing::Message() << int{algorithm} << " text " << text << " pattern " << pattern);
      Begin(algorithm, text, pattern, alphabet);
      for (int step = 0; !state.Finished; ++step) {
        ASSERT_LT(step, 1000);
        const Indices before = IndicesOf(state);
        const std::optional<int32_t> shift = state.NextShift();
        const std::string reason = state.NextShiftReason();
        ASSERT_EQ(IndicesOf(state), before) << "the query changed the state";
        ASSERT_EQ(reason.empty(), !shift.has_value()) << "step " << step;
        state.Step();
        // This branch also takes matching letters, equal hashes and the step that ends the run,
        // none of which may move the pattern.
        if (!shift) {
          ASSERT_EQ(state.Row, before.Row) << "an unforeseen shift at step " << step;
          continue;
        }
        ++shiftsSeen[algorithm];
        ASSERT_EQ(state.Row, before.Row + 1) << "step " << step;
        ASSERT_EQ(FirstColumnOfTheCopy(state), *shift + 1) << "step " << step;
        // The Shift field is not compared for Knuth-Morris-Pratt; there the column of the new
        // copy, checked above, is the evidence.
        if (algorithm != kKMP) {
          ASSERT_EQ(state.Shift, *shift) << "step " << step;
        }
      }
      EXPECT_EQ(state.NextShift(), std::nullopt) << "after the end";
      EXPECT_EQ(state.NextShiftReason(), "");
    }
  }
  // Guards against a test that passes without testing: each algorithm must really have shifted
  // more than 100 times in the random runs.
  for (const int seen : shiftsSeen) EXPECT_GT(seen, 100);
}

struct ReasonCase {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  std::string alphabet;
  int stepsBefore;
  int32_t shift;
  /// UTF-8, as a reader sees it.
  std::string reason;
};

// The shift in each case is the new absolute one, not the distance. Example: after two matches at
// shift 0, next[2] = 1 gives 0 + 2 - 1 = 1. In the first Boyer-Moore case the good suffix offers 2
// and the last occurrence 2 - 3 = -1, so the larger one, 2, decides.
TEST_F(MatchingPseudocode, TheReasonNamesWhatDecidedTheShift) {
  const std::vector<ReasonCase> cases = {
      {"BF", kBF, "AABAAAB", "AAAB", "", 2, 1,
       "Eltérés után a Brute-Force mindig eggyel jobbra tolja a mintát: az új eltolás 1."},
      {"KMP falls back through the next table", kKMP, "AABAAAB", "AAAB", "", 2, 1,
       "A next tömb szerint next[2] = 1, vagyis az eddig egyező 2 betű közül az utolsó 1 a minta "
       "elejeként illeszkedve marad, így az új eltolás 1."},
      {"KMP falls back to no border", kKMP, "AAB", "AB", "", 1, 1,
       "A next tömb szerint next[1] = 0, vagyis az eddig egyező 1 betűnek nincs olyan valódi vége, amely a "
       "minta eleje is, így a minta eleje az eltérő szövegbetű alá kerül: az új eltolás 1."},
      {"KMP moves on after its first letter", kKMP, "AABAAAB", "AAAB", "", 4, 3,
       "Már a minta első betűje sem egyezik, ezért a minta eggyel jobbra lép, a következő szövegbetűre: "
       "az új eltolás 3."},
      {"BM good suffix decides", kBM, "AAABABAB", "ABAB", "AB", 2, 2,
       "A jó szuffix tábla döntött: jó[2] = 2 többet lép, mint 2 - utolsó[A] = -1, így az új eltolás 2."},
      {"BM last occurrence decides", kBM, "ABCBABAB", "ABAB", "ABC", 1, 3,
       "Az utolsó előfordulás tábla döntött: 3 - utolsó[C] = 3 többet lép, mint jó[3] = 2, így az új "
       "eltolás 3."},
      {"BM both tables agree", kBM, "ABCBABAB", "ABAB", "ABC", 2, 4,
       "A két tábla ugyanannyit lép: jó[4] = 1 és 4 - utolsó[A] = 1, így az új eltolás 4."},
      {"QS letter of the pattern after the copy", kQS, "AABAAAB", "AAAB", "", 2, 2,
       "A minta utáni szövegbetű A, a shift tábla szerint shift[A] = 2, így az új eltolás 2."},
      {"QS letter the pattern lacks", kQS, "ACXAB", "AB", "", 1, 3,
       "A minta utáni szövegbetű X nincs a mintában, ezért a minta a shift tábla egyéb értékével, "
       "m + 1 = 3 lépéssel halad: az új eltolás 3."},
      {"RK hashes differ", kRK, "BNA", "A", "", 0, 1,
       "A minta alatti szövegrész hash-értéke (1) eltér a mintáétól (0), ezért a minta eggyel jobbra lép: az új eltolás 1."},
      {"RK spurious hit", kRK, "BNA", "A", "", 2, 2,
       "A hash-értékek egyeztek, de egy betű eltér (hamis találat), ezért a minta eggyel jobbra lép: "
       "az új eltolás 2."},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.algorithm, c.text, c.pattern, c.alphabet);
    for (int k = 0; k < c.stepsBefore; ++k) state.Step();
    // Comparing the optional with a plain number also fails when no shift is foretold.
    EXPECT_EQ(state.NextShift(), c.shift);
    EXPECT_EQ(cp1250::ToUtf8(state.NextShiftReason()), c.reason);
  }
}

// Six Brute-Force lines need no padding, whereas Rabin-Karp has ten, so its first number gets a
// leading blank to line up with "10.". The first algorithm number past the table gives an empty
// list.
TEST(MatchingPseudocodeText, LinesAreNumberedFromOneAlignedToTheWidestNumber) {
  const std::vector<std::string> bruteForce = illesztes::PseudocodeLines(kBF);
  std::vector<std::string> shown;
  for (const std::string& line : bruteForce) shown.push_back(cp1250::ToUtf8(line));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "1. s := 0; j := 1",
                       "2. amíg s <= n - m és j <= m",
                       "3.   ha T[s + j] = P[j]",
                       "4.     akkor j := j + 1",
                       "5.     különben s := s + 1; j := 1",
                       "6. ha j > m akkor találat az s + 1. pozíción",
                   }));
  const std::vector<std::string> rabinKarp = illesztes::PseudocodeLines(kRK);
  ASSERT_EQ(rabinKarp.size(), 10U);
  EXPECT_EQ(rabinKarp[0].substr(0, 4), " 1. ");
  EXPECT_EQ(rabinKarp[9].substr(0, 4), "10. ");
  EXPECT_TRUE(illesztes::PseudocodeLines(static_cast<uint8_t>(kMatchingAlgorithms.size())).empty());
}

TEST(MatchingPseudocodeText, EveryAlgorithmHasPseudocodeAndItsLastLineEndsTheRun) {
  for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    SCOPED_TRACE(int{algorithm});
    const std::string_view text = kMatchingAlgorithms[algorithm].Pseudocode();
    const std::vector<std::string> lines = illesztes::PseudocodeLines(algorithm);
    EXPECT_EQ(static_cast<int32_t>(lines.size()), PseudocodeLineCount(text));
    EXPECT_GE(lines.size(), 5U);
    EXPECT_FALSE(text.ends_with('\n'));
    MemoryLineSink results;
    TIllesztes state(results);
    state.Algorithm = algorithm;
    state.Load("AB", "B");
    state.Start(true, "AB");
    while (!state.Finished) state.Step();
    // The ending step reports a single line, whose number must equal the line count; adding a line
    // after the closing one in a pseudocode would break this.
    EXPECT_EQ(state.LastLines(), LineNumbers{PseudocodeLineCount(text)});
  }
}

}  // namespace
}  // namespace zendolo
