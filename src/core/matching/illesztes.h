#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "algorithms/step_history.h"
#include "draw/canvas.h"
#include "draw/racs.h"
#include "matching/table_phase.h"
#include "run/question_kind.h"
#include "text/errors.h"
#include "text/pseudocode.h"
#include "text/messages.h"
#include "text/sinks.h"
#include "text/step_line.h"

namespace zendolo {

namespace illesztes {

/// The pattern-matching window's own failure: an alphabet that repeats a letter
/// or lacks a letter of the text or the pattern. Kept apart from the graph
/// model's zendolo::HIBA.
class HIBA : public Error {
 public:
  /// Carries the alphabet message.
  HIBA();
  using Error::Error;
};

/// The algorithm's pseudocode as the window and the help page show it, one
/// Windows-1250 line each (NumberedPseudocodeLines). Empty for a number beyond
/// kMatchingAlgorithms.
std::vector<std::string> PseudocodeLines(uint8_t algorithm);

}  // namespace illesztes

/// The values of a matching run a step may change, apart from the cells and
/// the result lines, which the step's record keeps one by one. A value a step
/// changes belongs here, so that a step back restores it with the rest.
struct MatchingRunFields {
  /// The current copy of the pattern stands in matrix row PatternRow() = Row + 1.
  int32_t Row = 1;
  bool Finished = true;
  /// Timer ticks do not step.
  bool Paused = true;
  /// Knuth-Morris-Pratt: 0-based text position of the next comparison.
  int32_t TextPos = 0;
  /// 1-based pattern position of the next comparison, except: Knuth-Morris-Pratt
  /// 0-based, also the number of characters matched; Boyer-Moore counts down
  /// from m, 0 once an occurrence is complete; Quick-search 0 once the last
  /// alignment failed; Rabin-Karp 0 while the next step compares hashes.
  int32_t PatternPos = 0;
  /// Every algorithm but Knuth-Morris-Pratt: pattern character k lies under
  /// text character Shift + k.
  int32_t Shift = 0;
  /// Character comparisons of the current run.
  int32_t Comparisons = 0;
  /// Rabin-Karp: hash comparisons of the current run, counted apart from Comparisons.
  int32_t HashComparisons = 0;
  /// Hash of the text letters under the current copy.
  int32_t WindowHash = 0;
  /// Rabin-Karp: the pattern's hash.
  int32_t PatternHash = 0;
  /// kHashBase to the power m - 1, modulo kHashModulus: the weight of the
  /// letter that leaves the window when it rolls on.
  int32_t LeadingWeight = 1;
  /// The table phase of the current run; its Table is kNone outside it.
  illesztes::TableBuild Tables;
  /// Bit k set: the last start or step carried out pseudocode line k (1..31).
  uint32_t LineBits = 0;
  friend bool operator==(const MatchingRunFields&, const MatchingRunFields&) = default;
};
static_assert(std::is_trivially_copyable_v<MatchingRunFields>, "the step history keeps it as bytes");

/// Every value of a matching run a step may change but the cells and the
/// result lines: the step history copies it before each step and a step back
/// restores it whole.
struct MatchingRunValues {
  MatchingRunFields Fields;
  /// The step's sentence, Windows-1250; empty before the first step.
  std::string StepLine;
  friend bool operator==(const MatchingRunValues&, const MatchingRunValues&) = default;
};

/// The matching state behind the pattern-matching window: a text, a pattern, the
/// indices, counters and tables of one run and a 30 x 30 matrix of letter
/// cells, advanced one comparison per Step. Row 1 of the matrix holds the text;
/// every tried alignment of the pattern stands in a row of its own below it,
/// column k under text position k. Each algorithm is a row of
/// kMatchingAlgorithms: a start and a step of its own.
class TIllesztes : public MatchingRunFields {
 public:
  /// Side of the cell matrix.
  static constexpr int32_t kGridSize = 30;
  /// Entries of the next table; the window's pattern has at most 8 characters.
  static constexpr int32_t kNextSize = 7;

  /// Algorithm numbers: positions in the window's choice list.
  static constexpr uint8_t kBruteForce = 0;
  static constexpr uint8_t kKnuthMorrisPratt = 1;
  static constexpr uint8_t kBoyerMoore = 2;
  static constexpr uint8_t kQuickSearch = 3;
  static constexpr uint8_t kRabinKarp = 4;

  static constexpr TColor kMatchColor = 0xFF0000;
  static constexpr TColor kMismatchColor = 0x0000FF;
  /// Rabin-Karp: a copy whose window hash differs from the pattern's.
  static constexpr TColor kHashMismatchColor = 0xFF00FF;

  /// Rabin-Karp reads letters as digits of this base (their byte values)...
  static constexpr int64_t kHashBase = 256;
  /// ...and keeps hashes modulo this prime, small so that spurious hits show.
  static constexpr int64_t kHashModulus = 13;

  /// A state with an empty matrix, no run (Finished and Paused true) and
  /// Brute-Force chosen; results go to results, which must outlive the state.
  explicit TIllesztes(LineSink& results);

  /// Font size ResetGrid gives every cell.
  int32_t FontSize = 11;
  /// One of kBruteForce .. kRabinKarp.
  uint8_t Algorithm = kBruteForce;
  /// Next[q] (q = 1..kNextSize; index 0 unused): length of the longest proper
  /// prefix of the first q pattern characters that is also their suffix.
  std::array<int32_t, kNextSize + 1> Next{};
  /// Boyer-Moore and Quick-search: Last[byte] is the last 1-based position of
  /// that letter in the pattern, 0 where absent.
  std::array<int32_t, 256> Last{};
  /// Boyer-Moore: GoodSuffix[j] (j = 0..m) is the shift after a mismatch at
  /// pattern position j that keeps every match of the part already compared.
  std::vector<int32_t> GoodSuffix;
  /// Row r, column k (both from 1) is Cells[r - 1][k - 1]; prefer Cell(r, k).
  std::array<std::array<TCella, kGridSize>, kGridSize> Cells{};
  /// Windows-1250 bytes, compared byte for byte.
  std::string Text;
  std::string Pattern;
  /// The alphabet of the last Start; Boyer-Moore lists its letters' last occurrences.
  std::string Alphabet;
  /// The window's result list; the state appends to it, clears it, and a step
  /// back truncates it.
  LineSink& Results;
  /// "Táblák lépésenként": a Start of an algorithm with a table begins with
  /// the table phase, which builds the table step by step before the matcher
  /// starts. Read at Start only.
  bool TablesStepByStep = false;

  /// Cell in row and column 1..kGridSize; other indices raise std::out_of_range.
  const TCella& Cell(int32_t row, int32_t col) const;
  /// The matrix row of the current copy of the pattern.
  int64_t PatternRow() const { return int64_t{Row} + 1; }

  /// Every cell gets an empty letter, colour 0 and FontSize; no step is kept
  /// to undo and no pseudocode line is reported.
  void ResetGrid();
  /// Resets the matrix, takes the text and the pattern, writes the text into
  /// row 1, sets Row to 1, both counters to 0 and clears Results. Algorithm,
  /// Finished and Paused stay.
  void Load(std::string_view text, std::string_view pattern);
  /// Sets up the chosen algorithm: checks the alphabet first when its row asks
  /// for it (raising illesztes::HIBA, and changing nothing, when it fails),
  /// appends the algorithm's title and an empty line, runs the row's start;
  /// then Finished := false and Paused := stepMode. An Algorithm beyond the
  /// table sets nothing up. Call Load first.
  void Start(bool stepMode, std::string_view alphabet);
  /// One comparison of the chosen algorithm, or the end of the run (Finished
  /// and Paused true, the count line appended), kept for StepBack. Nothing once
  /// Finished, and then nothing is kept either.
  void Step();
  /// A step of the current run is kept to undo: Start, Load and ResetGrid forget
  /// them all.
  bool CanStepBack() const { return history_.Steps() > 0; }
  /// How many steps StepBack can undo one after another.
  std::size_t StepsKept() const { return history_.Steps(); }
  /// Earlier steps of the run were forgotten to keep the history within its limit.
  bool ForgotSteps() const { return history_.Forgot(); }
  /// The bytes the kept steps may take, StepHistory::kDefaultLimit unless
  /// set; setting it forgets the steps kept. 0 keeps none.
  void SetHistoryLimit(std::size_t bytes) { history_.SetLimit(bytes); }
  /// The bytes the step history owns, never more than its limit.
  std::size_t HistoryBytes() const { return history_.Bytes(); }
  /// Forgets the kept steps, leaving the matrix as it is: once the text or the
  /// pattern is edited after a run, its steps are no longer the input's.
  void ForgetSteps() { history_.Clear(); }
  /// Forgets the kept steps and the last step's lines, leaving the matrix as
  /// it is: they were another algorithm's once a new one is chosen.
  void ForgetRun() {
    history_.Clear();
    LineBits = 0;
    stepLine_.clear();
  }
  /// Undoes the last kept step, the ending one too: the indices, counters, Row,
  /// Finished and every cell it wrote return to their values before it, and
  /// Results is truncated to the lines it held then. Paused becomes true, as a
  /// step back leaves the run paused whatever its timer did. Nothing when
  /// CanStepBack is false.
  void StepBack();

  /// The numbers (from 1) of the pseudocode lines the last step carried out,
  /// ascending: after Start the initialisation lines, after the ending step
  /// the last line, after StepBack those of the step now last. Empty after
  /// Load, ResetGrid and ForgetRun, and before any Start.
  std::vector<int32_t> LastLines() const;
  /// The start or step just made as one whole Hungarian sentence with its
  /// numbers, in Windows-1250: the comparison and what followed it, the
  /// shift and the rule that gave it, the end of the run and its counts.
  /// After StepBack the line of the step now last. Empty after Load,
  /// ResetGrid and ForgetRun, and before any Start.
  std::string StepLine() const { return stepLine_; }
  /// The run's values as they stand: what a step back restores whole.
  MatchingRunValues RunValues() const { return {static_cast<const MatchingRunFields&>(*this), stepLine_}; }
  /// The shift the next Step moves the pattern to (its character k then lies
  /// under text character shift + k), when that step places a new copy;
  /// nullopt when it compares without shifting, ends the run, or the run is
  /// over. Changes nothing.
  std::optional<int32_t> NextShift() const;
  /// One Hungarian sentence, in Windows-1250, on why the next step shifts to
  /// NextShift; empty when NextShift is nullopt.
  std::string NextShiftReason() const;
  /// The run is building its table: the next Step writes a table entry, falls
  /// back in the prefix function, or, with the table complete, starts the matcher.
  bool InTablePhase() const { return Tables.Table != illesztes::TableKind::kNone; }
  /// The value the next Step writes into the table, when it writes an entry;
  /// nullopt otherwise (outside the table phase too). Changes nothing.
  std::optional<int32_t> NextTableEntry() const;
  /// The step line of the step that writes NextTableEntry; empty when it is nullopt.
  std::string NextTableEntryReason() const;

  /// A shift the next step will make and why.
  struct ShiftForecast {
    int64_t Shift = 0;
    std::string Reason;
  };

  // The rows of kMatchingAlgorithms. Each start writes the pattern into row 2,
  // fills the algorithm's tables and reports its pseudocode's initialisation
  // lines; each step makes one comparison, reports the lines it carried out
  // and returns false, comparing nothing, when nothing is left to compare.
  // Each forecast tells whether the next step shifts, changing nothing; each
  // pseudocode is a Windows-1250 text of '\n'-separated lines whose last line
  // is the one the ending step carries out.

  /// Shift 0, PatternPos 1.
  void BruteForceStart();
  /// Compares text character Shift + PatternPos with pattern character PatternPos.
  bool BruteForceStep();
  std::optional<ShiftForecast> BruteForceForecast() const;
  static std::string_view BruteForcePseudocode();
  /// The next table and its line.
  void KmpStart();
  /// Compares text character TextPos with pattern character PatternPos (0-based).
  bool KmpStep();
  std::optional<ShiftForecast> KmpForecast() const;
  static std::string_view KmpPseudocode();
  /// Fills Next[1..m - 1] (as far as the table reaches), using TextPos and
  /// PatternPos as its indices.
  void ComputeNext();
  /// The last-occurrence and good-suffix tables and their lines; expects an
  /// alphabet that passed CheckAlphabet.
  void BoyerMooreStart();
  /// Compares right to left; a mismatch shifts by the larger of the good-suffix
  /// and the last-occurrence shift.
  bool BoyerMooreStep();
  std::optional<ShiftForecast> BoyerMooreForecast() const;
  static std::string_view BoyerMoorePseudocode();
  /// The shift table and its line.
  void QuickSearchStart();
  /// Compares left to right; a mismatch shifts by the table's entry for the
  /// text letter just after the copy.
  bool QuickSearchStep();
  std::optional<ShiftForecast> QuickSearchForecast() const;
  static std::string_view QuickSearchPseudocode();
  /// The hashes of the pattern and of the first window, and the pattern's hash line.
  void RabinKarpStart();
  /// Compares the window's hash with the pattern's, or, after equal hashes,
  /// one letter. At the end it appends the hash count line before returning false.
  bool RabinKarpStep();
  std::optional<ShiftForecast> RabinKarpForecast() const;
  static std::string_view RabinKarpPseudocode();

  /// The alphabet has no repeated letter and holds every letter of Text and Pattern.
  bool CheckAlphabet(std::string_view alphabet) const;
  /// No two characters of the alphabet are equal.
  static bool AlphabetUnique(std::string_view alphabet);
  /// 1-based position of c in the alphabet, or -1 when it does not occur.
  static int32_t AlphabetPosition(std::string_view alphabet, char c);
  /// Every character of s occurs in the alphabet.
  static bool AllInAlphabet(std::string_view alphabet, std::string_view s);

 private:
  /// The run's values and the result count before the running step. No step
  /// changes the texts; a matcher's step changes no table either, while a step
  /// of the table phase keeps the entry it writes itself.
  struct StepStart {
    MatchingRunValues Values;
    int ResultCount = 0;
  };

  /// Opens the step's record with the fields before it.
  void BeginStep();
  /// Keeps the fields the step changed and closes its record.
  void EndStep();

  /// The steps of the current run: the fields each changed, and the letter
  /// or colour of each cell it wrote. A step keeps at most 60 cells, as the
  /// matrix clips every copy at column 30, each 13 or 14 bytes, so a run
  /// in the window's limits (text 22, pattern 8, at most 136 steps) keeps a
  /// few kilobytes; longer texts stop at the history's limit.
  StepHistory history_;
  StepStart stepStart_;

  // The table phase (table_phase.cpp).
  /// Sets up the chosen algorithm's table phase; false, setting up nothing,
  /// when the algorithm has no table or its table needs no step.
  bool StartTables();
  /// One step of the table phase; once the table is complete, empties the
  /// table rows, leaves the phase and runs the matcher's start.
  void StepTables();
  /// Writes text into a cell, kept for StepBack; a cell outside the matrix is skipped.
  void PutCellText(int64_t row, int64_t col, std::string_view text);

  /// The lines the running start or step carried out; numbers outside 1..31 are ignored.
  void ReportLines(std::initializer_list<int32_t> lines);
  /// The step line of the running start or step: sentence `line` (from 1)
  /// of the matcher's table of sentences, its place holders filled (FillLine).
  void Say(std::string_view sentences, int32_t line, std::initializer_list<LineValue> values);
  /// The step line of a left-to-right match of text character textPos with
  /// pattern character patternPos, PatternPos already past it.
  void SayMatchLeftToRight(int64_t textPos, int64_t patternPos);
  /// The step line of the end of a run that found the pattern at position (from 1).
  void SayFound(int64_t position);
  /// The step line of the end of a run that found the pattern at Shift, or
  /// whose copy would reach past the text.
  void SayFoundOrPastTheText(bool found);
  /// The step line, kept by each step for StepBack.
  std::string stepLine_;
  /// Text and pattern character at a 1-based position.
  char TextLetter(int64_t textPos) const { return Text.at(static_cast<std::size_t>(textPos - 1)); }
  char PatternLetter(int64_t patternPos) const { return Pattern.at(static_cast<std::size_t>(patternPos - 1)); }
  /// Text character textPos equals pattern character patternPos (both 1-based);
  /// counts and colours nothing.
  bool LettersEqual(int64_t textPos, int64_t patternPos) const;
  int64_t TextLength() const { return static_cast<int64_t>(Text.size()); }
  int64_t PatternLength() const { return static_cast<int64_t>(Pattern.size()); }
  /// Counts a comparison of text character textPos with pattern character
  /// patternPos (both 1-based) and colours the text position's cell of the
  /// pattern row by its outcome.
  bool CompareLetters(int64_t textPos, int64_t patternPos);
  /// Shift := shift; the next row gets a copy of the pattern at that shift.
  void PlaceCopy(int64_t shift);
  /// Writes a letter; a cell outside the matrix is skipped.
  void PutLetter(int64_t row, int64_t col, char letter);
  /// Colours a cell; a cell outside the matrix is skipped.
  void PutColor(int64_t row, int64_t col, TColor color);
  /// Writes the pattern into row with its first character in column firstCol.
  void PutPattern(int64_t row, int64_t firstCol);
  void CountComparison();
  /// Next[q] for any prefix length q from 1 to m - 1, beyond the table too.
  int32_t NextAt(int64_t q) const;
  std::string NextLine() const;
  void FillLast();
  void FillGoodSuffix();
  std::string LastOccurrenceLine() const;
  std::string GoodSuffixLine() const;
  int64_t QuickSearchShift(char letter) const;
  /// The step line of the step that ends a Quick-search run.
  void SayQuickSearchEnd();
  /// Nothing is left to compare: the next step of the algorithm ends the run.
  bool BruteForceOver() const;
  bool KmpOver() const;
  bool BoyerMooreOver() const;
  bool QuickSearchOver() const;
  bool RabinKarpOver() const;
  /// Boyer-Moore at a mismatch at PatternPos: the text letter there, the
  /// steps each table allows, and the shift the larger of them moves to.
  char BoyerMooreTextLetter() const;
  int64_t BoyerMooreGoodSuffixShift() const;
  int64_t BoyerMooreLastOccurrenceShift() const;
  int64_t BoyerMooreShiftAfterMismatch() const;
  /// The step line of a mismatch at PatternPos, before the shift.
  void SayBoyerMooreShift();
  /// The Knuth-Morris-Pratt alignment: pattern character k under text character it + k.
  int64_t KmpShift() const { return int64_t{TextPos} - PatternPos; }
  std::string ShiftLine() const;
  void CompareHashes();
  void NextHashWindow();
  /// Moves on to the next window and says so: sentence rolled, with the
  /// four values first and the hash rolled after them, or unrolled when no
  /// letter enters.
  void RollAndSay(int32_t rolled, int32_t unrolled, const LineValue& first, const LineValue& second,
                  const LineValue& third, const LineValue& fourth);
  /// The step line of the step that ends a Rabin-Karp run.
  void SayRabinKarpEnd();
  void EndRun();
};

/// One item of the window's algorithm list; its position is the algorithm's number.
struct MatchingAlgorithm {
  /// The list item, also the first result line of a run.
  std::string_view Title;
  /// Start checks the alphabet before it sets anything up.
  bool NeedsAlphabet = false;
  void (TIllesztes::*Start)() = nullptr;
  bool (TIllesztes::*Step)() = nullptr;
  /// Whether the next Step shifts the pattern, to where and why.
  std::optional<TIllesztes::ShiftForecast> (TIllesztes::*Forecast)() const = nullptr;
  /// The Hungarian pseudocode of Start and Step, declared beside them.
  std::string_view (*Pseudocode)() = nullptr;
  /// The page of `sugo/` that explains the algorithm and shows its pseudocode.
  std::string_view HelpPage;
  /// What "Tippelj!" asks before a step that places a new copy.
  QuestionKind Question = QuestionKind::kShift;
};

namespace illesztes {

/// The pseudocode the run follows now, numbered: the table phase's while it
/// builds the table, otherwise the chosen algorithm's (PseudocodeLines).
std::vector<std::string> CurrentPseudocodeLines(const TIllesztes& state);

}  // namespace illesztes

/// The window's algorithm list in its order: kBruteForce .. kRabinKarp.
inline constexpr auto kMatchingAlgorithms = std::to_array<MatchingAlgorithm>({
    {msg::kBruteForceTitle, false, &TIllesztes::BruteForceStart, &TIllesztes::BruteForceStep,
     &TIllesztes::BruteForceForecast, &TIllesztes::BruteForcePseudocode, "minta_bf.html", QuestionKind::kShift},
    {msg::kKnuthMorrisPrattTitle, false, &TIllesztes::KmpStart, &TIllesztes::KmpStep, &TIllesztes::KmpForecast,
     &TIllesztes::KmpPseudocode, "minta_kmp.html", QuestionKind::kShift},
    {msg::kBoyerMooreTitle, true, &TIllesztes::BoyerMooreStart, &TIllesztes::BoyerMooreStep,
     &TIllesztes::BoyerMooreForecast, &TIllesztes::BoyerMoorePseudocode, "minta_bm.html", QuestionKind::kShift},
    {msg::kQuickSearchTitle, false, &TIllesztes::QuickSearchStart, &TIllesztes::QuickSearchStep,
     &TIllesztes::QuickSearchForecast, &TIllesztes::QuickSearchPseudocode, "minta_qs.html", QuestionKind::kShift},
    {msg::kRabinKarpTitle, false, &TIllesztes::RabinKarpStart, &TIllesztes::RabinKarpStep,
     &TIllesztes::RabinKarpForecast, &TIllesztes::RabinKarpPseudocode, "minta_rk.html", QuestionKind::kShift},
});
static_assert(kMatchingAlgorithms.size() == TIllesztes::kRabinKarp + 1);

}  // namespace zendolo
