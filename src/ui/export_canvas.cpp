/*
 * Carries out the core's canvas calls on a QPainter the caller owns. Each drawing method applies
 * the settings in State() just before it draws, converted by QtCanvas's static helpers, so a
 * changed setting counts from the next call on. The line position is kept here rather than in the
 * painter.
 */
#include "export_canvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include "encoding.h"
#include "qt_canvas.h"
#include "qt_colour.h"

namespace zendolo::ui {

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {}

void PainterCanvas::UsePenAndBrush() {
  painter_.setPen(QtCanvas::PenOf(State()));
  painter_.setBrush(QtCanvas::BrushOf(State()));
}

const QFont& PainterCanvas::UseFont() {
  // The font is rebuilt only when its size changes; the painter gets it on each call.
  if (State().fontSize != fontSize_) {
    fontSize_ = State().fontSize;
    font_ = QtCanvas::FontOf(fontSize_);
  }
  painter_.setFont(font_);
  return font_;
}

void PainterCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  // With a pen, Qt's drawRect reaches one pixel further right and down than without, hence a
  // separate box for each case.
  painter_.drawRect(State().penStyle == kPenSolid ? QtCanvas::OutlineBox(x1, y1, x2, y2)
                                                  : QtCanvas::FillBox(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenAndBrush();
  painter_.drawEllipse(QtCanvas::OutlineBox(x1, y1, x2, y2));
}

void PainterCanvas::MoveTo(int32_t x, int32_t y) { position_ = {x, y}; }

void PainterCanvas::LineTo(int32_t x, int32_t y) {
  UsePenAndBrush();
  painter_.drawLine(position_.x, position_.y, x, y);
  // The end becomes the next start, so successive calls draw a connected line.
  position_ = {x, y};
}

void PainterCanvas::Polygon(std::span<const TPoint> points) {
  UsePenAndBrush();
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  painter_.drawPolygon(polygon);
}

void PainterCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  // UseFont also sets the painter's font, which drawText below relies on; measuring for the
  // painter's device matches its resolution.
  const QFontMetrics metrics(UseFont(), painter_.device());
  const QString qtext = ToQString(text);
  if (State().brushStyle == kBrushSolid) {
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(State().brushColor));
  }
  painter_.setPen(ToQColor(State().fontColor));
  // Qt places text by its baseline while y is the top: with y 10 and an ascent of 12 the baseline
  // is at 22.
  painter_.drawText(QPoint(x, y + metrics.ascent()), qtext);
}

int32_t PainterCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(UseFont(), painter_.device()).horizontalAdvance(ToQString(text));
}

int32_t PainterCanvas::TextHeight(std::string_view) { return QFontMetrics(UseFont(), painter_.device()).height(); }

}  // namespace zendolo::ui
