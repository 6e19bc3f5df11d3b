/*
 * Exercises a list model and its view, with signal spies in the place of attached views. A line
 * passes through two stages: Append makes it readable through Count and Line at once, and Publish,
 * or the next turn of the event loop, announces it as a row. Which signal a later change sends
 * depends on whether the line was announced by then. The view tests measure real widgets, so they
 * show the view and let pending events run first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QSignalSpy>

#include "line_list_model.h"
#include "line_list_view.h"

namespace zendolo::ui {
namespace {

QStringList Rows(const LineListModel& model) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row).data().toString();
  return rows;
}

TEST(LineListModel, TruncateRemovesTheRowsBeyondTheCountAndTellsTheViews) {
  LineListModel model;
  for (const char* line : {"a", "b", "c", "d"}) model.Append(line);
  model.Publish();
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  model.Truncate(4);
  model.Truncate(9);
  EXPECT_EQ(removed.count(), 0) << "nothing beyond the lines held";
  // rowsRemoved carries the parent and then the first and last row, both inclusive: cutting a to d
  // down to one line removes rows 1 to 3.
  model.Truncate(1);
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed[0][1].toInt(), 1);
  EXPECT_EQ(removed[0][2].toInt(), 3);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.Line(0), "a");
  model.Truncate(-1);
  EXPECT_EQ(model.rowCount(), 0);
  model.Append("e");
  EXPECT_EQ(model.Line(0), "e");
}

TEST(LineListModel, AppendedLinesReachTheViewsInOneInsertionPerBatch) {
  LineListModel model;
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  for (const char* line : {"a", "b", "c"}) model.Append(line);
  EXPECT_EQ(model.Count(), 3) << "the core reads what it wrote at once";
  EXPECT_EQ(model.Line(2), "c");
  EXPECT_EQ(model.rowCount(), 0) << "the views hear of it in one go";
  // The second Publish finds nothing waiting and must not send an empty insertion, so the spy
  // still counts one.
  model.Publish();
  model.Publish();
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 0);
  EXPECT_EQ(inserted[0][2].toInt(), 2);
  EXPECT_EQ(Rows(model), (QStringList{"a", "b", "c"}));

  model.Append("d");
  model.Append("e");
  QApplication::processEvents();
  ASSERT_EQ(inserted.count(), 2) << "unpublished lines reach the views on the next turn of the event loop";
  EXPECT_EQ(inserted[1][1].toInt(), 3);
  EXPECT_EQ(inserted[1][2].toInt(), 4);
  QApplication::processEvents();
  EXPECT_EQ(inserted.count(), 2);
}

TEST(LineListModel, LinesTheViewsHaveNotSeenChangeWithoutASignal) {
  LineListModel model;
  model.Append("a");
  model.Publish();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.ReplaceLast("A");
  EXPECT_EQ(changed.count(), 1);
  // b is not yet announced, so replacing it sends no dataChanged. c is cut again before a view has
  // heard of it, so there is no rowsRemoved either.
  model.Append("b");
  model.ReplaceLast("B");
  model.Append("c");
  model.Truncate(2);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(removed.count(), 0);
  model.Publish();
  EXPECT_EQ(Rows(model), (QStringList{"A", "B"}));

  LineListModel unseen;
  QSignalSpy unseenReset(&unseen, &QAbstractItemModel::modelReset);
  unseen.Append("x");
  unseen.Clear();
  EXPECT_EQ(unseenReset.count(), 0);
  EXPECT_EQ(unseen.Count(), 0);
  // A and B were announced, so this clear has to reset the views, unlike the clear of the unseen
  // line above.
  model.Append("d");
  model.Clear();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
  QApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 0) << "a publication queued before the clear finds nothing";
}

TEST(LineListView, ARowWiderThanTheListCanBeScrolledToUntilTheListIsEmptied) {
  LineListModel model;
  LineListView view;
  view.setModel(&model);
  view.resize(120, 100);
  view.show();
  const QString wide = QStringLiteral("0,12,#,#,345,6,#,7,#,#,0,12,#,#,345,6,#,7,#,#,");
  for (const char* line : {"1,2,", "0,12,#,#,345,6,#,7,#,#,0,12,#,#,345,6,#,7,#,#,", "3,"}) model.Append(line);
  model.Publish();
  QApplication::processEvents();
  const int needed = view.fontMetrics().horizontalAdvance(wide);
  ASSERT_GT(needed, view.viewport()->width());
  EXPECT_GE(view.horizontalScrollBar()->maximum() + view.viewport()->width(), needed);
  EXPECT_EQ(view.rowHeight(0), view.rowHeight(2)) << "every row one height";
  EXPECT_GE(view.rowHeight(0), view.fontMetrics().height());

  model.Clear();
  model.Append("1,");
  model.Publish();
  QApplication::processEvents();
  // The scroll range must shrink with the content; a width remembered from the removed row would
  // keep it above zero.
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

TEST(LineListView, KeysMoveAsInAListBoxAndTabLeavesIt) {
  QWidget window;
  LineListModel model;
  LineListView view(&window);
  QLineEdit next(&window);
  next.move(0, 120);
  view.setModel(&model);
  for (const char* line : {"a", "b", "c", "d"}) model.Append(line);
  model.Publish();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  view.setFocus();
  view.setCurrentIndex(model.index(1));
  const struct {
    Qt::Key key;
    int row;
  } moves[] = {{Qt::Key_Down, 2}, {Qt::Key_End, 3}, {Qt::Key_Up, 2}, {Qt::Key_Home, 0}};
  for (const auto& move : moves) {
    QTest::keyClick(&view, move.key);
    EXPECT_EQ(view.currentIndex().row(), move.row) << "key " << move.key;
  }
  // Tab hands the focus on instead of moving to another cell, and the current row stays where Home
  // put it.
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_TRUE(next.hasFocus());
  EXPECT_EQ(view.currentIndex().row(), 0);
}

}  // namespace
}  // namespace zendolo::ui
