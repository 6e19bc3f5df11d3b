#include "matching/illesztes.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstddef>
#include <utility>

#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// Holds a flag true for its lifetime, also when a step throws.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

illesztes::HIBA::HIBA() : Error(msg::kAlphabetError) {}

TIllesztes::TIllesztes(LineSink& results) : Results(results) { ResetGrid(); }

const TCella& TIllesztes::Cell(int32_t row, int32_t col) const {
  return Cells.at(static_cast<std::size_t>(int64_t{row} - 1))
      .at(static_cast<std::size_t>(int64_t{col} - 1));
}

void TIllesztes::ResetGrid() {
  history_.clear();
  lastLines_ = 0;
  for (auto& row : Cells) {
    for (TCella& cell : row) cell.Init("", 0, FontSize);
  }
}

void TIllesztes::Load(std::string_view text, std::string_view pattern) {
  ResetGrid();
  Text = text;
  Pattern = pattern;
  const std::size_t shown = std::min<std::size_t>(Text.size(), kGridSize);
  for (std::size_t k = 0; k < shown; ++k) PutLetter(1, static_cast<int64_t>(k) + 1, Text[k]);
  Row = 1;
  Comparisons = 0;
  HashComparisons = 0;
  lastLines_ = 0;
  Results.Clear();
}

void TIllesztes::Start(bool stepMode, std::string_view alphabet) {
  if (Algorithm >= kMatchingAlgorithms.size()) return;
  const MatchingAlgorithm& chosen = kMatchingAlgorithms[Algorithm];
  if (chosen.NeedsAlphabet && !CheckAlphabet(alphabet)) throw illesztes::HIBA();
  Alphabet = alphabet;
  history_.clear();
  Results.Append(chosen.Title);
  Results.Append("");
  lastLines_ = 0;
  (this->*chosen.Start)();
  Finished = false;
  Paused = stepMode;
}

void TIllesztes::Step() {
  if (Finished || Algorithm >= kMatchingAlgorithms.size()) return;
  KeepForUndo();
  const FlagScope keeping(keepingCells_);
  lastLines_ = 0;
  if (!(this->*kMatchingAlgorithms[Algorithm].Step)()) EndRun();
}

void TIllesztes::KeepForUndo() {
  history_.push_back({Row, TextPos, PatternPos, Shift, Comparisons, HashComparisons, WindowHash,
                      Finished, Results.Count(), lastLines_, {}});
}

void TIllesztes::KeepCell(int64_t row, int64_t col) {
  if (!keepingCells_) return;
  history_.back().Cells.push_back({static_cast<uint8_t>(row), static_cast<uint8_t>(col),
                                   Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]});
}

void TIllesztes::StepBack() {
  if (history_.empty()) return;
  const StepUndo& last = history_.back();
  for (auto cell = last.Cells.rbegin(); cell != last.Cells.rend(); ++cell) {
    Cells[std::size_t{cell->Row} - 1][std::size_t{cell->Col} - 1] = cell->Cell;
  }
  Row = last.Row;
  TextPos = last.TextPos;
  PatternPos = last.PatternPos;
  Shift = last.Shift;
  Comparisons = last.Comparisons;
  HashComparisons = last.HashComparisons;
  WindowHash = last.WindowHash;
  Finished = last.Finished;
  Paused = true;
  Results.Truncate(last.ResultCount);
  lastLines_ = last.Lines;
  history_.pop_back();
}

std::vector<int32_t> TIllesztes::LastLines() const {
  std::vector<int32_t> lines;
  for (int32_t line = 1; line < 32; ++line) {
    if ((lastLines_ >> line) & 1U) lines.push_back(line);
  }
  return lines;
}

void TIllesztes::ReportLines(std::initializer_list<int32_t> lines) {
  for (const int32_t line : lines) {
    if (line >= 1 && line < 32) lastLines_ |= uint32_t{1} << line;
  }
}

std::optional<int32_t> TIllesztes::NextShift() const {
  if (Finished || Algorithm >= kMatchingAlgorithms.size()) return std::nullopt;
  const std::optional<ShiftForecast> next = (this->*kMatchingAlgorithms[Algorithm].Forecast)();
  if (!next) return std::nullopt;
  return static_cast<int32_t>(next->Shift);
}

std::string TIllesztes::NextShiftReason() const {
  if (Finished || Algorithm >= kMatchingAlgorithms.size()) return "";
  std::optional<ShiftForecast> next = (this->*kMatchingAlgorithms[Algorithm].Forecast)();
  return next ? std::move(next->Reason) : std::string();
}

std::vector<std::string> illesztes::PseudocodeLines(uint8_t algorithm) {
  if (algorithm >= kMatchingAlgorithms.size()) return {};
  return NumberedPseudocodeLines(kMatchingAlgorithms[algorithm].Pseudocode());
}

void TIllesztes::EndRun() {
  Finished = true;
  Paused = true;
  lastLines_ = 0;
  ReportLines({PseudocodeLineCount(kMatchingAlgorithms[Algorithm].Pseudocode())});
  Results.Append(msg::kComparisons.str() + IntToStr(Comparisons));
}

void TIllesztes::CountComparison() {
  if (Comparisons < INT32_MAX) ++Comparisons;
}

bool TIllesztes::LettersEqual(int64_t textPos, int64_t patternPos) const {
  return Text.at(static_cast<std::size_t>(textPos - 1)) == Pattern.at(static_cast<std::size_t>(patternPos - 1));
}

bool TIllesztes::CompareLetters(int64_t textPos, int64_t patternPos) {
  CountComparison();
  const bool equal = LettersEqual(textPos, patternPos);
  PutColor(PatternRow(), textPos, equal ? kMatchColor : kMismatchColor);
  return equal;
}

void TIllesztes::PlaceCopy(int64_t shift) {
  Shift = static_cast<int32_t>(shift);
  ++Row;
  PutPattern(PatternRow(), shift + 1);
}

void TIllesztes::PutLetter(int64_t row, int64_t col, char letter) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  KeepCell(row, col);
  Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Letter.assign(1, letter);
}

void TIllesztes::PutColor(int64_t row, int64_t col, TColor color) {
  if (row < 1 || row > kGridSize || col < 1 || col > kGridSize) return;
  KeepCell(row, col);
  Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].Color = color;
}

void TIllesztes::PutPattern(int64_t row, int64_t firstCol) {
  for (std::size_t k = 0; k < Pattern.size(); ++k) {
    const int64_t col = firstCol + static_cast<int64_t>(k);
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
    const auto byte = static_cast<unsigned char>(c);
    if (seen[byte]) return false;
    seen.set(byte);
  }
  return true;
}

int32_t TIllesztes::AlphabetPosition(std::string_view alphabet, char c) {
  const std::size_t pos = alphabet.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<int32_t>(pos + 1);
}

bool TIllesztes::AllInAlphabet(std::string_view alphabet, std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [alphabet](char c) { return AlphabetPosition(alphabet, c) != -1; });
}

}  // namespace zendolo
