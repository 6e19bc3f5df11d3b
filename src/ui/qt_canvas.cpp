/*
 * Draws shapes and text into an in-memory image through the painter target_ points at: the
 * picture's own, or the scratch's between ClipTo and Unclip. ClipTo copies the clipped pixels to
 * the scratch, drawing runs there unrestricted, and Unclip copies just those pixels back, so
 * nothing outside the clip reaches the picture. Shapes bring pen and brush in line with the canvas
 * state first, and text its font, skipping what the painter already has; a change of painter voids
 * that record. Changed areas gather until TakeChanged hands them out.
 */
#include "qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "encoding.h"
#include "qt_colour.h"

namespace zendolo::ui {

namespace {

/// 96 dots per inch, in the dots per metre QImage keeps.
constexpr int kDotsPerMetre96 = 3780;

/// A bound on the texts kept laid out per size; a sheet shows far fewer.
constexpr std::size_t kMaxLaidOutTexts = 4096;

}  // namespace

QtCanvas::QtCanvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      scaled_(scale != 1.0),
      image_(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32) {
  // The resolution is set before a painter opens on the image, because it decides how many pixels
  // a point size takes.
  image_.setDotsPerMeterX(kDotsPerMetre96);
  image_.setDotsPerMeterY(kDotsPerMetre96);
  image_.fill(Qt::white);
  Begin(painter_, image_);
}

void QtCanvas::Begin(QPainter& painter, QImage& image) const {
  painter.begin(&image);
  if (scaled_) {
    // The factor is taken back from the rounded image size: 101 units at scale 1.5 make 152
    // pixels, and 152 / 101 fills them exactly where 1.5 would fall short.
    painter.scale(static_cast<double>(image.width()) / width_, static_cast<double>(image.height()) / height_);
    painter.setRenderHint(QPainter::TextAntialiasing);
  }
}

QPen QtCanvas::PenOf(const CanvasState& state) {
  if (state.penStyle != kPenSolid) return QPen(Qt::NoPen);
  QPen pen(ToQColor(state.penColor));
  // Width 0 is Qt's cosmetic pen, one device pixel wide under any transform.
  pen.setWidth(state.penWidth > 1 ? state.penWidth : 0);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QBrush QtCanvas::BrushOf(const CanvasState& state) {
  return state.brushStyle == kBrushSolid ? QBrush(ToQColor(state.brushColor)) : QBrush();
}

QFont QtCanvas::FontOf(int32_t points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setBold(false);
  font.setItalic(false);
  // Qt refuses point sizes below 1, so zero and negative sizes become 1.
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

QRect QtCanvas::OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Qt's one-pixel outline reaches one pixel past the rectangle's size. For (0, 0)-(10, 10) this
  // gives a 9 by 9 rectangle, whose outline ends on pixel 9.
  return FillBox(x1, y1, x2, y2).adjusted(0, 0, -1, -1);
}

QRect QtCanvas::FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
}

void QtCanvas::UsePenAndBrush() {
  const CanvasState& s = State();
  // A cleared stateApplied_ forces both pen and brush, as after a change of painter; a cleared
  // penApplied_ forces the pen alone, as after TextOut.
  if (!stateApplied_ || !penApplied_ || s.penStyle != applied_.penStyle || s.penWidth != applied_.penWidth ||
      s.penColor != applied_.penColor) {
    QPen pen = PenOf(s);
    // A hairline is one pixel at any scale; scaled, the line grows with the drawing.
    if (scaled_ && pen.style() != Qt::NoPen && pen.width() == 0) pen.setWidth(1);
    target_->setPen(pen);
  }
  if (!stateApplied_ || s.brushStyle != applied_.brushStyle || s.brushColor != applied_.brushColor) {
    target_->setBrush(BrushOf(s));
  }
  applied_ = s;
  stateApplied_ = true;
  penApplied_ = true;
}

void QtCanvas::UseFont() {
  // Returning early is right even after a change of painter, since PaintOn hands font_ to the new
  // one itself.
  if (State().fontSize == fontSize_) return;
  fontSize_ = State().fontSize;
  font_ = FontOf(fontSize_);
  target_->setFont(font_);
  // Measured against the image and not the scaled painter, so the height stays in units of the
  // drawing.
  fontHeight_ = QFontMetrics(font_, &image_).height();
}

// The reference holds until a later call clears this size's texts, so use it before laying out
// another text. Adding entries alone does not move it.
const QtCanvas::LaidOutText& QtCanvas::Layout(std::string_view text) {
  UseFont();
  auto& ofSize = layouts_[fontSize_];
  const auto found = ofSize.find(std::string(text));
  if (found != ofSize.end()) return found->second;
  // At the bound all texts of this size are dropped together; other sizes keep theirs.
  if (ofSize.size() >= kMaxLaidOutTexts) ofSize.clear();
  LaidOutText laidOut;
  const QString qtext = ToQString(text);
  laidOut.text.setText(qtext);
  // Plain text keeps characters such as < from being read as markup.
  laidOut.text.setTextFormat(Qt::PlainText);
  laidOut.text.setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut.text.prepare(QTransform(), font_);
  laidOut.width = QFontMetrics(font_, &image_).horizontalAdvance(qtext);
  return ofSize.emplace(std::string(text), std::move(laidOut)).first->second;
}

void QtCanvas::SmoothEdges(bool smooth) {
  // Scaled, curves and slanted lines are smoothed; edges along the pixel rows stay sharp.
  if (scaled_) target_->setRenderHint(QPainter::Antialiasing, smooth);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  SmoothEdges(false);
  if (scaled_ && State().brushStyle == kBrushSolid && std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 &&
      std::max(x1, x2) >= width_ && std::max(y1, y2) >= height_) {
    // Scaled, the outline stops half a pixel short of the image's last row and
    // column, which would keep whatever was drawn there before.
    Painter().fillRect(QRectF(0, 0, width_, height_), ToQColor(State().brushColor));
  }
  // Without an outline the fill itself must reach the last row and column, so (0, 0)-(10, 10) is
  // passed as 10 by 10 pixels and not 9 by 9.
  Painter().drawRect(State().penStyle == kPenSolid ? OutlineBox(x1, y1, x2, y2) : FillBox(x1, y1, x2, y2));
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  SmoothEdges(true);
  Painter().drawEllipse(OutlineBox(x1, y1, x2, y2));
}

void QtCanvas::MoveTo(int32_t x, int32_t y) { position_ = {x, y}; }

void QtCanvas::LineTo(int32_t x, int32_t y) {
  UsePenAndBrush();
  SmoothEdges(x != position_.x && y != position_.y);
  Painter().drawLine(position_.x, position_.y, x, y);
  position_ = {x, y};
}

void QtCanvas::Polygon(std::span<const TPoint> points) {
  UsePenAndBrush();
  SmoothEdges(true);
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  Painter().drawPolygon(polygon);
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  // Layout comes first because it also sets the font and fontHeight_, which the background and the
  // text below rely on.
  const LaidOutText& laidOut = Layout(text);
  const CanvasState& s = State();
  if (s.brushStyle == kBrushSolid) {
    Painter().fillRect(QRect(x, y, laidOut.width, fontHeight_), ToQColor(s.brushColor));
  }
  Painter().setPen(ToQColor(s.fontColor));
  // The brush is left as it was; only the pen is the text's now.
  penApplied_ = false;
  Painter().drawStaticText(x, y, laidOut.text);
}

QPainter& QtCanvas::Painter() {
  // Direct drawing marks the whole picture, as its extent is not tracked. Drawing on the scratch
  // marks nothing here; Unclip adds the clip's rectangles instead.
  if (target_ == &painter_) changedWhole_ = true;
  return *target_;
}

void QtCanvas::PaintOn(QPainter& target) {
  target_ = &target;
  stateApplied_ = false;
  if (fontSize_ >= 0) target_->setFont(font_);
}

QRect QtCanvas::ImageRect(const TRect& r) const {
  // Scaled, a rectangle takes every image pixel it reaches into.
  const double sx = static_cast<double>(image_.width()) / width_;
  const double sy = static_cast<double>(image_.height()) / height_;
  const auto left = static_cast<int>(std::floor(r.left * sx));
  const auto top = static_cast<int>(std::floor(r.top * sy));
  const auto right = static_cast<int>(std::ceil(r.right * sx));
  const auto bottom = static_cast<int>(std::ceil(r.bottom * sy));
  // At scale 1.5 a span from 1 to 3 becomes 1.5 to 4.5 and takes pixels 1 to 4. Cutting to the
  // image keeps CopyClip inside its rows.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image_.rect();
}

// Call Unclip before clipping again: a second ClipTo replaces clip_, and what was drawn for the
// first would not reach the picture.
void QtCanvas::ClipTo(std::span<const TRect> rects) {
  if (scratch_.size() != image_.size()) {
    // A painter must let go of its image before that image is replaced.
    if (scratchPainter_.isActive()) scratchPainter_.end();
    scratch_ = QImage(image_.size(), image_.format());
    scratch_.setDotsPerMeterX(kDotsPerMetre96);
    scratch_.setDotsPerMeterY(kDotsPerMetre96);
    Begin(scratchPainter_, scratch_);
  }
  clip_.clear();
  for (const TRect& r : rects) {
    const QRect rect = ImageRect(r);
    if (!rect.isEmpty()) clip_.push_back(rect);
  }
  // The scratch starts as the picture, so what the drawing leaves alone stays as it is.
  CopyClip(image_, scratch_);
  PaintOn(scratchPainter_);
}

void QtCanvas::Unclip() {
  if (target_ != &scratchPainter_) return;
  CopyClip(scratch_, image_);
  // The clip is still needed here to record the changes, so it is cleared after both uses.
  for (const QRect& r : clip_) changed_ += r;
  clip_.clear();
  PaintOn(painter_);
}

void QtCanvas::CopyClip(const QImage& from, QImage& to) const {
  // Raw rows: a painter's copy could blend or convert, and these must be the very pixels.
  const auto bytesPerPixel = static_cast<std::size_t>(from.depth() / 8);
  for (const QRect& r : clip_) {
    const std::size_t offset = static_cast<std::size_t>(r.left()) * bytesPerPixel;
    const std::size_t length = static_cast<std::size_t>(r.width()) * bytesPerPixel;
    for (int y = r.top(); y <= r.bottom(); ++y) std::memcpy(to.scanLine(y) + offset, from.constScanLine(y) + offset, length);
  }
}

QRegion QtCanvas::TakeChanged() {
  // changedWhole_ starts out true, so the first call returns the entire image.
  const QRegion changed = changedWhole_ ? QRegion(image_.rect()) : changed_;
  changed_ = QRegion();
  changedWhole_ = false;
  return changed;
}

int32_t QtCanvas::TextWidth(std::string_view text) { return Layout(text).width; }

int32_t QtCanvas::TextHeight(std::string_view) {
  UseFont();
  return fontHeight_;
}

}  // namespace zendolo::ui
