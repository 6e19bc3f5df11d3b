#include "qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>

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
  image_.setDotsPerMeterX(kDotsPerMetre96);
  image_.setDotsPerMeterY(kDotsPerMetre96);
  image_.fill(Qt::white);
  painter_.begin(&image_);
  if (scaled_) {
    painter_.scale(static_cast<double>(image_.width()) / width, static_cast<double>(image_.height()) / height);
    painter_.setRenderHint(QPainter::TextAntialiasing);
  }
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
    QPen pen = PenOf(s);
    // A hairline is one pixel at any scale; scaled, the line grows with the drawing.
    if (scaled_ && pen.style() != Qt::NoPen && pen.width() == 0) pen.setWidth(1);
    painter_.setPen(pen);
  }
  if (!stateApplied_ || s.brushStyle != applied_.brushStyle || s.brushColor != applied_.brushColor) {
    painter_.setBrush(BrushOf(s));
  }
  applied_ = s;
  stateApplied_ = true;
}

void QtCanvas::UseFont() {
  if (State().fontSize == fontSize_) return;
  fontSize_ = State().fontSize;
  font_ = FontOf(fontSize_);
  painter_.setFont(font_);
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

void QtCanvas::SmoothEdges(bool smooth) {
  // Scaled, curves and slanted lines are smoothed; edges along the pixel rows stay sharp.
  if (scaled_) painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  SmoothEdges(false);
  painter_.drawRect(State().penStyle == kPenSolid ? OutlineBox(x1, y1, x2, y2) : FillBox(x1, y1, x2, y2));
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  SmoothEdges(true);
  painter_.drawEllipse(OutlineBox(x1, y1, x2, y2));
}

void QtCanvas::MoveTo(int32_t x, int32_t y) { position_ = {x, y}; }

void QtCanvas::LineTo(int32_t x, int32_t y) {
  UsePenAndBrush();
  SmoothEdges(x != position_.x && y != position_.y);
  painter_.drawLine(position_.x, position_.y, x, y);
  position_ = {x, y};
}

void QtCanvas::Polygon(std::span<const TPoint> points) {
  UsePenAndBrush();
  SmoothEdges(true);
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  painter_.drawPolygon(polygon);
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  const LaidOutText& laidOut = Layout(text);
  const CanvasState& s = State();
  if (s.brushStyle == kBrushSolid) {
    painter_.fillRect(QRect(x, y, laidOut.width, fontHeight_), ToQColor(s.brushColor));
  }
  painter_.setPen(ToQColor(s.fontColor));
  stateApplied_ = false;
  painter_.drawStaticText(x, y, laidOut.text);
}

int32_t QtCanvas::TextWidth(std::string_view text) { return Layout(text).width; }

int32_t QtCanvas::TextHeight(std::string_view) {
  UseFont();
  return fontHeight_;
}

}  // namespace zendolo::ui
