#pragma once

#include <QAction>
#include <QMainWindow>
#include <functional>

namespace zendolo::ui {

/// The main window: an empty frame whose topic menu shows the two animation
/// windows. Closing it, also with the platform's quit key (Ctrl+Q), ends the
/// program.
class TFoAblak final : public QMainWindow {
  Q_OBJECT

 public:
  /// The menu's two items run showGraphWindow and showMatchingWindow; the
  /// windows they show need not exist until an item is chosen.
  TFoAblak(std::function<void()> showGraphWindow, std::function<void()> showMatchingWindow,
           QWidget* parent = nullptr);

 private:
  void Grfalgoritmusok1Click();
  void Mintaillesztalgoritmusok1Click();

  std::function<void()> showGraphWindow_;
  std::function<void()> showMatchingWindow_;
  QAction Kilepes1;
};

/// Shows a window, once: a hidden or minimised one becomes visible, and it
/// comes to the front without blocking the others.
void ShowWindow(QWidget& window);

}  // namespace zendolo::ui
