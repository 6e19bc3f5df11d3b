#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace zendolo::ui {

/// "Mi történt?": the sentence on the step just made, under a window's run
/// controls, with the run's recent lines as its tooltip. The same sentence is
/// the accessible description of the drawing it tells about, and each new one
/// is announced, so a screen reader says what the picture shows.
class StepLineView final {
 public:
  /// The label goes onto parent; described is the window's drawing.
  StepLineView(QWidget& parent, QWidget& described);

  /// Shows line and, newest last, the recent lines (Windows-1250); nothing
  /// changes, and nothing is announced, when they are what is shown.
  void Show(const std::string& line, const std::vector<std::string>& recent);

  QLabel label;

 private:
  QWidget& described_;
};

}  // namespace zendolo::ui
