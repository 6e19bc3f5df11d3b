/*
 * Paints the canvas's scaled picture and passes mouse events to the handlers set from outside, in
 * coordinates of the unscaled picture. The canvas holds the image and its scale; the view keeps
 * only a reference, so the canvas must outlive it, and Rescaled must follow each change of scale.
 */
#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zendolo::ui {

ImageView::ImageView(const SheetCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setFixedSize(canvas.ShownSize());
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::Rescaled() {
  setFixedSize(canvas_.ShownSize());
  update();
}

QPoint ImageView::ToPicture(QPointF at) const {
  const QSize shown = canvas_.ShownSize();
  // The picture's pixel under the middle of the view's pixel: at scale 1 the pixel itself.
  const auto map = [](double v, int picture, int view) {
    // With 100 pixels shown as 200, view pixel 5 gives 5.5 * 100 / 200 = 2.75, so 2. The outer
    // floor keeps -1 at -1, where a bare cast would give 0.
    return static_cast<int>(std::floor((std::floor(v) + 0.5) * picture / view));
  };
  return {map(at.x(), canvas_.Width(), shown.width()), map(at.y(), canvas_.Height(), shown.height())};
}

std::optional<MouseButton> ImageView::CoreButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn for the screen's pixels, so it lands on them one to one.
  painter.drawImage(QRect(QPoint(0, 0), canvas_.ShownSize()), canvas_.ShownImage());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const auto button = CoreButton(event->button());
  const QPoint p = ToPicture(event->position());
  if (button && down_) down_(*button, p.x(), p.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = CoreButton(event->button());
  const QPoint p = ToPicture(event->position());
  if (button && up_) up_(*button, p.x(), p.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToPicture(event->position());
  if (move_) move_(p.x(), p.y());
}

}  // namespace zendolo::ui
