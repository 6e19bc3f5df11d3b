#include "qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>
#include <vector>

#include "encoding.h"
#include "qt_colour.h"

namespace zendolo::ui {

namespace {

/// 96 dots per inch, in the dots per metre QImage keeps.
constexpr int kDotsPerMetre96 = 3780;

QRect OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized().adjusted(0, 0, -1, -1);
}

}  // namespace

QtCanvas::QtCanvas(int width, int height)
    : image_(width, height, QImage::Format_RGB32),
      font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
  image_.setDotsPerMeterX(kDotsPerMetre96);
  image_.setDotsPerMeterY(kDotsPerMetre96);
  image_.fill(Qt::white);
  painter_.begin(&image_);
  font_.setBold(false);
  font_.setItalic(false);
}

void QtCanvas::UsePenAndBrush() {
  const CanvasState& s = State();
  const bool penDiffers = !stateApplied_ || s.penStyle != applied_.penStyle ||
                          s.penWidth != applied_.penWidth || s.penColor != applied_.penColor;
  if (penDiffers) {
    if (s.penStyle == kPenSolid) {
      QPen pen(ToQColor(s.penColor));
      pen.setWidth(s.penWidth > 1 ? s.penWidth : 0);
      pen.setJoinStyle(Qt::MiterJoin);
      painter_.setPen(pen);
    } else {
      painter_.setPen(Qt::NoPen);
    }
  }
  if (!stateApplied_ || s.brushStyle != applied_.brushStyle || s.brushColor != applied_.brushColor) {
    painter_.setBrush(s.brushStyle == kBrushSolid ? QBrush(ToQColor(s.brushColor)) : QBrush());
  }
  applied_ = s;
  stateApplied_ = true;
}

void QtCanvas::UseFont() {
  if (State().fontSize == fontSize_) return;
  fontSize_ = State().fontSize;
  font_.setPointSize(fontSize_ > 0 ? fontSize_ : 1);
  painter_.setFont(font_);
  fontHeight_ = QFontMetrics(font_, &image_).height();
}

const QtCanvas::LaidOutText& QtCanvas::Layout(std::string_view text) {
  UseFont();
  auto& ofSize = layouts_[fontSize_];
  const auto found = ofSize.find(std::string(text));
  if (found != ofSize.end()) return found->second;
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
  if (State().penStyle == kPenSolid) {
    painter_.drawRect(OutlineBox(x1, y1, x2, y2));
  } else {
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
  }
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  painter_.drawEllipse(OutlineBox(x1, y1, x2, y2));
}

void QtCanvas::MoveTo(int32_t x, int32_t y) { position_ = {x, y}; }

void QtCanvas::LineTo(int32_t x, int32_t y) {
  UsePenAndBrush();
  painter_.drawLine(position_.x, position_.y, x, y);
  position_ = {x, y};
}

void QtCanvas::Polygon(std::span<const TPoint> points) {
  UsePenAndBrush();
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
