#pragma once

#include <cstdint>
#include <string>

#include "draw/rajz.h"

namespace zendolo {

/// Thin grid lines over a rectangle, one every CellSize pixels; none along the
/// origin's own edges.
struct TRacs {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t CellSize = 1;
  TColor LineColor = 0;
  int32_t LineWidth = 1;

  void Init(TPoint origin, TPoint corner, int32_t cellSize, TColor lineColor, int32_t lineWidth);
  void Draw(const TRajzlap& sheet) const;
};

/// One letter with its colour and font size.
struct TCella {
  std::string Letter;
  TColor Color = 0;
  int32_t FontSize = 11;

  void Init(std::string letter, TColor color, int32_t fontSize);
  /// Writes the letter with its top-left corner at the point, on the canvas's brush.
  void Draw(const TRajzlap& sheet, TPoint at) const;
};

}  // namespace zendolo
