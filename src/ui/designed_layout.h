#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace zendolo::ui {

/// The arrangement a window's controls were designed in, kept so the whole
/// content can be shown at any scale: every control placed under the root
/// (see Place) keeps its designed place and font, and at a scale both are
/// multiplied by it, so the arrangement stays the designed one. Controls that
/// size themselves to their text take their natural size in the scaled font.
class DesignedLayout {
 public:
  /// Records the root's font and the place and font of every control placed under it.
  explicit DesignedLayout(QWidget& root);

  void Apply(double scale) const;
  /// The designed size of the root: its controls with the designed border beyond the farthest.
  QSize Extent() const { return extent_; }

  /// The designed place as Place records it on a control.
  static void Record(QWidget& widget, QRect place);

 private:
  struct Designed {
    QPointer<QWidget> widget;
    QRect place;
    QFont font;
  };

  QWidget& root_;
  QFont rootFont_;
  std::vector<Designed> controls_;
  QSize extent_;
};

/// A font as large as the given one at a scale, to the whole pixel below.
QFont ScaledFont(const QFont& font, double scale);

}  // namespace zendolo::ui
