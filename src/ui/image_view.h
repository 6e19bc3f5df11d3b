#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "draw/mouse_button.h"

namespace zendolo::ui {

/// Shows a picture 1:1 and hands the mouse to the core: presses and releases
/// with their button, and every move, in the picture's pixels. While a button
/// is held the view keeps receiving the mouse, so a position may lie outside it.
/// A click takes the focus from an edit, so the keys go to the window's run.
class ImageView final : public QWidget {
  Q_OBJECT

 public:
  using ButtonHandler = std::function<void(MouseButton, int, int)>;
  using MoveHandler = std::function<void(int, int)>;

  ImageView(const QImage& image, QWidget* parent);

  void OnMouseDown(ButtonHandler handler) { down_ = std::move(handler); }
  void OnMouseUp(ButtonHandler handler) { up_ = std::move(handler); }
  void OnMouseMove(MoveHandler handler) { move_ = std::move(handler); }

  /// The core's button for a Qt button; none for the buttons it does not know.
  static std::optional<MouseButton> CoreButton(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const QImage& image_;
  ButtonHandler down_;
  ButtonHandler up_;
  MoveHandler move_;
};

}  // namespace zendolo::ui
