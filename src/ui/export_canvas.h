#pragma once

#include <QFont>
#include <QPainter>

#include "draw/canvas.h"

namespace zendolo::ui {

/// The core's canvas over any painter at 96 dpi, such as one on an SVG or a
/// PDF: the same calls as QtCanvas, mapped onto Qt the same way, with every
/// text written as text.
class PainterCanvas final : public Canvas {
 public:
  /// Draws with painter, active on a device of 96 dpi, a picture of width × height.
  PainterCanvas(QPainter& painter, int width, int height);

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }

 private:
  void UsePenAndBrush();
  const QFont& UseFont();

  QPainter& painter_;
  int width_;
  int height_;
  TPoint position_;
  QFont font_;
  int32_t fontSize_ = -1;
};

}  // namespace zendolo::ui
