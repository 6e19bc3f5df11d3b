#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace zendolo::ui {

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setFixedSize(image.size());
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  painter.drawImage(0, 0, image_);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const auto button = CoreButton(event->button());
  const QPoint p = event->position().toPoint();
  if (button && down_) down_(*button, p.x(), p.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = CoreButton(event->button());
  const QPoint p = event->position().toPoint();
  if (button && up_) up_(*button, p.x(), p.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (move_) move_(p.x(), p.y());
}

}  // namespace zendolo::ui
