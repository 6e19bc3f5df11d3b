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
/// its choice lists, its control sets, its repaint and its results file. The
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

/// Which controls are enabled, named as the window's controls, and whether the
/// text and pattern edits are read-only. The alphabet edit, the delay list, the
/// result lists and the menu are always enabled. "Vissza" (`vissza`) is only
/// allowed by its set: it is enabled when a step can be undone as well
/// (StepBackEnabled). "Tippelj!" (`tippelj`) can be ticked while nothing runs
/// and while the run is stepped by hand; a timed run asks nothing.
struct ControlSet {
  bool algvalaszt;
  bool start;
  bool stop;
  bool folytat;
  bool lepesinit;
  bool step;
  bool reset;
  bool vissza;
  bool tippelj;
  bool editsReadOnly;
  friend bool operator==(const ControlSet&, const ControlSet&) = default;
};

/// Whether "Vissza" is enabled: allowed by the set in force and a step to undo.
constexpr bool StepBackEnabled(const ControlSet& set, bool canStepBack) { return set.vissza && canStepBack; }

/// The window as created: everything but "Step" and "Vissza" enabled, the
/// edits editable. The idle set allows "Vissza" for the ending step of a run
/// that finished on its own.
//                                       alg    start  stop   folyt  lepes  step   reset  vissza tipp   readOnly
inline constexpr ControlSet kCreatedControls{true, true, true, true, true, false, true, false, true, false};
inline constexpr ControlSet kIdleControls{true, true, false, false, true, false, false, true, true, false};
inline constexpr ControlSet kRunningControls{false, false, true, false, false, false, false, false, false, true};
inline constexpr ControlSet kStoppedControls{false, false, false, true, false, false, true, true, false, true};
inline constexpr ControlSet kSteppingControls{false, false, false, false, false, true, true, true, true, true};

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
