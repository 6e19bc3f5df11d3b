#include "line_list_model.h"

#include <QSize>
#include <algorithm>
#include <cstddef>

#include "encoding.h"

namespace zendolo::ui {

int LineListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(0, rowHeight_);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  return ToQString(lines_[static_cast<std::size_t>(index.row())]);
}

void LineListModel::ReplaceLast(std::string_view line) {
  lines_.back() = line;
  const QModelIndex last = index(Count() - 1);
  emit dataChanged(last, last);
}

void LineListModel::Append(std::string_view line) {
  beginInsertRows(QModelIndex(), Count(), Count());
  lines_.emplace_back(line);
  endInsertRows();
}

void LineListModel::Append(std::string&& line) {
  beginInsertRows(QModelIndex(), Count(), Count());
  lines_.push_back(std::move(line));
  endInsertRows();
}

void LineListModel::Clear() {
  if (lines_.empty()) return;
  beginResetModel();
  lines_.clear();
  lines_.shrink_to_fit();
  endResetModel();
}

void LineListModel::Truncate(int count) {
  const int keep = std::max(count, 0);
  if (keep >= Count()) return;
  beginRemoveRows(QModelIndex(), keep, Count() - 1);
  lines_.resize(static_cast<std::size_t>(keep));
  endRemoveRows();
}

}  // namespace zendolo::ui
