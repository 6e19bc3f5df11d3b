/*
 * Holds the widget-free rules of the matching window: dropping a run when another algorithm is
 * chosen, painting grid and letters, and composing the results lines. Redraw takes its square size
 * from the grid that InitGrid set up, so letters and lines stay aligned.
 */
#include "matching/window.h"

#include "draw/geometry.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo::illesztes {

namespace {

void AppendLines(std::vector<std::string>& lines, const LineSink& list) {
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Line(i));
}

}  // namespace

void SelectAlgorithm(TIllesztes& state, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kMatchingAlgorithms.size()) return;
  // Choosing the current algorithm again keeps the run and its steps.
  if (index == state.Algorithm) return;
  state.Algorithm = static_cast<uint8_t>(index);
  state.ForgetRun();
}

void InitGrid(TRacs& grid, int32_t width, int32_t height) {
  grid.Init({0, 0}, {width, height}, kCellSize, kGridLineColor, kGridLineWidth);
}

TPoint CellPoint(int32_t row, int32_t col, int32_t cellSize) {
  // Widened to 64 bits so the product cannot overflow. Row 2, column 3 with size 20 gives x = 2 *
  // 20 + 5 = 45 and y = 1 * 20 + 1 = 21.
  return {Wrap32((int64_t{col} - 1) * cellSize + 5), Wrap32((int64_t{row} - 1) * cellSize + 1)};
}

void Redraw(const TRajzlap& sheet, const TRacs& grid, const TIllesztes& state) {
  sheet.Clear();
  grid.Draw(sheet);
  for (int32_t row = 1; row <= TIllesztes::kGridSize; ++row) {
    for (int32_t col = 1; col <= TIllesztes::kGridSize; ++col) {
      state.Cell(row, col).Draw(sheet, CellPoint(row, col, grid.CellSize));
    }
  }
}

std::vector<std::string> ResultsFileLines(std::string_view text, std::string_view pattern,
                                          const LineSink& d, const LineSink& pi) {
  std::vector<std::string> lines = {msg::kTextHeading.str() + std::string(text),
                                    msg::kPatternHeading.str() + std::string(pattern), ""};
  AppendLines(lines, d);
  lines.insert(lines.end(), 3, "");
  AppendLines(lines, pi);
  return lines;
}

}  // namespace zendolo::illesztes
