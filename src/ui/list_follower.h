#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QObject>

namespace zendolo::ui {

/// Keeps a list view on its newest row, the last one, while the user has not
/// scrolled it away from the end: rows appended by a step, and rows taken
/// away by a step back, leave the end in sight. Once the user scrolls up the
/// view stays where it was put, until scrolled back to the end or until the
/// list is emptied for a new run.
class ListFollower final : public QObject {
  Q_OBJECT

 public:
  ListFollower(QAbstractItemView& view, const QAbstractItemModel& model);

 private:
  bool following_ = true;
};

}  // namespace zendolo::ui
