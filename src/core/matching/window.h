#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/racs.h"
#include "draw/rajz.h"
#include "matching/illesztes.h"
#include "text/sinks.h"

/// The rules of the pattern-matching window that need no widget: its limits,
/// its choice lists, its repaint and its results file. The
/// window applies them to its controls.
namespace zendolo::illesztes {

/// The edits' length limits; the matrix is sized for them.
inline constexpr int32_t kMaxTextLength = 22;
inline constexpr int32_t kMaxPatternLength = 8;
inline constexpr int32_t kMaxAlphabetLength = 8;

/// Side of a grid square in pixels.
inline constexpr int32_t kCellSize = 20;
inline constexpr TColor kGridLineColor = 0x808080;
inline constexpr int32_t kGridLineWidth = 1;

/// The algorithm list's selection: an index of kMatchingAlgorithms chooses
/// that algorithm; any other index (no item selected) changes nothing. Another
/// algorithm than the chosen one forgets the run's steps and lines, which were
/// the other algorithm's.
void SelectAlgorithm(TIllesztes& state, int index);

/// The grid lines over the whole image: origin (0, 0), far corner (width,
/// height), kCellSize apart, grey, one pixel wide.
void InitGrid(TRacs& grid, int32_t width, int32_t height);

/// Where the letter of matrix cell (row, col), both from 1, is written: 5
/// pixels right of and 1 pixel below the top-left corner of its square.
TPoint CellPoint(int32_t row, int32_t col, int32_t cellSize);

/// Repaints the whole image: clears the sheet, draws the grid lines, then
/// every one of the 900 cells row by row, in squares of the grid's CellSize.
void Redraw(const TRajzlap& sheet, const TRacs& grid, const TIllesztes& state);

/// The results file's lines, written with CR LF each: "Szöveg: " and the text
/// edit's content, "Minta: " and the pattern edit's, an empty line, every line
/// of d, three empty lines, every line of pi.
std::vector<std::string> ResultsFileLines(std::string_view text, std::string_view pattern,
                                          const LineSink& d, const LineSink& pi);

}  // namespace zendolo::illesztes
