#pragma once

#include <QImage>
#include <optional>

#include "draw/canvas.h"
#include "qt_canvas.h"

namespace zendolo::ui {

/// The canvas a window's drawing is made on. The picture at its own size is
/// what files are saved from and what the window reports; at a screen scale
/// other than 1 every call is also painted on a second canvas at that scale,
/// which the window shows, so the shown drawing is sharp at every size. Text
/// is measured on the picture at its own size, so the drawing's layout does
/// not depend on the scale.
class SheetCanvas final : public Canvas {
 public:
  SheetCanvas(int width, int height) : picture_(width, height), shownSize_(width, height) {}

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polygon(std::span<const TPoint> points) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  int32_t Width() const override { return picture_.Width(); }
  int32_t Height() const override { return picture_.Height(); }
  bool KeepsPicture() const override { return true; }
  void ClipTo(std::span<const TRect> rects) override;
  void Unclip() override;

  /// The picture at its own size, as last drawn.
  const QImage& Image() const { return picture_.Image(); }
  /// The picture as the window shows it, at the screen scale, in the screen's own pixels.
  const QImage& ShownImage() const { return shown_ ? shown_->Image() : picture_.Image(); }
  /// The size the shown picture takes on the screen, in the window's pixels.
  QSize ShownSize() const { return shownSize_; }
  /// What the drawing changed since the last call, in the window's pixels of the shown picture.
  QRegion TakeChanged();

  /// From now on the shown picture is drawn at this scale, for a screen with
  /// this many of its pixels to one of the window's. It starts blank: whoever
  /// draws must draw everything again (the picture generation moves).
  void SetScale(double scale, double pixelRatio);

 private:
  /// Runs a drawing call on the picture and, when there is one, on the shown copy.
  template <class Call>
  void Draw(const Call& call);

  QtCanvas picture_;
  std::optional<QtCanvas> shown_;
  QSize shownSize_;
};

}  // namespace zendolo::ui
