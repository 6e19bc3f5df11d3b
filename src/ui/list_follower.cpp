#include "list_follower.h"

#include <QScrollBar>

namespace zendolo::ui {

// The view lays out new rows when it next gets to it, and only then learns
// how far it can scroll; following its scroll bar's range does the scrolling
// once per layout, however many rows a step wrote.
ListFollower::ListFollower(QAbstractItemView& view, const QAbstractItemModel& model) {
  QScrollBar& bar = *view.verticalScrollBar();
  connect(&bar, &QScrollBar::rangeChanged, this, [this, &bar](int, int max) {
    if (following_ || bar.value() >= max) {
      following_ = true;
      bar.setValue(max);
    }
  });
  connect(&bar, &QScrollBar::valueChanged, this, [this, &bar](int value) { following_ = value >= bar.maximum(); });
  connect(&model, &QAbstractItemModel::modelReset, this, [this] { following_ = true; });
}

}  // namespace zendolo::ui
