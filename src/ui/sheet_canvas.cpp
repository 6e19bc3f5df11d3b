/*
 * Repeats each drawing call on picture_ and, when it exists, on shown_, handing both the sheet's
 * own pen, brush and font state first. Measuring uses picture_ alone. SetScale decides whether
 * shown_ exists, and TakeChanged converts picture_'s changes to window pixels.
 */
#include "sheet_canvas.h"

#include <cmath>

namespace zendolo::ui {

namespace {

void UseState(Canvas& canvas, const CanvasState& state) {
  canvas.SetPenStyle(state.penStyle);
  canvas.SetPenWidth(state.penWidth);
  canvas.SetPenColor(state.penColor);
  canvas.SetBrushStyle(state.brushStyle);
  canvas.SetBrushColor(state.brushColor);
  canvas.SetFontSize(state.fontSize);
  canvas.SetFontColor(state.fontColor);
}

}  // namespace

// The call may run twice, so it must do nothing but draw on the canvas it is given.
template <class Call>
void SheetCanvas::Draw(const Call& call) {
  UseState(picture_, State());
  call(picture_);
  if (shown_) {
    UseState(*shown_, State());
    call(*shown_);
  }
}

void SheetCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Draw([&](QtCanvas& c) { c.Rectangle(x1, y1, x2, y2); });
}

void SheetCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Draw([&](QtCanvas& c) { c.Ellipse(x1, y1, x2, y2); });
}

// Goes to both canvases, so that a following LineTo starts from the same point on each.
void SheetCanvas::MoveTo(int32_t x, int32_t y) {
  Draw([&](QtCanvas& c) { c.MoveTo(x, y); });
}

void SheetCanvas::LineTo(int32_t x, int32_t y) {
  Draw([&](QtCanvas& c) { c.LineTo(x, y); });
}

void SheetCanvas::Polygon(std::span<const TPoint> points) {
  Draw([&](QtCanvas& c) { c.Polygon(points); });
}

void SheetCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  Draw([&](QtCanvas& c) { c.TextOut(x, y, text); });
}

int32_t SheetCanvas::TextWidth(std::string_view text) {
  // The width depends on the font size, which must reach picture_ before it measures.
  UseState(picture_, State());
  return picture_.TextWidth(text);
}

int32_t SheetCanvas::TextHeight(std::string_view text) {
  UseState(picture_, State());
  return picture_.TextHeight(text);
}

void SheetCanvas::ClipTo(std::span<const TRect> rects) {
  picture_.ClipTo(rects);
  if (shown_) shown_->ClipTo(rects);
}

void SheetCanvas::Unclip() {
  picture_.Unclip();
  if (shown_) shown_->Unclip();
}

QRegion SheetCanvas::TakeChanged() {
  const QRegion changed = picture_.TakeChanged();
  // Taken only to empty it; the result is worked out from picture_'s region.
  if (shown_) shown_->TakeChanged();
  // Also true with a shown_ at scale 1 on a denser screen, since both sizes count window pixels.
  if (shownSize_ == picture_.Image().size()) return changed;
  // Every window pixel the changed pixels reach into.
  const double sx = static_cast<double>(shownSize_.width()) / Width();
  const double sy = static_cast<double>(shownSize_.height()) / Height();
  QRegion shown;
  for (const QRect& r : changed) {
    const QPoint topLeft(static_cast<int>(std::floor(r.left() * sx)), static_cast<int>(std::floor(r.top() * sy)));
    // QRect edges are inclusive, hence the + 1 and - 1: at 1.5, columns 1 to 2 cover window
    // columns 1 to 4.
    const QPoint bottomRight(static_cast<int>(std::ceil((r.right() + 1) * sx)) - 1,
                             static_cast<int>(std::ceil((r.bottom() + 1) * sy)) - 1);
    shown += QRect(topLeft, bottomRight);
  }
  return shown;
}

void SheetCanvas::SetScale(double scale, double pixelRatio) {
  LosePicture();
  shownSize_ = QSize(qRound(Width() * scale), qRound(Height() * scale));
  // Scale 0.5 at ratio 2 needs no second canvas, yet shownSize_ is still half the picture's size.
  if (scale * pixelRatio == 1.0) {
    shown_.reset();
  } else {
    shown_.emplace(Width(), Height(), scale * pixelRatio);
  }
}

}  // namespace zendolo::ui
