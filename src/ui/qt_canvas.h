#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/canvas.h"

namespace zendolo::ui {

/// The core's canvas over a QImage: 96 dpi, so point sizes are the sizes the
/// drawings were laid out for. Pen, brush and font are handed to the painter
/// only when they differ from what it already has, and each distinct text is
/// laid out once per font size. At a scale other than 1 the image is that much
/// larger and everything is painted through the painter's scale, so the
/// drawing stays sharp; sizes, positions and text metrics stay those of the
/// unscaled drawing. The picture is kept: a clipped drawing goes to a scratch
/// picture, whose clipped pixels are then copied over, so each of them is what
/// the unclipped painter makes of it.
class QtCanvas final : public Canvas {
 public:
  QtCanvas(int width, int height, double scale = 1.0);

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
  bool KeepsPicture() const override { return true; }
  void ClipTo(std::span<const TRect> rects) override;
  void Unclip() override;

  /// The picture as last drawn.
  const QImage& Image() const { return image_; }
  /// The image pixels drawn on since the last call, for a view to show again.
  QRegion TakeChanged();

  /// How the canvas state maps onto Qt, shared with anything that must paint
  /// exactly as this canvas does.
  static QPen PenOf(const CanvasState& state);
  static QBrush BrushOf(const CanvasState& state);
  static QFont FontOf(int32_t points);
  /// The pixels a filled and outlined shape of the box (x1, y1)-(x2, y2)
  /// covers: up to but not including x2 and y2.
  static QRect OutlineBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static QRect FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

 private:
  struct LaidOutText {
    QStaticText text;
    int32_t width = 0;
  };

  /// Brings the painter's pen and brush in line with the canvas state.
  void UsePenAndBrush();
  void UseFont();
  void SmoothEdges(bool smooth);
  const LaidOutText& Layout(std::string_view text);
  /// Starts painter on image with the canvas's scale.
  void Begin(QPainter& painter, QImage& image) const;
  /// The painter of the picture drawn on now, noting what it changes.
  QPainter& Painter();
  /// Makes the painter of target the one drawn with, its pen, brush and font set again.
  void PaintOn(QPainter& target);
  /// The image pixels a rectangle of the drawing reaches into.
  QRect ImageRect(const TRect& r) const;
  /// Copies the clipped pixels of one image of the canvas's size to another.
  void CopyClip(const QImage& from, QImage& to) const;

  int32_t width_;
  int32_t height_;
  bool scaled_;
  QImage image_;
  QPainter painter_;
  /// Clipped drawings go here first; made on the first clip.
  QImage scratch_;
  QPainter scratchPainter_;
  QPainter* target_ = &painter_;
  std::vector<QRect> clip_;
  QRegion changed_;
  bool changedWhole_ = true;
  QFont font_;
  int32_t fontHeight_ = 0;
  int32_t fontSize_ = -1;
  CanvasState applied_;
  bool stateApplied_ = false;
  bool penApplied_ = false;
  TPoint position_;
  std::unordered_map<int32_t, std::unordered_map<std::string, LaidOutText>> layouts_;
};

}  // namespace zendolo::ui
