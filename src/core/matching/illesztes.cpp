/*
 * Drives a pattern-matching run shown in a grid of cells. Load writes the text into the grid,
 * Start calls the chosen algorithm's start through its row in kMatchingAlgorithms, and Step then
 * calls either the table phase or that row's step function until it returns false. Step brackets
 * this work with BeginStep and EndStep: the Put functions hand a cell's old contents to history_
 * as they write, while the run fields, step line and result count are compared with a snapshot at
 * the end. StepBack plays one such record backwards.
 */
#include "matching/illesztes.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstddef>
#include <utility>

#include "text/convert.h"
#include "text/cp1250.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// What a matching step keeps beside the cells it wrote: the result count,
/// and the run's fields and step line as they were before it, each whole.
enum class KeptAction : uint8_t { kResultCount = 1, kRunFields, kStepLine };
using enum KeptAction;

/// The step lines more than one matcher says, one sentence a line, in the
/// words of the matchers' own tables.
constexpr auto kSharedLines = cp1250::Text(
    u8"Egyezés: T[{1}] = P[{2}] = {3}, ezért j := {4}, és a minta következő betűje jön.\n"
    u8"Egyezés: T[{1}] = P[{2}] = {3}, így j := {4} > m: a minta minden betűje egyezett, "
    u8"találat {a5}. pozíción.\n"
    u8"A futás véget ért: találat {a1}. pozíción, az összehasonlítások száma {2}.\n"
    u8"A futás véget ért: a minta már kilógna a szöveg végéből (s + m = {1} > n = {2}), nincs találat; "
    u8"az összehasonlítások száma {3}.");

/// The shared sentences by number.
enum Said : int32_t { kMatchedOn = 1, kAllMatched, kFound, kPastTheText };
// Ties the numbering to the text: a sentence added or dropped without its enumerator stops the
// build. Swapped sentences would still pass.
static_assert(PseudocodeLineCount(kSharedLines) == kPastTheText);

}  // namespace

illesztes::HIBA::HIBA() : Error(msg::kAlphabetError) {}

TIllesztes::TIllesztes(LineSink& results) : Results(results) { ResetGrid(); }

// Widening before the subtraction keeps even the smallest int32_t from overflowing. Row or column
// 0 becomes -1, then a huge unsigned index, which at() rejects.
const TCella& TIllesztes::Cell(int32_t row, int32_t col) const {
  return Cells.at(static_cast<std::size_t>(int64_t{row} - 1))
      .at(static_cast<std::size_t>(int64_t{col} - 1));
}

void TIllesztes::ResetGrid() {
  history_.Clear();
  LineBits = 0;
  stepLine_.clear();
  Tables = {};
  for (auto& row : Cells) {
    for (TCella& cell : row) cell.Init("", 0, FontSize);
  }
}

void TIllesztes::Load(std::string_view text, std::string_view pattern) {
  ResetGrid();
  Text = text;
  Pattern = pattern;
  // Only the first 30 letters get a cell, but Text keeps them all, so a 40-letter text is still
  // matched to its end.
  const std::size_t shown = std::min<std::size_t>(Text.size(), kGridSize);
  for (std::size_t k = 0; k < shown; ++k) PutLetter(1, static_cast<int64_t>(k) + 1, Text[k]);
  Row = 1;
  Comparisons = 0;
  HashComparisons = 0;
  LineBits = 0;
  Results.Clear();
}

// Row and the two comparison counters are not reset here; they stand as Load left them, which is
// why Load must come first.
void TIllesztes::Start(bool stepMode, std::string_view alphabet) {
  if (Algorithm >= kMatchingAlgorithms.size()) return;
  const MatchingAlgorithm& chosen = kMatchingAlgorithms[Algorithm];
  if (chosen.NeedsAlphabet && !CheckAlphabet(alphabet)) throw illesztes::HIBA();
  Alphabet = alphabet;
  history_.Clear();
  Results.Append(chosen.Title);
  Results.Append("");
  LineBits = 0;
  stepLine_.clear();
  Tables = {};
  // When StartTables returns true, the matcher's own start is put off until StepTables finds the
  // table complete. When it returns false, the matcher starts at once.
  if (!(TablesStepByStep && StartTables())) (this->*chosen.Start)();
  Finished = false;
  Paused = stepMode;
}

void TIllesztes::Step() {
  if (Finished || Algorithm >= kMatchingAlgorithms.size()) return;
  BeginStep();
  try {
    // Cleared only after BeginStep has taken its snapshot, so that a step back can bring the
    // previous step's lines back.
    LineBits = 0;
    if (InTablePhase()) {
      StepTables();
    } else if (!(this->*kMatchingAlgorithms[Algorithm].Step)()) {
      EndRun();
    }
  } catch (...) {
    // What the step wrote before it failed is kept, so a step back undoes it.
    EndStep();
    throw;
  }
  EndStep();
}

void TIllesztes::BeginStep() {
  history_.BeginStep();
  stepStart_ = {.Values = RunValues(), .ResultCount = Results.Count()};
}

void TIllesztes::EndStep() {
  const StepStart& s = stepStart_;
  // Each part whole, and only when the step changed it, to keep the records
  // small; the binding stops compiling when the values gain a part not kept here.
  const auto& [fields, line] = s.Values;
  // The cast narrows the comparison to the run fields. A Brute-Force match changes PatternPos and
  // Comparisons, so the fields are kept as one block, but it adds no result line, so no count is
  // kept.
  if (!(static_cast<const MatchingRunFields&>(*this) == fields)) {
    history_.KeepAction(kRunFields, StepHistory::Data(fields));
  }
  if (stepLine_ != line) history_.KeepAction(kStepLine, line);
  if (Results.Count() != s.ResultCount) history_.KeepAction(kResultCount, StepHistory::Data(s.ResultCount));
  history_.EndStep();
}

void TIllesztes::StepBack() {
  if (!CanStepBack()) return;
  history_.UndoStep([this](const StepHistory::Undone& undone) {
    std::string_view data = undone.data;
    switch (static_cast<KeptAction>(undone.op)) {
      case kResultCount: Results.Truncate(StepHistory::Take<int>(data)); break;
      case kRunFields:
        // Assigning through the base reference replaces the run fields alone; the texts, Algorithm
        // and the grid stay as they are.
        static_cast<MatchingRunFields&>(*this) = StepHistory::Take<MatchingRunFields>(data);
        break;
      case kStepLine: stepLine_ = data; break;
      default: break;
    }
  });
  // Must follow the undo, since the restored fields may carry Paused = false from a run driven by
  // the timer.
  Paused = true;
}

std::vector<int32_t> TIllesztes::LastLines() const {
  std::vector<int32_t> lines;
  for (int32_t line = 1; line < 32; ++line) {
    if ((LineBits >> line) & 1U) lines.push_back(line);
  }
  return lines;
}

void TIllesztes::Say(std::string_view sentences, int32_t line, std::initializer_list<LineValue> values) {
  stepLine_ = FillLine(TableLine(sentences, line), values);
}

void TIllesztes::SayMatchLeftToRight(int64_t textPos, int64_t patternPos) {
  // PatternPos has already been advanced. With m = 3, Shift = 4 and a match at pattern position 3,
  // it is 4 > 3, so the occurrence is announced at position 5. The fifth value is used by that
  // sentence only.
  Say(kSharedLines, PatternPos > PatternLength() ? kAllMatched : kMatchedOn,
      {textPos, patternPos, TextLetter(textPos), PatternPos, int64_t{Shift} + 1});
}

void TIllesztes::SayFound(int64_t position) { Say(kSharedLines, kFound, {position, Comparisons}); }

void TIllesztes::SayFoundOrPastTheText(bool found) {
  if (found) {
    SayFound(int64_t{Shift} + 1);
  } else {
    // With n = 10, m = 4 and Shift = 7 the sentence reads 11 > 10.
    Say(kSharedLines, kPastTheText, {int64_t{Shift} + PatternLength(), TextLength(), Comparisons});
  }
}

void TIllesztes::ReportLines(std::initializer_list<int32_t> lines) {
  for (const int32_t line : lines) {
    // The bits are OR-ed in, so repeated calls within a step add up. The bound also keeps the
    // shift count below the width of uint32_t, beyond which the result is undefined.
    if (line >= 1 && line < 32) LineBits |= uint32_t{1} << line;
  }
}

std::optional<int32_t> TIllesztes::NextShift() const {
  // During the table phase the matcher has not been started, so its indices cannot yet be used for
  // a forecast.
  if (Finished || InTablePhase() || Algorithm >= kMatchingAlgorithms.size()) return std::nullopt;
  const std::optional<ShiftForecast> next = (this->*kMatchingAlgorithms[Algorithm].Forecast)();
  if (!next) return std::nullopt;
  return static_cast<int32_t>(next->Shift);
}

std::string TIllesztes::NextShiftReason() const {
  if (Finished || InTablePhase() || Algorithm >= kMatchingAlgorithms.size()) return "";
  std::optional<ShiftForecast> next = (this->*kMatchingAlgorithms[Algorithm].Forecast)();
  return next ? std::move(next->Reason) : std::string();
}

std::vector<std::string> illesztes::PseudocodeLines(uint8_t algorithm) {
  if (algorithm >= kMatchingAlgorithms.size()) return {};
  return NumberedPseudocodeLines(kMatchingAlgorithms[algorithm].Pseudocode());
}

std::vector<std::string> illesztes::CurrentPseudocodeLines(const TIllesztes& state) {
  if (state.InTablePhase()) return NumberedPseudocodeLines(TablePseudocode(state.Algorithm));
  return PseudocodeLines(state.Algorithm);
}

void TIllesztes::EndRun() {
  Finished = true;
  Paused = true;
  // Drops whatever the ending step reported, leaving just the pseudocode's last line, 6 for
  // Brute-Force.
  LineBits = 0;
  ReportLines({PseudocodeLineCount(kMatchingAlgorithms[Algorithm].Pseudocode())});
  Results.Append(msg::kComparisons.str() + IntToStr(Comparisons));
}

void TIllesztes::CountComparison() {
  // Stops at the maximum instead of overflowing.
  if (Comparisons < INT32_MAX) ++Comparisons;
}

bool TIllesztes::LettersEqual(int64_t textPos, int64_t patternPos) const {
  return TextLetter(textPos) == PatternLetter(patternPos);
}

// The comparison is counted before the letters are read; a position outside either string makes
// at() throw. Beyond column 30 the comparison still counts but colours nothing.
bool TIllesztes::CompareLetters(int64_t textPos, int64_t patternPos) {
  CountComparison();
  const bool equal = LettersEqual(textPos, patternPos);
  PutColor(PatternRow(), textPos, equal ? kMatchColor : kMismatchColor);
  return equal;
}

void TIllesztes::PlaceCopy(int64_t shift) {
  Shift = static_cast<int32_t>(shift);
  // Row must advance before PatternRow() is read. From Row = 1 and shift 3, Row becomes 2 and the
  // copy starts in matrix row 3, column 4. Past the last matrix row nothing is drawn, yet Row and
  // Shift go on.
  ++Row;
  PutPattern(PatternRow(), shift + 1);
}

void TIllesztes::PutLetter(int64_t row, int64_t col, char letter) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  std::string& written = Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Letter;
  // An unchanged letter needs no record. Otherwise the old string has to reach the history before
  // assign overwrites it.
  if (written.size() == 1 && written[0] == letter) return;
  history_.KeepString(written);
  written.assign(1, letter);
}

void TIllesztes::PutColor(int64_t row, int64_t col, TColor color) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  TColor& written = Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Color;
  if (written == color) return;
  history_.KeepValue(written, written);
  written = color;
}

void TIllesztes::PutPattern(int64_t row, int64_t firstCol) {
  for (std::size_t k = 0; k < Pattern.size(); ++k) {
    const int64_t col = firstCol + static_cast<int64_t>(k);
    // Columns only grow, so the rest would be outside too. Eight letters from column 26 leave five
    // visible, in columns 26 to 30.
    if (col > kGridSize) break;
    PutLetter(row, col, Pattern[k]);
  }
}

bool TIllesztes::CheckAlphabet(std::string_view alphabet) const {
  return AlphabetUnique(alphabet) && AllInAlphabet(alphabet, Text) &&
         AllInAlphabet(alphabet, Pattern);
}

bool TIllesztes::AlphabetUnique(std::string_view alphabet) {
  std::bitset<256> seen;
  for (const char c : alphabet) {
    // Letters above 127 are negative where char is signed and would give a wrong bitset index
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (seen[byte]) return false;
    seen.set(byte);
  }
  return true;
}

int32_t TIllesztes::AlphabetPosition(std::string_view alphabet, char c) {
  const std::size_t pos = alphabet.find(c);
  // In "abc" the letter c is found at index 2 and gives 3.
  return pos == std::string_view::npos ? -1 : static_cast<int32_t>(pos + 1);
}

// True for an empty s, so an empty text or pattern passes with any alphabet.
bool TIllesztes::AllInAlphabet(std::string_view alphabet, std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [alphabet](char c) { return AlphabetPosition(alphabet, c) != -1; });
}

}  // namespace zendolo
