/*
 * Repaints a graph's picture by touching only what differs from the last drawing. The graph is
 * read into plain drawn vertices and arcs, and these are compared with the ones kept from last
 * time. The old and new shapes of each changed element are marked on a grid of cells, and elements
 * meeting a marked cell are painted again under a clip. Shapes come from drawing an element on a
 * canvas that records extents instead of painting. The picture is drawn whole when the canvas no
 * longer shows the kept one or when at least half of the cells are marked, so the kept lists,
 * their shapes and the remembered canvas state must always describe the same drawing.
 */
#include "graph/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graph/grafalap.h"
#include "text/convert.h"

namespace zendolo {

namespace {

/// Beyond this distance from the origin a coordinate is not bounded: the
/// painter's own arithmetic may wrap there.
constexpr int64_t kFar = int64_t{1} << 22;

/// How far the glyphs of a text may stray from its box, as parts of its height.
constexpr int64_t kTextSideShare = 6;
// The same allowance above and below the text. With the fixed 2 pixels that TextOut adds, a text
// 30 high is widened by 30 / 6 + 2 = 7 on that side.
constexpr int64_t kTextEndShare = 6;

/// Segments are walked in pieces this long, each bounded by its own box.
constexpr double kPiece = 8;

/// A canvas that draws nothing and keeps where each call would paint,
/// measuring texts with the canvas the element is really drawn on.
class BoundsCanvas final : public Canvas {
 public:
  // Holds only a reference, so the real canvas must outlive this one. It is asked for text
  // measures and its size, and nothing is painted on it.
  explicit BoundsCanvas(Canvas& real) : real_(real) {}

  // Hands over the shape gathered since the last call and starts an empty one, so one canvas can
  // measure element after element. Without the reset each shape would also contain all earlier
  // ones.
  ElementShape Take() { return std::exchange(shape_, ElementShape{}); }

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { AddOutlined(x1, y1, x2, y2); }
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { AddOutlined(x1, y1, x2, y2); }
  void MoveTo(int32_t x, int32_t y) override { position_ = {x, y}; }
  // The first line of an element is kept as a true segment, because the box around a long slanted
  // line would mark far more cells than the line touches. Further lines fall back to boxes. The
  // reach is the whole pen width plus 2, more than the half a pen covers on either side.
  void LineTo(int32_t x, int32_t y) override {
    const int64_t reach = int64_t{std::max(State().penWidth, 1)} + 2;
    if (Far(position_.x) || Far(position_.y) || Far(x) || Far(y) || Far(reach)) {
      shape_.Everywhere = true;
    } else if (shape_.HasSegment) {
      AddBox(std::min(position_.x, x) - reach, std::min(position_.y, y) - reach,
             std::max(position_.x, x) + reach + 1, std::max(position_.y, y) + reach + 1);
    } else {
      shape_.HasSegment = true;
      shape_.From = position_;
      shape_.To = {x, y};
      shape_.Reach = static_cast<int32_t>(reach);
    }
    // The position moves on in every case, as the next LineTo starts here even after a line that
    // was too far out to bound.
    position_ = {x, y};
  }
  void Polygon(std::span<const TPoint> points) override {
    if (points.empty()) return;
    int64_t left = points[0].x;
    int64_t top = points[0].y;
    int64_t right = left;
    int64_t bottom = top;
    for (const TPoint& p : points) {
      left = std::min<int64_t>(left, p.x);
      top = std::min<int64_t>(top, p.y);
      right = std::max<int64_t>(right, p.x);
      bottom = std::max<int64_t>(bottom, p.y);
    }
    // Boxes exclude their right and bottom edges, hence the 1 added there to take in the last
    // pixel.
    const int64_t m = PenMargin();
    AddBox(left - m, top - m, right + m + 1, bottom + m + 1);
  }
  void TextOut(int32_t x, int32_t y, std::string_view text) override {
    const int64_t w = TextWidth(text);
    const int64_t h = TextHeight(text);
    const int64_t side = h / kTextSideShare + 2;
    const int64_t end = h / kTextEndShare + 2;
    AddBox(int64_t{x} - side, int64_t{y} - end, x + w + side, y + h + end);
  }
  int32_t TextWidth(std::string_view text) override {
    // The element set its font size on this canvas, not on the real one, so it is passed on before
    // measuring; otherwise the width would be that of whatever size the real canvas last had.
    real_.SetFontSize(State().fontSize);
    return real_.TextWidth(text);
  }
  int32_t TextHeight(std::string_view text) override {
    real_.SetFontSize(State().fontSize);
    return real_.TextHeight(text);
  }
  int32_t Width() const override { return real_.Width(); }
  int32_t Height() const override { return real_.Height(); }

 private:
  static bool Far(int64_t v) { return v > kFar || v < -kFar; }

  // Half the pen width, at least that of a 1-pixel pen, plus 2 pixels of slack: a pen 5 wide gives
  // 5 / 2 + 2 = 4.
  int64_t PenMargin() const { return int64_t{std::max(State().penWidth, 1)} / 2 + 2; }

  void AddOutlined(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const int64_t m = PenMargin();
    AddBox(std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m);
  }

  // Sums are made in 64 bits and checked against kFar first, so the narrowing to int32 loses
  // nothing. Once the fixed array is full, the last box grows to enclose each further one: the
  // shape may become too large, which costs some repainting, but never too small.
  void AddBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (Far(left) || Far(top) || Far(right) || Far(bottom)) {
      shape_.Everywhere = true;
      return;
    }
    const TRect box{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                    static_cast<int32_t>(bottom)};
    if (shape_.BoxCount < shape_.Boxes.size()) {
      shape_.Boxes[shape_.BoxCount++] = box;
      return;
    }
    TRect& last = shape_.Boxes.back();
    last = {std::min(last.left, box.left), std::min(last.top, box.top), std::max(last.right, box.right),
            std::max(last.bottom, box.bottom)};
  }

  Canvas& real_;
  ElementShape shape_;
  TPoint position_;
};

/// Cuts the segment from a to b down to the part within the box grown by
/// reach (Liang and Barsky); false when no part is.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, const TRect& box, double reach) {
  // Points on the segment are a + t * (b - a), with t from 0 to 1. Each of the four sides either
  // raises the entry t0 (p < 0) or lowers the exit t1 (p > 0). For a segment from (0, 0) to (100,
  // 0), a box with left 20, right 60, top -10, bottom 10 and reach 5, the left side gives t0 =
  // 0.15 and the right side t1 = 0.65, leaving x from 15 to 65.
  const double dx = bx - ax;
  const double dy = by - ay;
  double t0 = 0;
  double t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - (box.left - reach), (box.right + reach) - ax, ay - (box.top - reach),
                       (box.bottom + reach) - ay};
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this side: it is wholly outside when q is negative, and
    // otherwise the side sets no limit. This also keeps the division below from dividing by zero.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // Both ends are computed from the original a, so ax and ay may be overwritten only after bx and
  // by are done.
  const double x0 = ax + t0 * dx;
  const double y0 = ay + t0 * dy;
  bx = ax + t1 * dx;
  by = ay + t1 * dy;
  ax = x0;
  ay = y0;
  return true;
}

// Fills shapes so that shapes[i] belongs to now[i], and marks in dirty where anything changed.
// keptShapes must match kept index by index, and is used up when the counts are equal. Only
// changed or new elements are measured with shapeOf; the rest reuse their kept shape.
template <class Element, class ShapeOf>
void CompareDrawn(const std::vector<Element>& kept, std::vector<ElementShape>& keptShapes,
                  const std::vector<Element>& now, std::vector<ElementShape>& shapes, DirtyCells& dirty,
                  ShapeOf shapeOf) {
  if (kept.size() == now.size()) {
    // Every element keeps its place in the order, so each is compared with
    // itself, and the kept shapes are taken over as they are.
    shapes = std::move(keptShapes);
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (kept[i] == now[i]) continue;
      // The old shape is marked before it is overwritten, so that the element is erased where it
      // was as well as painted where it is now.
      dirty.Mark(shapes[i]);
      shapes[i] = shapeOf(now[i]);
      dirty.Mark(shapes[i]);
    }
    return;
  }
  shapes.resize(now.size());
  // Elements came or went: the unchanged ends keep their order, everything
  // between is new.
  const std::size_t common = std::min(kept.size(), now.size());
  std::size_t prefix = 0;
  for (; prefix < common && kept[prefix] == now[prefix]; ++prefix) shapes[prefix] = keptShapes[prefix];
  std::size_t suffix = 0;
  // The suffix may not reach into the prefix, or one element would be matched twice. Going from A
  // B C D to A C D gives prefix 1 and suffix 2, so only B is marked; going from A A to A A A gives
  // prefix 2 and suffix 0, so the third A is new.
  for (; suffix < common - prefix && kept[kept.size() - 1 - suffix] == now[now.size() - 1 - suffix];
       ++suffix) {
    shapes[now.size() - 1 - suffix] = keptShapes[kept.size() - 1 - suffix];
  }
  for (std::size_t i = prefix; i < kept.size() - suffix; ++i) dirty.Mark(keptShapes[i]);
  for (std::size_t i = prefix; i < now.size() - suffix; ++i) {
    shapes[i] = shapeOf(now[i]);
    dirty.Mark(shapes[i]);
  }
}

}  // namespace

void DirtyCells::Reset(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rounded up, so a strip narrower than a cell at the right or bottom edge still has cells of its
  // own.
  columns_ = (width_ + kCell - 1) / kCell;
  rows_ = (height_ + kCell - 1) / kCell;
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  marked_ = 0;
  // The bounds start inverted, so the first marked cell sets all four and a loop over them does
  // nothing while no cell is marked.
  minColumn_ = columns_;
  maxColumn_ = -1;
  minRow_ = rows_;
  maxRow_ = -1;
}

template <class Visit>
bool DirtyCells::AnyCellOfBox(int64_t left, int64_t top, int64_t right, int64_t bottom, const TRect& limit,
                              Visit& visit) const {
  // Cutting to the limit comes first: the limits passed in lie within the picture, so the
  // divisions below see no negative values and the cell indices stay inside the grid.
  left = std::max<int64_t>(left, limit.left);
  top = std::max<int64_t>(top, limit.top);
  right = std::min<int64_t>(right, limit.right);
  bottom = std::min<int64_t>(bottom, limit.bottom);
  if (left >= right || top >= bottom) return false;
  const auto c0 = static_cast<int32_t>(left / kCell);
  // The right edge is exclusive, so a box ending exactly on a cell border must not reach into the
  // next column.
  const auto c1 = static_cast<int32_t>((right - 1) / kCell);
  const auto r0 = static_cast<int32_t>(top / kCell);
  const auto r1 = static_cast<int32_t>((bottom - 1) / kCell);
  for (int32_t r = r0; r <= r1; ++r) {
    for (int32_t c = c0; c <= c1; ++c) {
      if (visit(c, r)) return true;
    }
  }
  return false;
}

// Visits the cells the shape may touch within limit and stops with true as soon as visit returns
// true. Boxes and pieces can overlap, so a cell may be visited more than once.
template <class Visit>
bool DirtyCells::AnyCell(const ElementShape& shape, const TRect& limit, Visit visit) const {
  if (shape.Everywhere) return AnyCellOfBox(limit.left, limit.top, limit.right, limit.bottom, limit, visit);
  for (uint8_t k = 0; k < shape.BoxCount; ++k) {
    const TRect& b = shape.Boxes[k];
    if (AnyCellOfBox(b.left, b.top, b.right, b.bottom, limit, visit)) return true;
  }
  if (!shape.HasSegment) return false;
  // Most segments lie wholly beside the limit: their box tells without the clipping.
  const int64_t reach = shape.Reach;
  if (std::max(shape.From.x, shape.To.x) + reach < limit.left ||
      std::min(shape.From.x, shape.To.x) - reach >= limit.right ||
      std::max(shape.From.y, shape.To.y) + reach < limit.top ||
      std::min(shape.From.y, shape.To.y) - reach >= limit.bottom) {
    return false;
  }
  double ax = shape.From.x;
  double ay = shape.From.y;
  double bx = shape.To.x;
  double by = shape.To.y;
  if (!ClipSegment(ax, ay, bx, by, limit, shape.Reach)) return false;
  // At least one piece, so a segment of zero length still yields a box. A clipped length of 20
  // gives ceil(20 / 8) = 3 pieces.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay) / kPiece)));
  for (int k = 0; k < pieces; ++k) {
    const double s = static_cast<double>(k) / pieces;
    const double t = static_cast<double>(k + 1) / pieces;
    const double x0 = ax + (bx - ax) * s;
    const double y0 = ay + (by - ay) * s;
    const double x1 = ax + (bx - ax) * t;
    const double y1 = ay + (by - ay) * t;
    // Rounded outwards on each side, so fractions from the clipping cannot drop a pixel the line
    // touches.
    const auto left = static_cast<int64_t>(std::floor(std::min(x0, x1))) - shape.Reach;
    const auto top = static_cast<int64_t>(std::floor(std::min(y0, y1))) - shape.Reach;
    const auto right = static_cast<int64_t>(std::ceil(std::max(x0, x1))) + shape.Reach + 1;
    const auto bottom = static_cast<int64_t>(std::ceil(std::max(y0, y1))) + shape.Reach + 1;
    if (AnyCellOfBox(left, top, right, bottom, limit, visit)) return true;
  }
  return false;
}

// The visitor returns false throughout so that the walk covers every cell of the shape. A cell
// already set is skipped, which keeps marked_ a count of distinct cells for Covers.
void DirtyCells::Mark(const ElementShape& shape) {
  AnyCell(shape, {0, 0, width_, height_}, [this](int32_t c, int32_t r) {
    uint8_t& cell = cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                           static_cast<std::size_t>(c)];
    if (!cell) {
      cell = 1;
      ++marked_;
      minColumn_ = std::min(minColumn_, c);
      maxColumn_ = std::max(maxColumn_, c);
      minRow_ = std::min(minRow_, r);
      maxRow_ = std::max(maxRow_, r);
    }
    return false;
  });
}

bool DirtyCells::Meets(const ElementShape& shape) const {
  // Also needed because the bounds are still inverted while nothing is marked.
  if (marked_ == 0) return false;
  // Only the marked cells' bounds are walked, so far shapes are passed over at
  // once.
  const TRect bounds{minColumn_ * kCell, minRow_ * kCell, std::min((maxColumn_ + 1) * kCell, width_),
                     std::min((maxRow_ + 1) * kCell, height_)};
  return AnyCell(shape, bounds, [this](int32_t c, int32_t r) {
    return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(c)] != 0;
  });
}

// On a grid without cells this is 0 >= 0 and so true; Draw asks IsClean first.
bool DirtyCells::Covers(double share) const {
  return static_cast<double>(marked_) >= share * static_cast<double>(cells_.size());
}

// Turns the marked cells into rectangles that do not overlap. Each row is split into runs of
// marked cells, and a run with the same left and right edge as a rectangle ending just above
// extends it. If columns 2 to 4 are marked in two rows and 2 to 3 in the next, the result is one
// rectangle two rows high and a second one below it.
std::vector<TRect> DirtyCells::Rects() const {
  std::vector<TRect> rects;
  // The rectangles that reach the bottom of the row above, to be carried down.
  std::vector<std::size_t> open;
  std::vector<std::size_t> nextOpen;
  for (int32_t r = minRow_; r <= maxRow_; ++r) {
    nextOpen.clear();
    const int32_t top = r * kCell;
    const int32_t bottom = std::min(top + kCell, height_);
    for (int32_t c = minColumn_; c <= maxColumn_;) {
      const auto at = [&](int32_t col) {
        return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(col)] != 0;
      };
      if (!at(c)) {
        ++c;
        continue;
      }
      const int32_t first = c;
      while (c <= maxColumn_ && at(c)) ++c;
      const TRect run{first * kCell, top, std::min(c * kCell, width_), bottom};
      const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return rects[i].left == run.left && rects[i].right == run.right;
      });
      if (same != open.end()) {
        rects[*same].bottom = bottom;
        nextOpen.push_back(*same);
      } else {
        rects.push_back(run);
        nextOpen.push_back(rects.size() - 1);
      }
    }
    // Only rectangles touched in this row stay open. One that was not continued must not be
    // extended later, or it would cover the unmarked gap between.
    open.swap(nextOpen);
  }
  return rects;
}

void KeptPicture::Draw(const TGrafAlap& g, const TRajzlap& sheet, int32_t nextLabel,
                       TextSink* nextLabelEdit) {
  Canvas& canvas = *sheet.Image;
  if (!canvas.KeepsPicture()) {
    // What was kept is not updated on this path, so the next drawing on a canvas that keeps its
    // picture has to be a whole one.
    valid_ = false;
    g.Draw(sheet, nextLabel, nextLabelEdit);
    return;
  }
  if (nextLabelEdit) nextLabelEdit->SetText(IntToStr(nextLabel));
  const bool shown = StillShown(sheet);
  // The kept opposite pairs may serve again only for the same graph object with an unchanged
  // change count of its pair set; otherwise Read gets no earlier picture to draw on.
  const bool sameOpposites = shown && graph_ == &g && pairsChanges_ == g.OppositePairs.Changes();
  now_.Read(g, sameOpposites ? &kept_ : nullptr);
  if (g.Undirected) {
    // The size check also catches a directed drawing in between, which empties laterOpposites_.
    const bool sameEnds = shown && laterOpposites_.size() == now_.Arcs.size() && now_.SameArcEnds(kept_);
    if (!sameEnds) {
      laterOpposites_ = now_.LaterOpposites();
      labelTurns_.assign(now_.Arcs.size(), -1);
    } else {
      // Where an arc's ends moved, so may its label.
      for (std::size_t i = 0; i < now_.Arcs.size(); ++i) {
        if (now_.Arcs[i].From != kept_.Arcs[i].From || now_.Arcs[i].To != kept_.Arcs[i].To) labelTurns_[i] = -1;
      }
    }
    now_.LeaveOutCovered(laterOpposites_, labelTurns_);
  } else {
    laterOpposites_.clear();
  }
  // There is nothing valid to compare with, so every element is measured now; the next call needs
  // these shapes to tell what to erase.
  if (!shown) {
    BoundsCanvas bounds(canvas);
    TRajzlap boundsSheet = sheet;
    boundsSheet.Image = &bounds;
    vertexShapes_.clear();
    arcShapes_.clear();
    for (const DrawnVertex& v : now_.Vertices) {
      v.Draw(boundsSheet);
      vertexShapes_.push_back(bounds.Take());
    }
    for (const DrawnArc& a : now_.Arcs) {
      a.Draw(boundsSheet);
      arcShapes_.push_back(bounds.Take());
    }
    DrawWhole(sheet);
  } else {
    // Vertices and arcs are both compared before any painting, since a change in one can damage
    // the picture of the other where they overlap.
    dirty_.Reset(canvas.Width(), canvas.Height());
    CompareVertices(sheet);
    CompareArcs(sheet);
    if (dirty_.IsClean()) {
      // Nothing to paint: the canvas already shows this picture.
    } else if (dirty_.Covers(0.5)) {
      DrawWhole(sheet);
    } else {
      DrawChanges(sheet);
    }
  }
  // Must follow the painting, which reads now_ and its shapes. Swapping rather than copying leaves
  // the old lists as storage for the next call.
  std::swap(kept_, now_);
  std::swap(keptVertexShapes_, vertexShapes_);
  std::swap(keptArcShapes_, arcShapes_);
  // The picture generation is taken after painting, so it stands for the canvas with this drawing
  // on it.
  Remember(sheet);
  graph_ = &g;
  pairsChanges_ = g.OppositePairs.Changes();
}

bool KeptPicture::StillShown(const TRajzlap& sheet) const {
  const Canvas& canvas = *sheet.Image;
  // Only an unseen border lets the background be painted again in parts.
  const bool plainBackground = sheet.PenStyle != kPenSolid || sheet.PenColor == sheet.BackColor;
  // Any difference here forces a whole drawing. A sheet with a solid pen in another colour than
  // its background fails each time, so it is never repainted in parts.
  return valid_ && canvas_ == &canvas && generation_ == canvas.PictureGeneration() &&
         width_ == canvas.Width() && height_ == canvas.Height() && sheet_.BackColor == sheet.BackColor &&
         sheet_.BrushStyle == sheet.BrushStyle && sheet_.PenColor == sheet.PenColor &&
         sheet_.PenStyle == sheet.PenStyle && plainBackground;
}

void KeptPicture::Remember(const TRajzlap& sheet) {
  const Canvas& canvas = *sheet.Image;
  valid_ = true;
  canvas_ = &canvas;
  generation_ = canvas.PictureGeneration();
  width_ = canvas.Width();
  height_ = canvas.Height();
  sheet_ = sheet;
}

// Measures with a copy of the sheet in which only the image is replaced, so elements take the same
// drawing path as on the real canvas.
void KeptPicture::CompareVertices(const TRajzlap& sheet) {
  BoundsCanvas bounds(*sheet.Image);
  TRajzlap boundsSheet = sheet;
  boundsSheet.Image = &bounds;
  CompareDrawn(kept_.Vertices, keptVertexShapes_, now_.Vertices, vertexShapes_, dirty_,
               [&](const DrawnVertex& v) {
                 v.Draw(boundsSheet);
                 return bounds.Take();
               });
}

void KeptPicture::CompareArcs(const TRajzlap& sheet) {
  BoundsCanvas bounds(*sheet.Image);
  TRajzlap boundsSheet = sheet;
  boundsSheet.Image = &bounds;
  CompareDrawn(kept_.Arcs, keptArcShapes_, now_.Arcs, arcShapes_, dirty_, [&](const DrawnArc& a) {
    a.Draw(boundsSheet);
    return bounds.Take();
  });
}

void KeptPicture::DrawWhole(const TRajzlap& sheet) const {
  sheet.Clear();
  now_.Draw(sheet);
}

void KeptPicture::DrawChanges(const TRajzlap& sheet) const {
  Canvas& canvas = *sheet.Image;
  const std::vector<TRect> rects = dirty_.Rects();
  // The clip must be set before Clear, which then wipes only the marked area and leaves the rest
  // of the picture standing.
  canvas.ClipTo(rects);
  sheet.Clear();
  // A whole drawing reaches the arcs with the brush its vertices left: solid.
  canvas.SetBrushStyle(kBrushSolid);
  // Unchanged elements that meet a marked cell are drawn again too, because Clear has erased their
  // part there. Vertices come before arcs and each list keeps its order, so overlaps look as they
  // do in a whole drawing.
  for (std::size_t i = 0; i < now_.Vertices.size(); ++i) {
    if (dirty_.Meets(vertexShapes_[i])) now_.Vertices[i].Draw(sheet);
  }
  for (std::size_t i = 0; i < now_.Arcs.size(); ++i) {
    if (dirty_.Meets(arcShapes_[i])) now_.Arcs[i].Draw(sheet);
  }
  // Later drawing on this canvas would otherwise stay confined to these rectangles.
  canvas.Unclip();
}

}  // namespace zendolo
