/*
 * Keeps the geometry of a one-column table up to date without asking the view to size its
 * contents. Inserted rows pass through Measure, which only ever raises widest_, and FitColumn then
 * gives the column that width or the viewport's, whichever is larger. A new or reset model starts
 * the widths over. A font or style change drops the cached character advances and sets the row
 * height anew.
 */
#include "line_list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace zendolo::ui {

LineListView::LineListView(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the list for the next control, as it leaves any list box.
  setTabKeyNavigation(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  FitRowHeight();
}

void LineListView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  // Rows the model already holds are not measured here; only rowsInserted does that.
  ForgetWidths();
  if (model) connect(model, &QAbstractItemModel::modelReset, this, [this] { ForgetWidths(); });
}

void LineListView::ForgetWidths() {
  widestRow_ = -1;
  widest_ = 0;
  FitColumn();
}

QModelIndex LineListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Without Ctrl, QTableView moves Home and End within the current row, which in a single column
  // leads nowhere.
  if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modifiers);
}

void LineListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QTableView::rowsInserted(parent, start, end);
  // The table shows top-level rows only, so child rows must not affect the width.
  if (parent.isValid()) return;
  for (int row = start; row <= end; ++row) Measure(row);
  FitColumn();
}

void LineListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitRowHeight();
    advances_.fill(0);
    const int row = widestRow_;
    widest_ = 0;
    // With widest_ at 0 the remembered row sets the width afresh, at the cost of one row instead
    // of the whole list. The row may have been removed since, hence the range check.
    if (model() && row >= 0 && row < model()->rowCount()) Measure(row);
    FitColumn();
  }
}

void LineListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitColumn();
}

void LineListView::FitRowHeight() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  // An accented capital and a descender together make the height enough for both.
  option.text = QStringLiteral("Ág");
  verticalHeader()->setDefaultSectionSize(style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void LineListView::FitColumn() {
  if (model() && model()->columnCount() > 0) {
    // A widest row of 300 in a viewport of 500 gives a column of 500; one of 800 gives 800, and
    // the view scrolls.
    horizontalHeader()->resizeSection(0, std::max(widest_, viewport()->width()));
  }
}

void LineListView::Measure(int row) {
  const QString text = model()->index(row, 0).data().toString();
  // The style draws item text with this margin on both sides: a focus margin of 2 makes 3, so a
  // text of 100 needs 106.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int width = TextWidth(text) + 2 * margin;
  if (width <= widest_) return;
  widest_ = width;
  widestRow_ = row;
}

int LineListView::TextWidth(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    // "é" (233) is looked up in the table, while an arrow such as U+2192 (8592 and above) is asked
    // of the font each time.
    if (c.unicode() >= advances_.size()) {
      width += fontMetrics().horizontalAdvance(c);
      continue;
    }
    int& advance = advances_[c.unicode()];
    // Zero means not yet measured, so a character without width is stored as 1; otherwise it would
    // be measured at every occurrence.
    if (advance == 0) advance = std::max(fontMetrics().horizontalAdvance(c), 1);
    width += advance;
  }
  return width;
}

}  // namespace zendolo::ui

