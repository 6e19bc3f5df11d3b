#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "draw/mouse_button.h"
#include "sheet_canvas.h"

namespace zendolo::ui {

/// Shows a canvas's picture at the screen scale and hands the mouse to the
/// core: presses and releases with their button, and every move, in the
/// pixels of the picture at its own size. While a button is held the view
/// keeps receiving the mouse, so a position may lie outside it.
/// A click takes the focus from an edit, so the keys go to the window's run.
class ImageView final : public QWidget {
  Q_OBJECT

 public:
  using ButtonHandler = std::function<void(MouseButton, int, int)>;
  using MoveHandler = std::function<void(int, int)>;

  ImageView(const SheetCanvas& canvas, QWidget* parent);

  /// Takes the size of the shown picture after the canvas changed its scale.
  void Rescaled();
  /// The picture's pixel a position in the view shows.
  QPoint ToPicture(QPointF at) const;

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
  const SheetCanvas& canvas_;
  ButtonHandler down_;
  ButtonHandler up_;
  MoveHandler move_;
};

}  // namespace zendolo::ui
