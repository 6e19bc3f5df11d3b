#pragma once

#include "algorithms/graf.h"
#include "draw/canvas.h"
#include "draw/racs.h"
#include "draw/rajz.h"
#include "matching/illesztes.h"

namespace zendolo {

/// The graph window's picture as its redraw paints it, on another canvas of
/// the sheet's size.
void DrawGraphPicture(const TGraf& graph, Canvas& canvas);

/// The matching window's picture as its redraw paints it, on another canvas
/// of the sheet's size.
void DrawMatchingPicture(const TRajzlap& sheet, const TRacs& grid, const TIllesztes& state,
                         Canvas& canvas);

}  // namespace zendolo
