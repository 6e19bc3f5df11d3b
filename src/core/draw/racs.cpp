/*
 * Draws grid lines over a rectangle and single coloured letters, both from values stored earlier
 * by Init.
 */
#include "draw/racs.h"

#include <utility>

namespace zendolo {

void TRacs::Init(TPoint origin, TPoint corner, int32_t cellSize, TColor lineColor,
                 int32_t lineWidth) {
  Left = origin.x;
  Top = origin.y;
  Right = corner.x;
  Bottom = corner.y;
  CellSize = cellSize;
  LineColor = lineColor;
  LineWidth = lineWidth;
}

void TRacs::Draw(const TRajzlap& sheet) const {
  // A zero or negative step would never carry the loops past the far edge.
  if (CellSize <= 0) return;
  Canvas& c = *sheet.Image;
  c.SetPenColor(LineColor);
  c.SetPenWidth(LineWidth);
  // Counts in 64 bits so that stepping past a Right near the 32-bit limit can't overflow. Left 0,
  // Right 30 and CellSize 10 give lines at 10, 20 and 30.
  for (int64_t x = int64_t{Left} + CellSize; x <= Right; x += CellSize) {
    c.MoveTo(static_cast<int32_t>(x), Top);
    c.LineTo(static_cast<int32_t>(x), Bottom);
  }
  for (int64_t y = int64_t{Top} + CellSize; y <= Bottom; y += CellSize) {
    c.MoveTo(Left, static_cast<int32_t>(y));
    c.LineTo(Right, static_cast<int32_t>(y));
  }
}

void TCella::Init(std::string letter, TColor color, int32_t fontSize) {
  Letter = std::move(letter);
  Color = color;
  FontSize = fontSize;
}

void TCella::Draw(const TRajzlap& sheet, TPoint at) const {
  Canvas& c = *sheet.Image;
  c.SetFontColor(Color);
  c.SetFontSize(FontSize);
  c.TextOut(at.x, at.y, Letter);
}

}  // namespace zendolo
