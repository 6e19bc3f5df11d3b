#include "qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>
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

QtCanvas::QtCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.setDotsPerMeterX(kDotsPerMetre96);
  image_.setDotsPerMeterY(kDotsPerMetre96);
  image_.fill(Qt::white);
  painter_.begin(&image_);
}

QPen QtCanvas::PenOf(const CanvasState& state) {
  if (state.penStyle != kPenSolid) return QPen(Qt::NoPen);
  QPen pen(ToQColor(state.penColor));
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
  font.setPointSize(points > 0 ? points : 1);
  return font;
}

QRect QtCanvas::OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return FillBox(x1, y1, x2, y2).adjusted(0, 0, -1, -1);
}

QRect QtCanvas::FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
}

void QtCanvas::UsePenAndBrush() {
  const CanvasState& s = State();
  if (!stateApplied_ || s.penStyle != applied_.penStyle || s.penWidth != applied_.penWidth ||
      s.penColor != applied_.penColor) {
    target_->setPen(PenOf(s));
  }
  if (!stateApplied_ || s.brushStyle != applied_.brushStyle || s.brushColor != applied_.brushColor) {
    target_->setBrush(BrushOf(s));
  }
  applied_ = s;
  stateApplied_ = true;
}

void QtCanvas::UseFont() {
  if (State().fontSize == fontSize_) return;
  fontSize_ = State().fontSize;
  font_ = FontOf(fontSize_);
  target_->setFont(font_);
  fontHeight_ = QFontMetrics(font_, &image_).height();
}

const QtCanvas::LaidOutText& QtCanvas::Layout(std::string_view text) {
  UseFont();
  auto& ofSize = layouts_[fontSize_];
  const auto found = ofSize.find(std::string(text));
  if (found != ofSize.end()) return found->second;
  if (ofSize.size() >= kMaxLaidOutTexts) ofSize.clear();
  LaidOutText laidOut;
  const QString qtext = ToQString(text);
  laidOut.text.setText(qtext);
  laidOut.text.setTextFormat(Qt::PlainText);
  laidOut.text.setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut.text.prepare(QTransform(), font_);
  laidOut.width = QFontMetrics(font_, &image_).horizontalAdvance(qtext);
  return ofSize.emplace(std::string(text), std::move(laidOut)).first->second;
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  Painter().drawRect(State().penStyle == kPenSolid ? OutlineBox(x1, y1, x2, y2) : FillBox(x1, y1, x2, y2));
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  Painter().drawEllipse(OutlineBox(x1, y1, x2, y2));
}

void QtCanvas::MoveTo(int32_t x, int32_t y) { position_ = {x, y}; }

void QtCanvas::LineTo(int32_t x, int32_t y) {
  UsePenAndBrush();
  Painter().drawLine(position_.x, position_.y, x, y);
  position_ = {x, y};
}

void QtCanvas::Polygon(std::span<const TPoint> points) {
  UsePenAndBrush();
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  Painter().drawPolygon(polygon);
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  const LaidOutText& laidOut = Layout(text);
  const CanvasState& s = State();
  if (s.brushStyle == kBrushSolid) {
    Painter().fillRect(QRect(x, y, laidOut.width, fontHeight_), ToQColor(s.brushColor));
  }
  Painter().setPen(ToQColor(s.fontColor));
  stateApplied_ = false;
  Painter().drawStaticText(x, y, laidOut.text);
}

QPainter& QtCanvas::Painter() {
  if (target_ == &painter_) changedWhole_ = true;
  return *target_;
}

void QtCanvas::PaintOn(QPainter& target) {
  target_ = &target;
  stateApplied_ = false;
  if (fontSize_ >= 0) target_->setFont(font_);
}

void QtCanvas::ClipTo(std::span<const TRect> rects) {
  if (scratch_.size() != image_.size()) {
    if (scratchPainter_.isActive()) scratchPainter_.end();
    scratch_ = QImage(image_.size(), image_.format());
    scratch_.setDotsPerMeterX(kDotsPerMetre96);
    scratch_.setDotsPerMeterY(kDotsPerMetre96);
    scratchPainter_.begin(&scratch_);
  }
  clip_.clear();
  for (const TRect& r : rects) {
    const QRect rect = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)) & image_.rect();
    if (!rect.isEmpty()) clip_.push_back(rect);
  }
  PaintOn(scratchPainter_);
}

void QtCanvas::Unclip() {
  if (target_ != &scratchPainter_) return;
  // Raw rows: a painter's copy could blend or convert, and these must be the scratch pixels.
  const auto bytesPerPixel = static_cast<std::size_t>(image_.depth() / 8);
  for (const QRect& r : clip_) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      std::memcpy(image_.scanLine(y) + static_cast<std::size_t>(r.left()) * bytesPerPixel,
                  scratch_.constScanLine(y) + static_cast<std::size_t>(r.left()) * bytesPerPixel,
                  static_cast<std::size_t>(r.width()) * bytesPerPixel);
    }
    changed_ += r;
  }
  clip_.clear();
  PaintOn(painter_);
}

QRegion QtCanvas::TakeChanged() {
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
