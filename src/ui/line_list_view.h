#pragma once

#include <QTableView>
#include <array>

namespace zendolo::ui {

/// A list box of many result lines: one column of rows of one height, laid
/// out by arithmetic rather than row by row, so a row appended to a list of a
/// hundred thousand costs what it costs in an empty one. The column is as wide
/// as the widest row seen since the list was last emptied, so a long row can
/// be scrolled to.
class LineListView final : public QTableView {
  Q_OBJECT

 public:
  explicit LineListView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

 protected:
  /// Home and End go to the first and the last row, as in a list box.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitRowHeight();
  void FitColumn();
  void Measure(int row);
  void ForgetWidths();
  /// The width of a text as the sum of its characters' advances, which the
  /// kerning of a pair can only make smaller: cheap enough for every row.
  int TextWidth(const QString& text);

  /// The widest row seen and its width, which is measured again when the font changes.
  int widestRow_ = -1;
  int widest_ = 0;
  /// The advances of the Latin characters in the view's font, 0 until measured.
  std::array<int, 0x180> advances_{};
};

}  // namespace zendolo::ui
