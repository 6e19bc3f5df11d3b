#pragma once

#include <QAbstractListModel>
#include <string>

#include "text/line_buffer.h"
#include "text/sinks.h"

namespace zendolo::ui {

/// A list box's lines as the core writes them: kept as Windows-1250 bytes in
/// one buffer and converted only when a view asks for a visible row. The
/// views learn of appended lines in one insertion per batch: when the window
/// repaints after an action, or at the latest on the next turn of the event
/// loop, so a step that writes many rows costs the views one layout.
class LineListModel final : public QAbstractListModel, public LineSink {
  Q_OBJECT

 public:
  explicit LineListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  /// The rows the views have been told of.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // LineSink: every line written, told to the views or not.
  int Count() const override { return static_cast<int>(lines_.Count()); }
  std::string Line(int i) const override { return std::string(lines_.Line(static_cast<std::size_t>(i))); }
  void ReplaceLast(std::string_view line) override;
  using LineSink::Append;
  void Append(std::string_view line) override;
  void Clear() override;
  void Truncate(int count) override;

  /// Tells the views of the lines appended since they last heard, in one insertion.
  void Publish();

  /// Every row this many pixels high; 0 leaves the height to the view.
  void SetRowHeight(int pixels) { rowHeight_ = pixels; }

  const LineBuffer& Buffer() const { return lines_; }

 private:
  void PublishSoon();

  int rowHeight_ = 0;
  int published_ = 0;
  bool publishQueued_ = false;
  LineBuffer lines_;
};

}  // namespace zendolo::ui
