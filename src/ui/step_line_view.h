#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace zendolo::ui {

/// "Mi történt?": the sentence on the step just made, under a window's run
/// controls, with the run's recent lines, newest last, as its tooltip. The same sentence is
/// the accessible description of the drawing it tells about, and each new one
/// is announced, so that a screen reader says what the picture shows.
class StepLineView final {
 public:
  /// The label goes onto parent.
  explicit StepLineView(QWidget& parent);

  /// The window's drawing, which the line describes.
  void Describe(QWidget& drawing) { drawing_ = &drawing; }
  /// Shows line and the recent lines (Windows-1250); the drawing's
  /// description, and so its announcement, changes only with the line.
  void Show(const std::string& line, const std::vector<std::string>& recent);

  QLabel label;

 private:
  QPointer<QWidget> drawing_;
};

}  // namespace zendolo::ui
