/*
 * Checks the Hungarian sentence that a matcher gives for its latest start or step. Fixed runs
 * compare every sentence of whole runs, a second table covers the remaining kinds of step, and
 * random runs check the sentence's form and that it follows steps back and forth. A test sets the
 * algorithm, loads text and pattern, starts, and then steps; StepLine belongs to that run and is
 * emptied when the run is dropped. Sentences are compared with the tables in UTF-8, after
 * conversion from Windows-1250.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "matching/illesztes.h"
#include "random_word.h"
#include "text/cp1250.h"
#include "text/sinks.h"
#include "text/step_line.h"

namespace zendolo {
namespace {

using Lines = std::vector<std::string>;

constexpr uint8_t kBF = TIllesztes::kBruteForce;
constexpr uint8_t kKMP = TIllesztes::kKnuthMorrisPratt;
constexpr uint8_t kBM = TIllesztes::kBoyerMoore;
constexpr uint8_t kQS = TIllesztes::kQuickSearch;
constexpr uint8_t kRK = TIllesztes::kRabinKarp;

class MatchingLines : public ::testing::Test {
 protected:
  // The order counts: Load forgets any earlier run, and Start prepares the tables from the
  // algorithm and the texts that are then in place.
  void Begin(uint8_t algorithm, std::string_view text, std::string_view pattern, std::string_view alphabet) {
    state.Algorithm = algorithm;
    state.Load(text, pattern);
    state.Start(true, alphabet);
  }
  /// The line after Start and after each step of a run without steps back.
  Lines StraightRun() {
    // The first entry is the sentence of Start, so entry k is the one after k steps. The random
    // test relies on this when it follows the run with an index.
    Lines lines = {state.StepLine()};
    // A run that does not end stops at 1000 lines, with Finished still false, instead of hanging
    // the test.
    while (!state.Finished && lines.size() < 1000) {
      state.Step();
      lines.push_back(state.StepLine());
    }
    return lines;
  }
  static Lines InUtf8(const Lines& lines) {
    Lines utf8;
    for (const std::string& line : lines) utf8.push_back(cp1250::ToUtf8(line));
    return utf8;
  }

  // Declared before state, which is constructed from it: members are built in this order and
  // destroyed in reverse, so the sink outlives its user.
  MemoryLineSink results;
  TIllesztes state{results};
};

// One whole run and all its sentences: the first of lines belongs to Start, the last to the step
// that ends the run and reports the result. That last step makes no comparison, so it adds nothing
// to the count it states.
struct LineRun {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  // Filled in for the Boyer-Moore rows, whose Start takes the alphabet into account; the other
  // rows leave it empty.
  std::string alphabet;
  Lines lines;
};

/// The help pages' examples, whose rows these lines narrate, and a run for
/// Knuth-Morris-Pratt's other fallbacks.
TEST_F(MatchingLines, EachStepOfARunSaysWhatItComparedAndWhereThePatternWent) {
  // The Rabin-Karp row shows where its numbers come from: base 256, which is 9 modulo 13. "AB" has
  // codes 65 and 66, remainders 0 and 1, so hp = 0 · 9 + 1 = 1; "CB" has remainders 2 and 1, so ht
  // = 2 · 9 + 1 = 19, which leaves 6. Rolling C out and F in: 6 - 9 · 67 = -597 leaves 1, then 1 ·
  // 9 + 70 = 79 leaves 1 again. "BF" thus has the hash of "AB" without being it, and the letter
  // check has to reject it. Remainders are kept non-negative throughout.
  const std::vector<LineRun> runs = {
      {"Brute-Force", kBF, "AABAAAB", "AAAB", "",
       {"Indítás: a minta a szöveg elején áll, s = 0 és j = 1; az összehasonlítás balról jobbra halad.",
        "Egyezés: T[1] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Egyezés: T[2] = P[2] = A, ezért j := 3, és a minta következő betűje jön.",
        "Eltérés: T[3] = B, P[3] = A, ezért a minta eggyel jobbra lép: az új eltolás 1, j := 1.",
        "Egyezés: T[2] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Eltérés: T[3] = B, P[2] = A, ezért a minta eggyel jobbra lép: az új eltolás 2, j := 1.",
        "Eltérés: T[3] = B, P[1] = A, ezért a minta eggyel jobbra lép: az új eltolás 3, j := 1.",
        "Egyezés: T[4] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Egyezés: T[5] = P[2] = A, ezért j := 3, és a minta következő betűje jön.",
        "Egyezés: T[6] = P[3] = A, ezért j := 4, és a minta következő betűje jön.",
        "Egyezés: T[7] = P[4] = B, így j := 5 > m: a minta minden betűje egyezett, találat a 4. pozíción.",
        "A futás véget ért: találat a 4. pozíción, az összehasonlítások száma 10."}},
      {"Knuth-Morris-Pratt", kKMP, "AABAAAB", "AAAB", "",
       {"Indítás: a next tömb kész, i = 0 és j = 0; a minta a szöveg elején áll.",
        "Egyezés: T[1] = P[1] = A, ezért i := 1 és j := 1.",
        "Egyezés: T[2] = P[2] = A, ezért i := 2 és j := 2.",
        "Eltérés: T[3] = B, P[3] = A; a next tömb szerint next[2] = 1, ezért j := 1: a minta első 1 betűje "
        "egyezőként marad, az új eltolás 1, és T[3] jön újra.",
        "Eltérés: T[3] = B, P[2] = A; a next tömb szerint next[1] = 0, ezért j := 0: a minta eleje az eltérő "
        "szövegbetű alá kerül, az új eltolás 2.",
        "Eltérés: T[3] = B, P[1] = A; mivel j = 0, i := 3: a minta eggyel jobbra lép, az új eltolás 3.",
        "Egyezés: T[4] = P[1] = A, ezért i := 4 és j := 1.",
        "Egyezés: T[5] = P[2] = A, ezért i := 5 és j := 2.",
        "Egyezés: T[6] = P[3] = A, ezért i := 6 és j := 3.",
        "Egyezés: T[7] = P[4] = B, így j := 4 = m: a minta minden betűje egyezett, találat a 4. pozíción.",
        "A futás véget ért: találat a 4. pozíción, az összehasonlítások száma 9."}},
      {"Knuth-Morris-Pratt without an occurrence", kKMP, "ABABX", "ABAC", "",
       {"Indítás: a next tömb kész, i = 0 és j = 0; a minta a szöveg elején áll.",
        "Egyezés: T[1] = P[1] = A, ezért i := 1 és j := 1.",
        "Egyezés: T[2] = P[2] = B, ezért i := 2 és j := 2.",
        "Egyezés: T[3] = P[3] = A, ezért i := 3 és j := 3.",
        "Eltérés: T[4] = B, P[4] = C; a next tömb szerint next[3] = 1, ezért j := 1: a minta első 1 betűje "
        "egyezőként marad, az új eltolás 2, és T[4] jön újra.",
        "Egyezés: T[4] = P[2] = B, ezért i := 4 és j := 2.",
        "Eltérés: T[5] = X, P[3] = A; a next tömb szerint next[2] = 0, ezért j := 0: a minta eleje az eltérő "
        "szövegbetű alá kerül, az új eltolás 4.",
        "Eltérés: T[5] = X, P[1] = A; mivel j = 0, i := 5: a minta eggyel jobbra lép, az új eltolás 5.",
        "A futás véget ért: elfogyott a szöveg (i = n = 5), nincs találat; az összehasonlítások száma 7."}},
      {"Boyer-Moore", kBM, "ABCBAABAB", "ABAB", "ABC",
       {"Indítás: a két tábla kész, s = 0 és j = m = 4; az összehasonlítás a minta végéről indul, jobbról balra.",
        "Egyezés: T[4] = P[4] = B, ezért j := 3, és a minta előző betűje jön.",
        "Eltérés: T[3] = C, P[3] = A; a rossz karakter szabály dönt, mert 3 - utolsó[C] = 3 - 0 = 3 többet lép, "
        "mint a jó szuffix szabály jó[3] = 2: az új eltolás 3, j := 4.",
        "Egyezés: T[7] = P[4] = B, ezért j := 3, és a minta előző betűje jön.",
        "Egyezés: T[6] = P[3] = A, ezért j := 2, és a minta előző betűje jön.",
        "Eltérés: T[5] = A, P[2] = B; a jó szuffix szabály dönt, mert jó[2] = 2 többet lép, mint a rossz karakter "
        "szabály 2 - utolsó[A] = 2 - 3 = -1: az új eltolás 5, j := 4.",
        "Egyezés: T[9] = P[4] = B, ezért j := 3, és a minta előző betűje jön.",
        "Egyezés: T[8] = P[3] = A, ezért j := 2, és a minta előző betűje jön.",
        "Egyezés: T[7] = P[2] = B, ezért j := 1, és a minta előző betűje jön.",
        "Egyezés: T[6] = P[1] = A, így j := 0: a minta minden betűje egyezett, találat a 6. pozíción.",
        "A futás véget ért: találat a 6. pozíción, az összehasonlítások száma 9."}},
      {"Quick-search", kQS, "ABCABAB", "ABAB", "",
       {"Indítás: a shift tábla kész, s = 0 és j = 1; az összehasonlítás balról jobbra halad.",
        "Egyezés: T[1] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Egyezés: T[2] = P[2] = B, ezért j := 3, és a minta következő betűje jön.",
        "Eltérés: T[3] = C, P[3] = A; a minta alatti rész utáni betű T[5] = B, a shift tábla szerint "
        "shift[B] = 1: az új eltolás 1, j := 1.",
        "Eltérés: T[2] = B, P[1] = A; a minta alatti rész utáni betű T[6] = A, a shift tábla szerint "
        "shift[A] = 2: az új eltolás 3, j := 1.",
        "Egyezés: T[4] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Egyezés: T[5] = P[2] = B, ezért j := 3, és a minta következő betűje jön.",
        "Egyezés: T[6] = P[3] = A, ezért j := 4, és a minta következő betűje jön.",
        "Egyezés: T[7] = P[4] = B, így j := 5 > m: a minta minden betűje egyezett, találat a 4. pozíción.",
        "A futás véget ért: találat a 4. pozíción, az összehasonlítások száma 8."}},
      {"Rabin-Karp", kRK, "CBFAB", "AB", "",
       {"Indítás: a minta hash-értéke hp = 1, a minta alatti szövegrészé ht = 6; s = 0 és j = 0, az első lépés "
        "a két hash-értéket hasonlítja össze.",
        "Eltolás 0: a két hash-érték különbözik (ht = 6, hp = 1), ezért s := 1, és ht gördítése: T[1] = C "
        "(kódja 67) ki, T[3] = F (kódja 70) be, ht := (256 · (6 - 9 · 67) + 70) maradéka 13-mal = 1.",
        "Eltolás 1: a két hash-érték egyezik (ht = hp = 1), ezért j := 1, és jön az ellenőrzés betűnként.",
        "Eltérés: T[2] = B, P[1] = A, tehát hamis találat volt, ezért s := 2, j := 0, és ht gördítése: T[2] = B "
        "(kódja 66) ki, T[4] = A (kódja 65) be, ht := (256 · (1 - 9 · 66) + 65) maradéka 13-mal = 6.",
        "Eltolás 2: a két hash-érték különbözik (ht = 6, hp = 1), ezért s := 3, és ht gördítése: T[3] = F "
        "(kódja 70) ki, T[5] = B (kódja 66) be, ht := (256 · (6 - 9 · 70) + 66) maradéka 13-mal = 1.",
        "Eltolás 3: a két hash-érték egyezik (ht = hp = 1), ezért j := 1, és jön az ellenőrzés betűnként.",
        "Egyezés: T[4] = P[1] = A, ezért j := 2, és a minta következő betűje jön.",
        "Egyezés: T[5] = P[2] = B, így j := 3 > m: a minta minden betűje egyezett, valódi találat a 4. pozíción.",
        "A futás véget ért: találat a 4. pozíción; a hash-összehasonlítások száma 4, "
        "a betű-összehasonlításoké 3."}},
  };
  for (const LineRun& run : runs) {
    // Names the run in a failure message, as all the rows share one test body.
    SCOPED_TRACE(run.name);
    Begin(run.algorithm, run.text, run.pattern, run.alphabet);
    EXPECT_EQ(InUtf8(StraightRun()), run.lines);
  }
}

// One sentence out of a run, for cases where the way there is already covered by the whole runs.
struct LineOfAStep {
  const char* name;
  uint8_t algorithm;
  std::string text;
  std::string pattern;
  std::string alphabet;
  // Steps taken after Start before the sentence is read. The step that ends a run counts too: "XY"
  // in "ABC" mismatches at shifts 0 and 1, and the third step finds s + m = 2 + 2 = 4 > 3 and
  // ends.
  int steps;
  std::string line;
};

/// The kinds of step the runs above do not reach, each after its number of steps.
TEST_F(MatchingLines, TheOtherKindsOfStepSayWhyTheyShiftOrEnd) {
  // The inputs are chosen to force one branch each. For equal Boyer-Moore shifts, "AB" at the
  // start of "CAB" mismatches on A at j = 2, where both rules give 1. For Quick-search, the C
  // after the first two letters of "ADCAB" is not in the pattern, so it moves m + 1 = 3 places.
  // For a false hit, N and A have codes 78 and 65, both multiples of 13, so their hashes are equal
  // although the letters differ. The last row needs five comparisons and an ending step to reach
  // position 5, which takes the article "az" instead of "a".
  const std::vector<LineOfAStep> kinds = {
      {"BF ending without an occurrence", kBF, "ABC", "XY", "", 3,
       "A futás véget ért: a minta már kilógna a szöveg végéből (s + m = 4 > n = 3), nincs találat; "
       "az összehasonlítások száma 2."},
      {"BM rules shifting the same", kBM, "CAB", "AB", "ABC", 1,
       "Eltérés: T[2] = A, P[2] = B; a jó szuffix szabály jó[2] = 1 és a rossz karakter szabály "
       "2 - utolsó[A] = 2 - 1 = 1 ugyanannyit lép: az új eltolás 1, j := 2."},
      {"BM ending without an occurrence", kBM, "AAB", "BB", "AB", 2,
       "A futás véget ért: a minta már kilógna a szöveg végéből (s + m = 4 > n = 3), nincs találat; "
       "az összehasonlítások száma 1."},
      {"QS letter after the copy not in the pattern", kQS, "ADCAB", "AB", "", 2,
       "Eltérés: T[2] = D, P[2] = B; a minta alatti rész utáni betű, T[3] = C, nincs a mintában, ezért a minta "
       "a shift tábla egyéb értékével, m + 1 = 3 hellyel lép tovább: az új eltolás 3, j := 1."},
      {"QS mismatch at the last alignment", kQS, "ABC", "AC", "", 3,
       "Eltérés: T[2] = B, P[1] = A; a minta alatti rész után nincs több szövegbetű (s + m + 1 = 4 > n = 3), "
       "ezért j := 0: a minta nem léphet tovább."},
      {"QS ending after the last alignment", kQS, "ABC", "AC", "", 4,
       "A futás véget ért: a minta nem léphetett tovább, nincs találat; az összehasonlítások száma 3."},
      {"QS ending past the text", kQS, "ACCD", "AB", "", 3,
       "A futás véget ért: a minta már kilógna a szöveg végéből (s + m = 5 > n = 4), nincs találat; "
       "az összehasonlítások száma 2."},
      {"RK hashes differing at the last shift", kRK, "AA", "AB", "", 1,
       "Eltolás 0: a két hash-érték különbözik (ht = 0, hp = 1), ezért s := 1; a minta már a szöveg utolsó "
       "betűjéig ért, nincs belépő betű, így ht nem változik."},
      {"RK ending without an occurrence", kRK, "AA", "AB", "", 2,
       "A futás véget ért: elfogytak az eltolások (s + m = 3 > n = 2), nincs találat; "
       "a hash-összehasonlítások száma 1, a betű-összehasonlításoké 0."},
      {"RK false hit at the last shift", kRK, "N", "A", "", 2,
       "Eltérés: T[1] = N, P[1] = A, tehát hamis találat volt, ezért s := 1 és j := 0; a minta már a szöveg "
       "utolsó betűjéig ért, nincs belépő betű, így ht nem változik."},
      {"RK empty pattern", kRK, "AB", "", "", 1,
       "A futás véget ért: a minta üres, nincs mit keresni; a hash-összehasonlítások száma 0, "
       "a betű-összehasonlításoké 0."},
      {"the article before a position", kBF, "BBBBA", "A", "", 6,
       "A futás véget ért: találat az 5. pozíción, az összehasonlítások száma 5."},
  };
  for (const LineOfAStep& c : kinds) {
    SCOPED_TRACE(c.name);
    Begin(c.algorithm, c.text, c.pattern, c.alphabet);
    for (int k = 0; k < c.steps; ++k) state.Step();
    EXPECT_EQ(cp1250::ToUtf8(state.StepLine()), c.line);
  }
}

// Load, ForgetRun and ResetGrid must each empty the sentence, so a fresh run is started before
// each of them to have one that can be lost. The Start after ForgetRun needs no new Load, so
// forgetting a run keeps the text and pattern.
TEST_F(MatchingLines, TheLineIsEmptyBeforeAStartAndForgottenWithTheRun) {
  EXPECT_EQ(state.StepLine(), "");
  Begin(kBF, "AB", "B", "");
  state.Step();
  state.Load("AB", "B");
  EXPECT_EQ(state.StepLine(), "") << "Load";
  state.Start(true, "");
  state.ForgetRun();
  EXPECT_EQ(state.StepLine(), "") << "ForgetRun";
  state.Start(true, "");
  state.ResetGrid();
  EXPECT_EQ(state.StepLine(), "") << "ResetGrid";
  Begin(kBM, "AB", "B", "AB");
  const std::string started = state.StepLine();
  state.Load("AB", "C");
  // The pattern's C is not in the alphabet "AB", so Start throws; the sentence was already emptied
  // by Load and must stay so.
  EXPECT_THROW(state.Start(true, "AB"), illesztes::HIBA);
  EXPECT_EQ(state.StepLine(), "") << "a Start that fails on the alphabet sets no line";
  // Shows that a Boyer-Moore start that succeeds does set a sentence, without which the empty one
  // after the failure would prove little.
  EXPECT_NE(started, "");
}

/// Every start and step of random runs says one whole sentence, filled in,
/// and a step back, also after steps back and forth, brings back the line
/// of the step now last.
TEST_F(MatchingLines, EveryStepOfRandomRunsHasAFilledSentenceThatStepBackRestores) {
  // Small alphabets make repeats and partial matches frequent, and "A" alone gives nothing but
  // matching letters. The last one holds N, whose code 78 leaves the same remainder as A's 65
  // modulo 13, so Rabin-Karp meets false hits, and á, a single byte above 127 in Windows-1250, so
  // letters outside ASCII pass through the sentences as well.
  const std::array<std::string, 4> alphabets = {"A", "AB", "ABC", "AN" + cp1250::Text(u8"á").str()};
  // A fixed seed gives the same sequence of generator values on each run, so a failure can be
  // repeated.
  std::mt19937 random(2718);
  // Both lengths may be 0 and the pattern may be longer than the text, so runs that can find
  // nothing from the outset are included.
  std::uniform_int_distribution<std::size_t> textLength(0, 22);
  std::uniform_int_distribution<std::size_t> patternLength(0, 8);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int trial = 0; trial < 120; ++trial) {
    // The alphabets take turns, which gives each of the four 30 of the 120 trials.
    const std::string& alphabet = alphabets[static_cast<std::size_t>(trial) % alphabets.size()];
    const std::string text = test_support::RandomWord(random, textLength(random), alphabet);
    const std::string pattern = test_support::RandomWord(random, patternLength(random), alphabet);
    for (uint8_t algorithm = 0; algorithm < kMatchingAlgorithms.size(); ++algorithm) {
      SCOPED_TRACE(::testing::Message() << int{algorithm} << " text " << text << " pattern " << pattern);
      Begin(algorithm, text, pattern, alphabet);
      const Lines straight = StraightRun();
      // StraightRun also returns when it reaches its limit, and the walk below needs a run that
      // has ended.
      ASSERT_TRUE(state.Finished);
      for (const std::string& line : straight) {
        // Fatal, because front and back below need a line that is not empty.
        ASSERT_GE(line.size(), 2U);
        // A placeholder left in the line would mean that a value was not filled in.
        EXPECT_FALSE(HasPlaceholder(line)) << cp1250::ToUtf8(line);
        // Looks at the first byte alone, which is enough as the sentences start with plain letters
        // such as A, E and I, never with an accented capital.
        EXPECT_TRUE(line.front() >= 'A' && line.front() <= 'Z') << cp1250::ToUtf8(line);
        EXPECT_EQ(line.back(), '.') << cp1250::ToUtf8(line);
      }
      // The straight run left the state at its end, so the index starts at the last sentence.
      std::size_t at = straight.size() - 1;
      for (std::size_t op = 0; op < 2 * straight.size(); ++op) {
        // Slightly more steps back than forward make the walk drift from the end towards the start
        // while still going over the same steps repeatedly.
        if (percent(random) < 60) {
          state.StepBack();
          // At the start a further step back must change nothing, so the index stays at 0 and the
          // sentence of Start is expected again.
          if (at > 0) --at;
        } else {
          state.Step();
          // A step after the end must likewise leave the last sentence in place.
          if (at + 1 < straight.size()) ++at;
        }
        // The run is fully determined by its input, so stepping forward again has to give the very
        // sentence of the straight run. Both sides are Windows-1250 here and need no conversion.
        ASSERT_EQ(state.StepLine(), straight[at]) << "after operation " << op;
      }
    }
  }
}

}  // namespace
}  // namespace zendolo
