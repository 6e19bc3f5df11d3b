#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "text/sinks.h"

namespace zendolo::ui {

/// A list box's lines as the core writes them: kept as Windows-1250 bytes and
/// converted only when a view asks for a visible row, so appending stays cheap
/// for hundreds of thousands of lines.
class LineListModel final : public QAbstractListModel, public LineSink {
  Q_OBJECT

 public:
  explicit LineListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int i) const override { return lines_.at(static_cast<std::size_t>(i)); }
  void ReplaceLast(std::string_view line) override;
  using LineSink::Append;
  void Append(std::string_view line) override;
  void Append(std::string&& line) override;
  void Clear() override;
  void Truncate(int count) override;

  /// Every row this many pixels high; 0 leaves the height to the view.
  void SetRowHeight(int pixels) { rowHeight_ = pixels; }

 private:
  int rowHeight_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace zendolo::ui
