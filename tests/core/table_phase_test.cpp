/*
 * Checks the phase in which a matching run builds its algorithm's tables one step at a time before
 * the matcher starts. Two runs on the same input are set side by side: a ticked one, which goes
 * through the phase, and a plain one, whose tables are ready after Start. Take copies a run's
 * state into a Picture, so two runs, or one run before and after an undo, are compared as a whole.
 * The step that ends the phase builds no entry but starts the matcher, and the counts and
 * comparisons depend on this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "matching/illesztes.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"
#include "text/step_line.h"
#include "text/sinks.h"

namespace zendolo::test_support {
namespace {

using illesztes::TableKind;

constexpr uint8_t kKMP = TIllesztes::kKnuthMorrisPratt;
constexpr uint8_t kBM = TIllesztes::kBoyerMoore;
constexpr uint8_t kQS = TIllesztes::kQuickSearch;
constexpr uint8_t kRK = TIllesztes::kRabinKarp;
constexpr std::array<uint8_t, 4> kWithTables = {kKMP, kBM, kQS, kRK};

// The state's texts are cp1250 while the expected sentences are UTF-8 literals, so they are
// converted before they are compared or printed.
std::string Utf8(std::string_view cp1250Text) { return cp1250::ToUtf8(cp1250Text); }

/// Everything a step can change or show.
struct Picture {
  std::vector<std::string> Letters;
  std::vector<TColor> Colors;
  int32_t Row, TextPos, PatternPos, Shift, Comparisons, HashComparisons, PatternHash, WindowHash, LeadingWeight;
  bool Finished;
  // As part of the picture this also shows whether the phase leaves anything of its own behind:
  // after it, a ticked run must equal one that never had a phase.
  illesztes::TableBuild Tables;
  std::array<int32_t, TIllesztes::kNextSize + 1> Next;
  std::array<int32_t, 256> Last;
  std::vector<int32_t> GoodSuffix;
  std::vector<std::string> Results;
  std::vector<int32_t> Lines;
  std::vector<std::string> Pseudocode;
  std::string StepLine;
  // The defaulted comparison takes in every member, but a new member tells two runs apart only
  // once Take fills it; until then it is zero or empty in both.
  friend bool operator==(const Picture&, const Picture&) = default;
};

Picture Take(const TIllesztes& s, const MemoryLineSink& results) {
  Picture p{};
  for (const auto& row : s.Cells) {
    for (const TCella& cell : row) {
      p.Letters.push_back(cell.Letter);
      p.Colors.push_back(cell.Color);
    }
  }
  p.Row = s.Row;
  p.TextPos = s.TextPos;
  p.PatternPos = s.PatternPos;
  p.Shift = s.Shift;
  p.Comparisons = s.Comparisons;
  p.HashComparisons = s.HashComparisons;
  p.PatternHash = s.PatternHash;
  p.WindowHash = s.WindowHash;
  p.LeadingWeight = s.LeadingWeight;
  p.Finished = s.Finished;
  p.Tables = s.Tables;
  p.Next = s.Next;
  p.Last = s.Last;
  p.GoodSuffix = s.GoodSuffix;
  p.Results = results.Lines();
  p.Lines = s.LastLines();
  p.Pseudocode = illesztes::CurrentPseudocodeLines(s);
  p.StepLine = s.StepLine();
  return p;
}

/// One matching state with its result list.
struct MatchingRun {
  MemoryLineSink results;
  // Built from results, which therefore has to be declared first: members are initialised in the
  // order of their declaration.
  TIllesztes state{results};

  MatchingRun(uint8_t algorithm, bool tables, std::string_view text, std::string_view pattern, std::string_view alphabet) {
    state.Algorithm = algorithm;
    state.TablesStepByStep = tables;
    state.Load(text, pattern);
    state.Start(true, alphabet);
  }
  Picture Now() const { return Take(state, results); }
  /// Steps through the table phase; the number of steps it took.
  int TableSteps() {
    // Outside the phase the loop does not run and the result is -1, so InTablePhase has to be
    // asked before the call.
    int steps = 0;
    // The cap of 1000 turns a phase that never ends into a wrong count instead of a hanging test.
    while (state.InTablePhase() && steps < 1000) {
      state.Step();
      ++steps;
    }
    return steps - 1;  // the last one started the matcher
  }
};

/// The iterations of the prefix function's loop for the pattern, counted on
/// a plain implementation of it.
int PrefixLoopCount(std::string_view p) {
  // The loop fills the table only up to next[m - 1]. The size is made signed before the
  // subtraction, so an empty pattern gives -1 and no pass instead of a huge number.
  const int last = std::min<int>(static_cast<int>(p.size()) - 1, TIllesztes::kNextSize);
  std::vector<int> next(static_cast<std::size_t>(std::max(last, 1)) + 1, 0);
  int i = 1;
  int j = 0;
  int count = 0;
  while (i < last) {
    // A fallback through next is counted too, as it is a step of its own. For AABA the match A = A
    // gives next[2] = 1, B against P[2] falls back to j = 0, and B against P[1] gives next[3] = 0,
    // so the count is 3.
    ++count;
    if (p[static_cast<std::size_t>(i)] == p[static_cast<std::size_t>(j)]) {
      next[static_cast<std::size_t>(++i)] = ++j;
    } else if (j == 0) {
      next[static_cast<std::size_t>(++i)] = 0;
    } else {
      j = next[static_cast<std::size_t>(j)];
    }
  }
  return count;
}

int DistinctCount(std::string_view p) { return static_cast<int>(illesztes::DistinctLetters(p).size()); }

/// The number of table steps of a run with that input.
int ExpectedTableSteps(uint8_t algorithm, std::string_view pattern, std::string_view alphabet) {
  const auto m = static_cast<int>(pattern.size());
  switch (algorithm) {
    case kKMP:
      return PrefixLoopCount(pattern);
    case kBM:
      // One step for the last occurrence of each alphabet letter, then one for the good-suffix
      // shift of each pattern position: ABA over ABC takes 3 + 3 = 6.
      return static_cast<int>(alphabet.size()) + m;
    case kQS:
      // One step for each different letter and one for all the letters not in the pattern: ABA
      // takes 2 + 1 = 3.
      return DistinctCount(pattern) + 1;
    default:
      return m;
  }
}

struct Input {
  std::string text;
  std::string pattern;
  std::string alphabet;
};

/// Random text (up to 22) and pattern (up to 8) over a random alphabet of 1 to 5 letters.
Input RandomInput(std::mt19937& random) {
  const std::string letters = "ABCDE";
  const auto size = std::uniform_int_distribution<std::size_t>(1, letters.size())(random);
  Input input{"", "", letters.substr(0, size)};
  std::uniform_int_distribution<std::size_t> letter(0, size - 1);
  // Either length may be 0 and the pattern may be longer than the text, so these edge cases come
  // up among the rounds.
  const auto n = std::uniform_int_distribution<int>(0, 22)(random);
  const auto m = std::uniform_int_distribution<int>(0, 8)(random);
  for (int k = 0; k < n; ++k) input.text += input.alphabet[letter(random)];
  for (int k = 0; k < m; ++k) input.pattern += input.alphabet[letter(random)];
  return input;
}

/// What the matcher reads of its tables: next[1..m - 1], the last
/// occurrence of every letter, the good-suffix shifts j = 1..m, the pattern's hash.
struct Tables {
  std::vector<int32_t> next;
  std::array<int32_t, 256> last;
  std::vector<int32_t> goodSuffix;
  int32_t hash;
  friend bool operator==(const Tables&, const Tables&) = default;
};

Tables TablesOf(const TIllesztes& s) {
  const auto m = static_cast<int32_t>(s.Pattern.size());
  Tables t{{}, s.Last, {}, 0};
  // m is signed, so an empty pattern gives the bound -1 and no entries; for a long pattern the
  // reading stops at kNextSize.
  for (int32_t q = 1; q <= std::min(m - 1, TIllesztes::kNextSize); ++q) t.next.push_back(s.Next[static_cast<std::size_t>(q)]);
  for (int32_t j = 1; j <= m && static_cast<std::size_t>(j) < s.GoodSuffix.size(); ++j) {
    t.goodSuffix.push_back(s.GoodSuffix[static_cast<std::size_t>(j)]);
  }
  if (s.Algorithm == kRK) t.hash = s.PatternHash;
  // Parts the algorithm does not use are blanked, so whatever stands in them cannot make two runs
  // differ. The last occurrences stay for Boyer-Moore and Quick Search.
  if (s.Algorithm == kKMP || s.Algorithm == kRK) t.last = {};
  if (s.Algorithm != kBM) t.goodSuffix.clear();
  if (s.Algorithm != kKMP) t.next.clear();
  return t;
}

TEST(TablePhase, BuildsTheMatchersTablesInTheirStepsAndThenRunsTheMatcherAsAnUntickedRun) {
  std::mt19937 random(18);
  for (int round = 0; round < 150; ++round) {
    const Input in = RandomInput(random);
    for (const uint8_t algorithm : kWithTables) {
      SCOPED_TRACE(std::to_string(algorithm) + " " + in.text + " / " + in.pattern + " / " + in.alphabet);
      MatchingRun ticked(algorithm, true, in.text, in.pattern, in.alphabet);
      MatchingRun plain(algorithm, false, in.text, in.pattern, in.alphabet);
      const int expected = ExpectedTableSteps(algorithm, in.pattern, in.alphabet);
      if (!ticked.state.InTablePhase()) {
        // A table that needs no step: the run is an unticked one from its start.
        EXPECT_EQ(expected, 0);
        EXPECT_EQ(ticked.Now(), plain.Now());
        continue;
      }
      EXPECT_EQ(ticked.TableSteps(), expected);
      EXPECT_FALSE(ticked.state.InTablePhase());
      EXPECT_EQ(ticked.Now(), plain.Now()) << "the matcher starts as an unticked run does, with its line";
      // The plain run decides when to stop. Pictures include Finished, so the ticked run has to
      // end in the same step.
      while (!plain.state.Finished) {
        plain.state.Step();
        ticked.state.Step();
        ASSERT_EQ(ticked.Now(), plain.Now());
      }
    }
  }
}

TEST(TablePhase, TheTablesBuiltStepByStepAreTheOnesTheMatcherComputes) {
  std::mt19937 random(1812);
  for (int round = 0; round < 150; ++round) {
    const Input in = RandomInput(random);
    for (const uint8_t algorithm : kWithTables) {
      SCOPED_TRACE(std::to_string(algorithm) + " " + in.text + " / " + in.pattern + " / " + in.alphabet);
      MatchingRun ticked(algorithm, true, in.text, in.pattern, in.alphabet);
      if (!ticked.state.InTablePhase()) continue;
      while (true) {
        // Before the step that leaves the phase: the tables as the phase built them.
        const Tables built = TablesOf(ticked.state);
        const TableKind kind = ticked.state.Tables.Table;
        ticked.state.Step();
        if (kind != TableKind::kNone && !ticked.state.InTablePhase()) {
          MatchingRun plain(algorithm, false, in.text, in.pattern, in.alphabet);
          EXPECT_EQ(built, TablesOf(plain.state));
          break;
        }
      }
    }
  }
}

TEST(TablePhase, EveryTableStepHasAWholeLineAndNamesTheEntryTippeljAsksFor) {
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const Input in = RandomInput(random);
    for (const uint8_t algorithm : kWithTables) {
      MatchingRun ticked(algorithm, true, in.text, in.pattern, in.alphabet);
      EXPECT_EQ(HasPlaceholder(ticked.state.StepLine()), false);
      EXPECT_FALSE(ticked.state.StepLine().empty()) << "a start has its line";
      while (ticked.state.InTablePhase()) {
        // Entry and reason speak of the coming step, so both are read before Step and checked
        // against its line afterwards.
        const std::optional<int32_t> entry = ticked.state.NextTableEntry();
        const std::string reason = ticked.state.NextTableEntryReason();
        EXPECT_FALSE(ticked.state.NextShift()) << "no shift is asked for while the table is built";
        EXPECT_EQ(entry.has_value(), !reason.empty());
        ticked.state.Step();
        const std::string line = ticked.state.StepLine();
        EXPECT_FALSE(line.empty());
        EXPECT_FALSE(HasPlaceholder(line)) << Utf8(line);
        EXPECT_EQ(line.back(), '.') << Utf8(line);
        EXPECT_FALSE(ticked.state.LastLines().empty());
        // Tests for presence, not for a number other than zero: an entry of 0, such as next[3] for
        // AABA, is a real answer.
        if (entry) {
          EXPECT_EQ(line, reason) << "the question's reason is the line of the step it asks about";
        }
      }
    }
  }
}

/// The cells of a grid row, empty ones as '_', up to the last letter.
std::string RowText(const TIllesztes& s, int32_t row) {
  // Blank cells before or between letters stay as '_', those after the last letter are cut, and
  // the closing space goes at the end: "_ A _ B _ _ " becomes "_ A _ B". A row of blanks becomes
  // "".
  std::string text;
  for (int32_t col = 1; col <= TIllesztes::kGridSize; ++col) {
    const std::string& letter = s.Cell(row, col).Letter;
    text += (letter.empty() ? "_" : letter) + " ";
  }
  while (text.size() >= 2 && text.compare(text.size() - 2, 2, "_ ") == 0) text.resize(text.size() - 2);
  if (!text.empty()) text.pop_back();
  return text;
}

TEST(TablePhase, EachTableShowsItsEntriesUnderTheirLettersWithItsLinesAndSentences) {
  struct Case {
    uint8_t algorithm;
    std::string pattern;
    std::string alphabet;
    std::string started;
    /// After the last table step: rows 2 .. 5.
    std::array<std::string, 4> rows;
    /// The pseudocode lines and the step line of each table step.
    std::vector<std::pair<std::vector<int32_t>, std::string>> steps;
  };
  // In ABA, m = 3, A last stands at 3 and B at 2. Quick Search shifts by 4 - 3 = 1, by 4 - 2 = 2,
  // and by 4 for the rest, shown under *. Boyer-Moore's shifts for j = 1 and 2 are 3 - 1 = 2, from
  // the border A of length 1. In the AABA rows the second copy of the pattern stands two columns
  // to the right, with P[1] under the P[3] it was last compared with.
  const Case cases[] = {
      {kKMP, "AABA", "AB", "Indítás: next[1] = 0, mert egyetlen betűnek nincs valódi eleje; i = 1 és j = 0.", {"A A B A", "0 1 0", "_ _ A A B A", ""},
       {{{3, 4}, "P[2] = P[1] = A, így next[2] = 1: a P[1..2] leghosszabb valódi eleje, amely a vége is, 1 hosszú."},
        {{3, 5, 7},
         "P[3] = B eltér a P[2] = A betűtől, így j := next[1] = 0: a P[1..1] leghosszabb valódi eleje, amely a vége "
         "is, 0 hosszú, ezzel folytatjuk."},
        {{3, 5, 6},
         "P[3] = B eltér a P[1] = A betűtől, és j = 0, így next[3] = 0: a P[1..3] egyetlen valódi eleje sem vége "
         "is."}}},
      {kBM, "ABA", "ABC",
       "Indítás: előbb az utolsó előfordulás tábla épül az ABC betűire, aztán a jó szuffix tábla a minta "
       "pozícióira.",
       {"A B C", "3 2 0", "A B A", "2 2 1"},
       {{{2}, "utolsó[A] = 3: az A betű utoljára a minta 3. helyén áll."},
        {{2}, "utolsó[B] = 2: a B betű utoljára a minta 2. helyén áll."},
        {{2}, "utolsó[C] = 0: a C betű nem fordul elő a mintában."},
        {{4, 5},
         "jó[1] = 2: a már egyező P[2..3] mellé a minta leghosszabb olyan valódi eleje, amely ennek vége, vagy "
         "amelynek ez a vége, 1 hosszú, így a lépés 3 - 1 = 2."},
        {{4, 5},
         "jó[2] = 2: a már egyező P[3..3] mellé a minta leghosszabb olyan valódi eleje, amely ennek vége, vagy "
         "amelynek ez a vége, 1 hosszú, így a lépés 3 - 1 = 2."},
        {{4, 5}, "jó[3] = 1: az utolsó mintabetűnél még nincs egyező rész, így a jó szuffix egy lépést enged."}}},
      {kQS, "ABA", "", "Indítás: a shift tábla épül, előbb a minta különböző betűire, aztán a mintában nem szereplőkre.",
       {"A B *", "1 2 4", "A B A", ""},
       {{{2}, "shift[A] = 1: az A betű utoljára a minta 3. helyén áll, így a lépés m + 1 - 3 = 1."},
        {{2}, "shift[B] = 2: a B betű utoljára a minta 2. helyén áll, így a lépés m + 1 - 2 = 2."},
        {{3},
         "shift[egyéb] = 4: a mintában nem szereplő betű után a minta a teljes hosszánál eggyel többet, m + 1 = 4 "
         "helyet lép."}}},
      {kRK, "AB", "", "Indítás: hp = 0; a minta hash-értéke betűnként épül.", {"A B", "0 1", "", ""},
       {{{2, 3}, "hp = 0: az első 1 mintabetű hash-értéke (0 · 256 + 65) mod 13 = 0, ahol 65 az A betű kódja."},
        {{2, 3}, "hp = 1: az első 2 mintabetű hash-értéke (0 · 256 + 66) mod 13 = 1, ahol 66 a B betű kódja."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    MatchingRun ticked(c.algorithm, true, "ABCABA", c.pattern, c.alphabet);
    ASSERT_TRUE(ticked.state.InTablePhase());
    EXPECT_EQ(Utf8(ticked.state.StepLine()), c.started);
    EXPECT_EQ(ticked.Now().Pseudocode, NumberedPseudocodeLines(illesztes::TablePseudocode(c.algorithm)));
    for (const auto& [lines, sentence] : c.steps) {
      ticked.state.Step();
      EXPECT_EQ(ticked.state.LastLines(), lines);
      EXPECT_EQ(Utf8(ticked.state.StepLine()), sentence);
    }
    // All entries are done, yet the phase is still open, so the finished tables can be read from
    // the grid before one more step starts the matcher.
    ASSERT_TRUE(ticked.state.InTablePhase());
    EXPECT_FALSE(ticked.state.NextTableEntry()) << "the next step starts the matcher";
    for (int32_t row = 2; row <= 5; ++row) EXPECT_EQ(RowText(ticked.state, row), c.rows[static_cast<std::size_t>(row - 2)]);
    ticked.state.Step();
    EXPECT_FALSE(ticked.state.InTablePhase());
    EXPECT_EQ(ticked.state.StepLine(), MatchingRun(c.algorithm, false, "ABCABA", c.pattern, c.alphabet).state.StepLine())
        << "the matcher's own start line";
    EXPECT_EQ(ticked.Now().Pseudocode, illesztes::PseudocodeLines(c.algorithm));
  }
}

// The phase opens only if there is an entry to build. KMP on AB needs next[1] alone, an empty
// pattern leaves Rabin-Karp no letter, and Boyer-Moore with an empty alphabet as well has 0 + 0
// entries. Quick Search on an empty pattern still has 0 + 1.
TEST(TablePhase, BruteForceAndShortPatternsHaveNoTablePhase) {
  EXPECT_TRUE(illesztes::TablePseudocode(TIllesztes::kBruteForce).empty());
  EXPECT_FALSE(MatchingRun(TIllesztes::kBruteForce, true, "ABAB", "AB", "").state.InTablePhase());
  EXPECT_FALSE(MatchingRun(kKMP, true, "ABAB", "AB", "").state.InTablePhase()) << "next[1] alone needs no loop";
  EXPECT_FALSE(MatchingRun(kRK, true, "ABAB", "", "").state.InTablePhase());
  EXPECT_FALSE(MatchingRun(kBM, true, "", "", "").state.InTablePhase());
  EXPECT_TRUE(MatchingRun(kQS, true, "ABAB", "", "").state.InTablePhase()) << "the other letters' entry";
}

TEST(TablePhase, StepBackRestoresEveryStepOfTheTablePhaseAndOfTheMatcherAfterIt) {
  std::mt19937 random(99);
  for (int round = 0; round < 40; ++round) {
    const Input in = RandomInput(random);
    for (const uint8_t algorithm : kWithTables) {
      SCOPED_TRACE(std::to_string(algorithm) + " " + in.text + " / " + in.pattern + " / " + in.alphabet);
      MatchingRun ticked(algorithm, true, in.text, in.pattern, in.alphabet);
      std::vector<Picture> pictures = {ticked.Now()};
      while (!ticked.state.Finished) {
        ticked.state.Step();
        pictures.push_back(ticked.Now());
      }
      // The last picture is the state the run is in now; if it stayed, the first StepBack would be
      // compared with the state it has just left.
      pictures.pop_back();
      while (!pictures.empty()) {
        ASSERT_TRUE(ticked.state.CanStepBack());
        ticked.state.StepBack();
        ASSERT_EQ(ticked.Now(), pictures.back()) << "step " << pictures.size() - 1;
        pictures.pop_back();
      }
      // After as many steps back as were made the run is at its start, which cannot itself be
      // undone.
      EXPECT_FALSE(ticked.state.CanStepBack());
    }
  }
}

TEST(TablePhase, ResetLeavesThePhase) {
  MatchingRun ticked(kQS, true, "ABCABA", "ABA", "");
  // One step is made first so that the reset comes in the middle of the phase, with two of the
  // three entries for ABA still to build.
  ticked.state.Step();
  ticked.state.ResetGrid();
  EXPECT_FALSE(ticked.state.InTablePhase());
  EXPECT_EQ(ticked.state.StepLine(), "");
  EXPECT_EQ(illesztes::CurrentPseudocodeLines(ticked.state), illesztes::PseudocodeLines(kQS));
}

}  // namespace
}  // namespace zendolo::test_support
