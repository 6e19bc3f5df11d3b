#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw/canvas.h"
#include "draw/racs.h"
#include "text/errors.h"
#include "text/sinks.h"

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

}  // namespace illesztes

/// The matching state behind the pattern-matching window: a text, a pattern, the
/// indices and counters of one run, the Knuth-Morris-Pratt next table and a
/// 30 x 30 matrix of letter cells, advanced one character comparison per Step.
/// Row 1 of the matrix holds the text; every tried alignment of the pattern
/// stands in a row of its own below it, column k under text position k.
class TIllesztes {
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

  /// A state with an empty matrix, no run (Finished and Paused true) and
  /// Brute-Force chosen; results go to results, which must outlive the state.
  explicit TIllesztes(LineSink& results);

  /// Font size ResetGrid gives every cell.
  int32_t FontSize = 11;
  /// The current copy of the pattern stands in matrix row Row + 1.
  int32_t Row = 1;
  bool Finished = true;
  /// Timer ticks do not step.
  bool Paused = true;
  /// One of kBruteForce .. kRabinKarp.
  uint8_t Algorithm = kBruteForce;
  /// Knuth-Morris-Pratt: 0-based text position of the next comparison.
  int32_t TextPos = 0;
  /// Brute-Force: 1-based pattern position of the next comparison;
  /// Knuth-Morris-Pratt: 0-based, also the number of characters matched.
  int32_t PatternPos = 0;
  /// Brute-Force: pattern character k lies under text character Shift + k.
  int32_t Shift = 0;
  /// Character comparisons of the current run.
  int32_t Comparisons = 0;
  /// Next[q] (q = 1..kNextSize; index 0 unused): length of the longest proper
  /// prefix of the first q pattern characters that is also their suffix.
  std::array<int32_t, kNextSize + 1> Next{};
  /// Row r, column k (both from 1) is Cells[r - 1][k - 1]; prefer Cell(r, k).
  std::array<std::array<TCella, kGridSize>, kGridSize> Cells{};
  /// Windows-1250 bytes, compared byte for byte.
  std::string Text;
  std::string Pattern;
  /// The window's result list; the state only appends to it and clears it.
  LineSink& Results;

  /// Cell in row and column 1..kGridSize; other indices raise std::out_of_range.
  const TCella& Cell(int32_t row, int32_t col) const;

  /// Every cell gets an empty letter, colour 0 and FontSize.
  void ResetGrid();
  /// Resets the matrix, takes the text and the pattern, writes the text into
  /// row 1, sets Row to 1, Comparisons to 0 and clears Results. Algorithm,
  /// Finished and Paused stay.
  void Load(std::string_view text, std::string_view pattern);
  /// Sets up the chosen algorithm; on success Finished := false and
  /// Paused := stepMode. Boyer-Moore only checks the alphabet and raises
  /// illesztes::HIBA when it fails; Quick-search and Rabin-Karp set nothing up
  /// and leave both flags. Call Load first.
  void Start(bool stepMode, std::string_view alphabet);
  /// One comparison of the chosen algorithm, or the end of the run (Finished
  /// and Paused true, the count line appended). Nothing once Finished.
  void Step();

  /// Writes the heading and the pattern into row 2; Shift 0, PatternPos 1.
  void BruteForceStart();
  /// Compares text character Shift + PatternPos with pattern character
  /// PatternPos. Precondition (Step checks it): Shift <= n - m and PatternPos <= m.
  void BruteForceStep();
  /// Writes the heading, the pattern into row 2, the next table and its line.
  void KmpStart();
  /// Compares text character TextPos with pattern character PatternPos (0-based).
  /// Precondition (Step checks it): TextPos < n and PatternPos < m.
  void KmpStep();
  /// Fills Next[1..m - 1] (as far as the table reaches), using TextPos and
  /// PatternPos as its indices.
  void ComputeNext();

  /// The alphabet has no repeated letter and holds every letter of Text and Pattern.
  bool CheckAlphabet(std::string_view alphabet) const;
  /// No two characters of the alphabet are equal.
  static bool AlphabetUnique(std::string_view alphabet);
  /// 1-based position of c in the alphabet, or -1 when it does not occur.
  static int32_t AlphabetPosition(std::string_view alphabet, char c);
  /// Every character of s occurs in the alphabet.
  static bool AllInAlphabet(std::string_view alphabet, std::string_view s);

 private:
  int64_t TextLength() const { return static_cast<int64_t>(Text.size()); }
  int64_t PatternLength() const { return static_cast<int64_t>(Pattern.size()); }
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
  void EndRun();
};

}  // namespace zendolo
