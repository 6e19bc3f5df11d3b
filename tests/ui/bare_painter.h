#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "encoding.h"
#include "qt_canvas.h"
#include "qt_colour.h"
#include "recording_canvas.h"

namespace zendolo::test_support {

/// Gives a recording canvas the text metrics of the Qt canvas, so that the
/// recorded drawing is laid out as the window lays it out.
inline void UseQtTextMetrics(RecordingCanvas& canvas) {
  canvas.textWidth = [](std::string_view text, int32_t size) {
    return QFontMetrics(ui::QtCanvas::FontOf(size)).horizontalAdvance(ui::ToQString(text));
  };
  canvas.textHeight = [](std::string_view, int32_t size) {
    return QFontMetrics(ui::QtCanvas::FontOf(size)).height();
  };
}

/// Paints recorded calls with a bare QPainter: every attribute set again on
/// every call, every text laid out again by drawText. The plain drawing the
/// Qt canvas must match pixel for pixel.
inline void PaintBare(const std::vector<CanvasCall>& calls, QPainter& painter) {
  QPoint position;
  for (const CanvasCall& c : calls) {
    painter.setPen(ui::QtCanvas::PenOf(c.state));
    painter.setBrush(ui::QtCanvas::BrushOf(c.state));
    const auto& a = c.args;
    if (c.op == "Rectangle") {
      painter.drawRect(c.state.penStyle == kPenSolid ? ui::QtCanvas::OutlineBox(a[0], a[1], a[2], a[3])
                                                     : ui::QtCanvas::FillBox(a[0], a[1], a[2], a[3]));
    } else if (c.op == "Ellipse") {
      painter.drawEllipse(ui::QtCanvas::OutlineBox(a[0], a[1], a[2], a[3]));
    } else if (c.op == "MoveTo") {
      position = {a[0], a[1]};
    } else if (c.op == "LineTo") {
      painter.drawLine(position, {a[0], a[1]});
      position = {a[0], a[1]};
    } else if (c.op == "Polygon") {
      QPolygon polygon;
      for (const TPoint& p : c.points) polygon << QPoint(p.x, p.y);
      painter.drawPolygon(polygon);
    } else if (c.op == "TextOut") {
      const QFont font = ui::QtCanvas::FontOf(c.state.fontSize);
      painter.setFont(font);
      const QString text = ui::ToQString(c.text);
      const QFontMetrics metrics(font, painter.device());
      if (c.state.brushStyle == kBrushSolid) {
        painter.fillRect(QRect(a[0], a[1], metrics.horizontalAdvance(text), metrics.height()),
                         ui::ToQColor(c.state.brushColor));
      }
      painter.setPen(ui::ToQColor(c.state.fontColor));
      painter.drawText(QPoint(a[0], a[1] + metrics.ascent()), text);
    }
  }
}

/// A blank 96-dpi picture of the given size, as the Qt canvas starts.
inline QImage BlankPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

}  // namespace zendolo::test_support
