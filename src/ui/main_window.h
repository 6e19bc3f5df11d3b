#pragma once

#include <QMainWindow>

namespace zendolo::ui {

/// The main window: an empty frame whose topic menu shows the two animation
/// windows. Closing it ends the program.
class TFoAblak final : public QMainWindow {
  Q_OBJECT

 public:
  /// The two windows need not be built yet; they are first used from the menu.
  TFoAblak(QWidget& graphWindow, QWidget& matchingWindow, QWidget* parent = nullptr);

 private:
  void Grfalgoritmusok1Click();
  void Mintaillesztalgoritmusok1Click();

  QWidget& graphWindow_;
  QWidget& matchingWindow_;
};

/// Shows a window, once: a hidden or minimised one becomes visible, and it
/// comes to the front without blocking the others.
void ShowWindow(QWidget& window);

}  // namespace zendolo::ui
