/*
 * Steps matching runs forward and back and checks that undoing a step restores the whole state
 * before it. Take turns the run values, tables, matrix and result lines into a Snapshot, and the
 * tests compare snapshots recorded on the way forward with those taken after stepping back. Begin
 * has to come first, since it chooses the algorithm, loads the words and starts the run on the
 * fixture's shared state. Further tests cover what clears the history, random mixes of steps, and
 * a limit that drops the oldest steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "matching/illesztes.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/sinks.h"
#include "random_word.h"

namespace zendolo {
namespace {

using Lines = std::vector<std::string>;

/// PutCell writes a cell in kCellBytes: whether it holds a letter, the letter,
/// then colour and font size low byte first. A cell holds one letter at most.
constexpr std::size_t kCellBytes = 10;

void PutCell(char* out, const TCella& cell) {
  EXPECT_LE(cell.Letter.size(), 1U);
  // The size byte keeps an empty cell apart from one whose letter is itself a zero byte.
  out[0] = static_cast<char>(cell.Letter.size());
  out[1] = cell.Letter.empty() ? '\0' : cell.Letter[0];
  for (int k = 0; k < 4; ++k) {
    // Bytes 2 to 5 take the colour and 6 to 9 the font size. A colour of 0x808080 is stored as 80,
    // 80, 80, 00.
    out[2 + k] = static_cast<char>((static_cast<uint32_t>(cell.Color) >> (8 * k)) & 0xFF);
    out[6 + k] = static_cast<char>((static_cast<uint32_t>(cell.FontSize) >> (8 * k)) & 0xFF);
  }
}

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace, so this function has to stand between the two unnamed blocks.
void PrintTo(const MatchingRunValues& v, std::ostream* os) {
  const MatchingRunFields& f = v.Fields;
  *os << "row " << f.Row << " finished " << f.Finished << " paused " << f.Paused << " text " << f.TextPos
      << " pattern " << f.PatternPos << " shift " << f.Shift << " comparisons " << f.Comparisons << " hash "
      << f.HashComparisons << " window " << f.WindowHash << " pattern hash " << f.PatternHash << " leading " << f.LeadingWeight
      << " table " << static_cast<int>(f.Tables.Table) << " " << f.Tables.I << "," << f.Tables.J << " lines " << f.LineBits << " line " << v.StepLine;
}

namespace {

/// Everything a run can change, the matrix byte for byte.
struct Snapshot {
  /// Compared whole, so a value a step back forgets shows here.
  MatchingRunValues Run;
  // Take copies the run's own array in here, so the size must match that of TIllesztes::Next.
  std::array<int32_t, TIllesztes::kNextSize + 1> Next;
  std::array<int32_t, 256> Last;
  std::vector<int32_t> GoodSuffix;
  /// Every cell in PutCell's bytes, row by row.
  std::string Matrix;
  Lines Results;
  // A member added to the struct joins this comparison by itself, but ExpectSame can name it in a
  // failure only after it gets a check of its own there.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Copies the state by value, so later steps cannot change a snapshot. The string is sized for
// kGridSize squared cells while the loops follow s.Cells, so the two must agree or PutCell would
// write past the end.
Snapshot Take(const TIllesztes& s, const MemoryLineSink& results) {
  std::string matrix(std::size_t{TIllesztes::kGridSize} * TIllesztes::kGridSize * kCellBytes, '\0');
  char* out = matrix.data();
  for (const auto& row : s.Cells) {
    for (const TCella& cell : row) {
      PutCell(out, cell);
      out += kCellBytes;
    }
  }
  // The values are matched to Snapshot's members by position, so this order must follow the
  // declaration.
  return {s.RunValues(), s.Next, s.Last, s.GoodSuffix, matrix, results.Lines()};
}

/// The first cell that differs, as "row,col", or empty.
std::string MatrixDifference(const std::string& expected, const std::string& actual) {
  const auto side = static_cast<std::size_t>(TIllesztes::kGridSize);
  for (std::size_t i = 0; i * kCellBytes < expected.size(); ++i) {
    // Both strings come from Take and have equal length, so an offset inside expected is valid in
    // actual too.
    if (expected.compare(i * kCellBytes, kCellBytes, actual, i * kCellBytes, kCellBytes) == 0) continue;
    // The index counts cells from 0, while rows and columns count from 1. With a side of 30, index
    // 62 gives 62 / 30 + 1 = 3 and 62 % 30 + 1 = 3, hence "3,3".
    return IntToStr(static_cast<int64_t>(i / side + 1)) + "," + IntToStr(static_cast<int64_t>(i % side + 1));
  }
  return "";
}

/// Part by part, so a failure names what differs.
void ExpectSame(const Snapshot& expected, const Snapshot& actual) {
  EXPECT_EQ(actual.Run, expected.Run);
  EXPECT_EQ(MatrixDifference(expected.Matrix, actual.Matrix), "");
  EXPECT_EQ(actual.Results, expected.Results);
  // Next, Last and GoodSuffix have no check of their own above, so a difference in them shows up
  // here.
  EXPECT_TRUE(actual == expected) << "the tables or hashes differ";
}

constexpr uint8_t kBF = TIllesztes::kBruteForce;
constexpr uint8_t kKMP = TIllesztes::kKnuthMorrisPratt;
constexpr uint8_t kBM = TIllesztes::kBoyerMoore;
constexpr uint8_t kQS = TIllesztes::kQuickSearch;
constexpr uint8_t kRK = TIllesztes::kRabinKarp;

class MatchingUndo : public ::testing::Test {
 protected:
  // Can be called again on the same fixture to start another run. Passing false for stepMode
  // starts a timed run instead of a stepped one.
  void Begin(uint8_t algorithm, std::string_view text, std::string_view pattern,
             std::string_view alphabet = "", bool stepMode = true) {
    state.Algorithm = algorithm;
    state.Load(text, pattern);
    state.Start(stepMode, alphabet);
  }
  Snapshot Now() const { return Take(state, results); }
  /// The state after Start and after each step of a run without steps back.
  std::vector<Snapshot> StraightRun() {
    // Index k holds the state after k steps, with index 0 the state right after Start; the tests
    // rely on this when they look up the state before a step.
    std::vector<Snapshot> states = {Now()};
    // The cap of 1000 snapshots stops the loop if a run fails to end, which is why callers check
    // Finished or compare the last state afterwards.
    while (!state.Finished && states.size() < 1000) {
      state.Step();
      states.push_back(Now());
    }
    return states;
  }

  // Declared before state, which is constructed from it: members are initialised in this order and
  // destroyed in reverse, so the sink outlives the run.
  MemoryLineSink results;
  TIllesztes state{results};
};

/// How one step changes the run, to show the case reaches the kind of step it names.
struct StepKind {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  std::string alphabet;
  // Steps taken before the one under test. For quick search on ABC and AC, A matches and B fails
  // against C, then B fails against A at the last alignment; the step after these three ends the
  // run, so the ending case has 3 here.
  int stepsBefore;
  int rowsAdded;
  int comparisonsAdded;
  // Nonzero in Rabin-Karp cases alone, where comparing two hashes is a step apart from comparing
  // letters.
  int hashComparisonsAdded;
  // The usual ending step writes one line; Rabin-Karp writes two at its end and also one at a hash
  // mismatch.
  int linesAdded;
  bool ends;
};

// Takes the named step, undoes it and takes it again, comparing full snapshots both times.
TEST_F(MatchingUndo, StepBackRestoresTheStateBeforeEachKindOfStep) {
  // The step counts follow from running the algorithms by hand. In the Rabin-Karp cases on NA and
  // A, the hashes of N and A are equal although the letters differ, so the run goes hash, letter
  // mismatch, hash, letter match, end; the cases therefore start after 0, 1, 3 and 4 steps.
  // Boyer-Moore on AAABABAB and ABAB compares three letters at the first alignment, shifts by two
  // and matches four, which makes 7 steps before the end.
  const std::vector<StepKind> kinds = {
      {"BF match", kBF, "AB", "AB", "", 1, 0, 1, 0, 0, false},
      {"BF mismatch writes the shifted copy", kBF, "AABAAAB", "AAAB", "", 2, 1, 1, 0, 0, false},
      {"BF ending step after an occurrence", kBF, "AB", "AB", "", 2, 0, 0, 0, 1, true},
      {"BF ending step without an occurrence", kBF, "ABC", "XY", "", 2, 0, 0, 0, 1, true},
      {"KMP match", kKMP, "AABAAAB", "AAAB", "", 1, 0, 1, 0, 0, false},
      {"KMP mismatch falls back through the next table", kKMP, "AABAAAB", "AAAB", "", 2, 1, 1, 0, 0, false},
      {"KMP mismatch at the first letter moves on", kKMP, "XA", "A", "", 0, 1, 1, 0, 0, false},
      {"KMP ending step", kKMP, "XA", "A", "", 2, 0, 0, 0, 1, true},
      {"BM match from the right", kBM, "AAABABAB", "ABAB", "AB", 0, 0, 1, 0, 0, false},
      {"BM mismatch shifts by the larger rule", kBM, "ABCBABAB", "ABAB", "ABC", 2, 1, 1, 0, 0, false},
      {"BM ending step", kBM, "AAABABAB", "ABAB", "AB", 7, 0, 0, 0, 1, true},
      {"QS match", kQS, "AABAAAB", "AAAB", "", 0, 0, 1, 0, 0, false},
      {"QS mismatch shifts by the letter after the copy", kQS, "AABAAAB", "AAAB", "", 2, 1, 1, 0, 0, false},
      {"QS mismatch at the last alignment writes no copy", kQS, "ABC", "AC", "", 2, 0, 1, 0, 0, false},
      {"QS ending step", kQS, "ABC", "AC", "", 3, 0, 0, 0, 1, true},
      {"RK hash mismatch colours the copy, writes a line and the next copy", kRK, "AABAAAB", "AAAB", "", 0,
       1, 0, 1, 1, false},
      {"RK equal hashes go on to the letters", kRK, "NA", "A", "", 0, 0, 0, 1, 0, false},
      {"RK spurious hit rolls the hash on", kRK, "NA", "A", "", 1, 1, 1, 0, 0, false},
      {"RK letter match", kRK, "NA", "A", "", 3, 0, 1, 0, 0, false},
      {"RK ending step writes both count lines", kRK, "NA", "A", "", 4, 0, 0, 0, 2, true},
  };
  for (const StepKind& c : kinds) {
    SCOPED_TRACE(c.name);
    Begin(c.algorithm, c.text, c.pattern, c.alphabet);
    for (int i = 0; i < c.stepsBefore; ++i) state.Step();
    const Snapshot before = Now();
    state.Step();
    const Snapshot after = Now();
    // These checks are fatal because a case that no longer reaches the step it names would make
    // the undo checks below prove something else.
    ASSERT_EQ(after.Run.Fields.Row - before.Run.Fields.Row, c.rowsAdded);
    ASSERT_EQ(after.Run.Fields.Comparisons - before.Run.Fields.Comparisons, c.comparisonsAdded);
    ASSERT_EQ(after.Run.Fields.HashComparisons - before.Run.Fields.HashComparisons, c.hashComparisonsAdded);
    // The sizes are unsigned, so a shrinking list would wrap to a huge number and fail as well.
    ASSERT_EQ(after.Results.size() - before.Results.size(), static_cast<std::size_t>(c.linesAdded));
    ASSERT_EQ(after.Run.Fields.Finished, c.ends);
    ASSERT_TRUE(state.CanStepBack());
    state.StepBack();
    ExpectSame(before, Now());
    // One step was undone, so stepsBefore steps remain; a case with 0 is back at the start and has
    // nothing left to undo.
    EXPECT_EQ(state.CanStepBack(), c.stepsBefore > 0);
    // Stepping on from the restored state also catches a forgotten value that the snapshot does
    // not hold but the next step uses.
    state.Step();
    ExpectSame(after, Now());
  }
}

TEST_F(MatchingUndo, RepeatedStepsBackReturnToTheStateRightAfterStart) {
  for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    SCOPED_TRACE(int{algorithm});
    Begin(algorithm, "AABAAABAAAAB", "AAAB", "AB");
    EXPECT_FALSE(state.CanStepBack());
    const std::vector<Snapshot> states = StraightRun();
    ASSERT_TRUE(state.Finished);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      ASSERT_TRUE(state.CanStepBack());
      state.StepBack();
      // The loop undoes step k, so the state must equal the one recorded after k - 1 steps.
      ExpectSame(states[k - 1], Now());
    }
    EXPECT_FALSE(state.CanStepBack());
    // With the history empty, a further step back must leave the state as it is.
    state.StepBack();
    ExpectSame(states.front(), Now());
  }
}

TEST_F(MatchingUndo, AStepAfterTheEndKeepsNothingSoOneStepBackUndoesTheEnd) {
  Begin(kKMP, "XA", "A");
  const std::vector<Snapshot> states = StraightRun();
  // Steps on a finished run must neither change it nor enter the history, otherwise the step back
  // below would undo one of them instead of the ending step.
  state.Step();
  state.Step();
  ExpectSame(states.back(), Now());
  state.StepBack();
  // The last snapshot is the finished state, so the one before it is where undoing the ending step
  // must lead.
  ExpectSame(states[states.size() - 2], Now());
  EXPECT_FALSE(state.Finished);
}

TEST_F(MatchingUndo, AStepBackLeavesATimedRunPaused) {
  // The final false asks for a timed run; the step back has to leave it paused so that it does not
  // run on from the restored state.
  Begin(kBF, "AAB", "AB", "", false);
  state.Step();
  state.StepBack();
  EXPECT_TRUE(state.Paused);
  EXPECT_FALSE(state.Finished);
  while (!state.Finished) state.Step();
  state.StepBack();
  EXPECT_TRUE(state.Paused) << "undoing the end leaves the run to be stepped";
  EXPECT_FALSE(state.Finished);
}

// A step is taken before Start, Load and ResetGrid in turn, so that there is something to forget.
TEST_F(MatchingUndo, StartLoadAndResetGridForgetThePreviousSteps) {
  Begin(kBF, "AAB", "AB");
  state.Step();
  state.Start(true, "");
  EXPECT_FALSE(state.CanStepBack()) << "Start";
  state.Step();
  state.Load("AB", "B");
  EXPECT_FALSE(state.CanStepBack()) << "Load";
  state.Start(true, "");
  state.Step();
  state.ResetGrid();
  EXPECT_FALSE(state.CanStepBack()) << "ResetGrid";
  Begin(kBM, "AB", "B", "AB");
  state.Step();
  state.Load("AB", "C");
  // The pattern letter C is not in the alphabet AB, so Boyer-Moore refuses to start. The preceding
  // Load has already dropped the old step, and the failure must not bring it back.
  EXPECT_THROW(state.Start(true, "AB"), illesztes::HIBA);
  EXPECT_FALSE(state.CanStepBack()) << "a failed Start after Load";
  state.StepBack();
  EXPECT_EQ(results.Count(), 0);
}

using test_support::RandomWord;

// The variable at models the history: it is the index in the straight run where the state should
// be after the steps forward and back so far.
TEST_F(MatchingUndo, StepsBackInAnyOrderThenOnToTheEndGiveTheStraightRun) {
  // The last alphabet adds a CP1250 letter whose byte lies above 0x7F, which is negative where
  // char is signed, so table lookups by letter are tried with it too.
  const std::array<std::string, 4> alphabets = {"A", "AB", "ABC", "AN" + cp1250::Text(u8"á").str()};
  // The fixed seed makes a failure repeatable with the same standard library. Adding or reordering
  // draws changes the cases that follow.
  std::mt19937 random(1103);
  // A length of 0 is allowed here and for the pattern, and the pattern may come out longer than
  // the text.
  std::uniform_int_distribution<std::size_t> textLength(0, 22);
  std::uniform_int_distribution<std::size_t> patternLength(0, 8);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int trial = 0; trial < 150; ++trial) {
    const std::string& alphabet = alphabets[static_cast<std::size_t>(trial) % alphabets.size()];
    const std::string text = RandomWord(random, textLength(random), alphabet);
    const std::string pattern = RandomWord(random, patternLength(random), alphabet);
    // Gives a share of steps back from 10 (0 / 2 + 10) to 59 (99 / 2 + 10) percent, so some trials
    // mostly advance and others hover near the start.
    const int backPercent = percent(random) / 2 + 10;
    for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
      SCOPED_TRACE(::testing::Message() << int{algorithm} << " text " << text << " pattern " << pattern);
      Begin(algorithm, text, pattern, alphabet);
      const std::vector<Snapshot> straight = StraightRun();
      ASSERT_TRUE(state.Finished);
      // The recorded run has used up the state, so the same run is started afresh for the random
      // walk.
      Begin(algorithm, text, pattern, alphabet);
      std::size_t at = 0;
      for (std::size_t op = 0; op < 3 * straight.size(); ++op) {
        if (percent(random) < backPercent) {
          state.StepBack();
          // A step back at the start and, in the other branch, a step after the end change
          // nothing, so the index stays within the straight run.
          if (at > 0) --at;
        } else {
          state.Step();
          if (at + 1 < straight.size()) ++at;
        }
        ASSERT_TRUE(Now() == straight[at]) << "after operation " << op << " at step " << at;
        ASSERT_EQ(state.CanStepBack(), at > 0);
      }
      while (!state.Finished) state.Step();
      ExpectSame(straight.back(), Now());
    }
  }
}

/// A text far beyond the window's limits: past a small history limit the
/// newest steps are kept, each undoes to the full state before it, and then
/// nothing more is undone.
TEST_F(MatchingUndo, PastASmallLimitTheNewestStepsAreKeptAndEachUndoesExactly) {
  // Small enough for each algorithm to overflow it on the text below, as the checks on kept
  // require.
  constexpr std::size_t kLimit = 2048;
  for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
    SCOPED_TRACE(int{algorithm});
    state.SetHistoryLimit(kLimit);
    // Brute force alone has 119 alignments here with three letters compared at each, 357
    // comparisons in all.
    Begin(algorithm, std::string(120, 'A') + "B", "AAB", "AB");
    std::vector<Snapshot> straight = {Now()};
    while (!state.Finished) {
      state.Step();
      straight.push_back(Now());
      ASSERT_LE(state.HistoryBytes(), kLimit);
    }
    const std::size_t steps = straight.size() - 1;
    const std::size_t kept = state.StepsKept();
    EXPECT_TRUE(state.ForgotSteps());
    // Keeping nothing would let the loop below pass without a check, and keeping everything would
    // mean the limit was not reached.
    ASSERT_GT(kept, 0U);
    ASSERT_LT(kept, steps);
    for (std::size_t k = 1; k <= kept; ++k) {
      state.StepBack();
      // The finished state has index steps, so after k steps back the expected index is steps - k.
      ASSERT_TRUE(Now() == straight[steps - k]) << "step back " << k;
    }
    // The run is not back at its start, but the steps before this point were dropped to stay
    // within the limit.
    EXPECT_FALSE(state.CanStepBack());
  }
}

}  // namespace
}  // namespace zendolo
