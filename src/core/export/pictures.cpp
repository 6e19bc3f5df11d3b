/*
 * Paints the graph or the matching picture on a caller's canvas by handing the window's drawing
 * code a copy of its sheet with Image redirected, so the original sheet keeps its own canvas.
 */
#include "export/pictures.h"

#include "matching/window.h"

namespace zendolo {

namespace {

TRajzlap OnCanvas(const TRajzlap& sheet, Canvas& canvas) {
  TRajzlap copy = sheet;
  copy.Image = &canvas;
  return copy;
}

}  // namespace

void DrawGraphPicture(const TGraf& graph, Canvas& canvas) {
  graph.Draw(OnCanvas(graph.Sheet, canvas), graph.NextLabel, nullptr);
}

void DrawMatchingPicture(const TRajzlap& sheet, const TRacs& grid, const TIllesztes& state,
                         Canvas& canvas) {
  illesztes::Redraw(OnCanvas(sheet, canvas), grid, state);
}

}  // namespace zendolo
