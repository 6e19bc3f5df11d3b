#include <gtest/gtest.h>

#include <QSignalSpy>

#include "line_list_model.h"

namespace zendolo::ui {
namespace {

TEST(LineListModel, TruncateRemovesTheRowsBeyondTheCountAndTellsTheViews) {
  LineListModel model;
  for (const char* line : {"a", "b", "c", "d"}) model.Append(line);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  model.Truncate(4);
  model.Truncate(9);
  EXPECT_EQ(removed.count(), 0) << "nothing beyond the lines held";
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

}  // namespace
}  // namespace zendolo::ui
