/*
 * Feeds list views from a line buffer that may run ahead of them. Append stores the line and
 * queues one Publish for the whole batch; published_ counts the rows the views know and never
 * exceeds Count(). Clear and Truncate notify the views only when rows they know of disappear.
 */
#include "line_list_model.h"

#include <QMetaObject>
#include <QSize>
#include <algorithm>
#include <cstddef>

#include "encoding.h"

namespace zendolo::ui {

int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(0, rowHeight_);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  return ToQString(lines_.Line(static_cast<std::size_t>(index.row())));
}

void LineListModel::ReplaceLast(std::string_view line) {
  lines_.ReplaceLast(line);
  const int last = Count() - 1;
  // A last line not yet published needs no signal, since the views read its text after the
  // insertion.
  if (last >= published_) return;
  const QModelIndex changed = index(last);
  emit dataChanged(changed, changed);
}

void LineListModel::Append(std::string_view line) {
  lines_.Append(line);
  PublishSoon();
}

void LineListModel::Publish() {
  // A queued call may find its lines already published or removed.
  if (published_ >= Count()) return;
  // Both ends are inclusive: with 3 rows published and 5 stored, rows 3 to 4 are inserted.
  beginInsertRows(QModelIndex(), published_, Count() - 1);
  published_ = Count();
  endInsertRows();
}

void LineListModel::PublishSoon() {
  if (publishQueued_) return;
  publishQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        publishQueued_ = false;
        Publish();
      },
      Qt::QueuedConnection);
}

void LineListModel::Clear() {
  if (Count() == 0) return;
  if (published_ == 0) {
    lines_.Clear();
    return;
  }
  beginResetModel();
  lines_.Clear();
  published_ = 0;
  endResetModel();
}

void LineListModel::Truncate(int count) {
  const int keep = std::max(count, 0);
  if (keep >= Count()) return;
  if (keep >= published_) {
    lines_.Truncate(static_cast<std::size_t>(keep));
    return;
  }
  beginRemoveRows(QModelIndex(), keep, published_ - 1);
  lines_.Truncate(static_cast<std::size_t>(keep));
  published_ = keep;
  endRemoveRows();
}

}  // namespace zendolo::ui
