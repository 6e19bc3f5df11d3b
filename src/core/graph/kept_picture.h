#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "draw/canvas.h"
#include "draw/rajz.h"
#include "graph/drawn_graph.h"
#include "text/sinks.h"

namespace zendolo {

/// Where an element's pixels may lie: up to three boxes and a segment with
/// the distance its stroke reaches from it, in canvas pixels.
struct ElementShape {
  std::array<TRect, 3> Boxes{};
  uint8_t BoxCount = 0;
  bool HasSegment = false;
  TPoint From;
  TPoint To;
  int32_t Reach = 0;
  /// Coordinates too far out to bound what the painter makes of them: the
  /// element is taken to cover the whole canvas.
  bool Everywhere = false;
};

/// The canvas cut into square cells, each marked when part of it must be drawn
/// again.
class DirtyCells {
 public:
  static constexpr int32_t kCell = 4;

  /// All cells of a canvas of the given size clean.
  void Reset(int32_t width, int32_t height);
  void Mark(const ElementShape& shape);
  bool Meets(const ElementShape& shape) const;
  bool IsClean() const { return marked_ == 0; }
  /// Whether at least the given share of the cells is marked.
  bool Covers(double share) const;
  /// The marked cells as rectangles, row by row.
  std::vector<TRect> Rects() const;

 private:
  /// Calls visit(column, row) for each cell within limit (in pixels) that the
  /// shape may touch, until it returns true.
  template <class Visit>
  bool AnyCell(const ElementShape& shape, const TRect& limit, Visit visit) const;
  template <class Visit>
  bool AnyCellOfBox(int64_t left, int64_t top, int64_t right, int64_t bottom, const TRect& limit,
                    Visit& visit) const;

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<uint8_t> cells_;
  std::size_t marked_ = 0;
  /// The marked cells' bounds, to pass over far shapes at once.
  int32_t minColumn_ = 0;
  int32_t maxColumn_ = -1;
  int32_t minRow_ = 0;
  int32_t maxRow_ = -1;
};

/// A graph's picture kept on a canvas that keeps its pixels. Each drawing
/// compares what every element looks like with the last drawing and paints
/// again only the cells that changed: the background there, then every element
/// that reaches into them, in the drawing order, so the pixels are those of a
/// whole drawing. A new canvas, size, scale or sheet colour draws everything.
class KeptPicture {
 public:
  /// Draws g as TGrafAlap::Draw does and shows nextLabel in nextLabelEdit.
  void Draw(const TGrafAlap& g, const TRajzlap& sheet, int32_t nextLabel, TextSink* nextLabelEdit);
  /// Makes the next drawing whole, for when something else drew on the canvas.
  void Forget() { valid_ = false; }

 private:
  /// Whether the last drawing is still on the canvas, the sheet as it was.
  bool StillShown(const TRajzlap& sheet) const;
  void Remember(const TRajzlap& sheet);
  /// The new looks' shapes, from the kept ones where a look is unchanged;
  /// marks the cells of every look that changed, before and after.
  void CompareVertices(const TRajzlap& sheet);
  void CompareArcs(const TRajzlap& sheet);
  void DrawWhole(const TRajzlap& sheet) const;
  void DrawChanges(const TRajzlap& sheet) const;

  DrawnGraph kept_;
  DrawnGraph now_;
  std::vector<ElementShape> keptVertexShapes_;
  std::vector<ElementShape> keptArcShapes_;
  std::vector<ElementShape> vertexShapes_;
  std::vector<ElementShape> arcShapes_;
  std::vector<int32_t> laterOpposites_;
  std::vector<int8_t> labelTurns_;
  /// The graph last drawn and the state of its opposite pairs then.
  const TGrafAlap* graph_ = nullptr;
  uint64_t pairsChanges_ = 0;
  DirtyCells dirty_;
  bool valid_ = false;
  const Canvas* canvas_ = nullptr;
  uint64_t generation_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  TRajzlap sheet_;
};

}  // namespace zendolo
