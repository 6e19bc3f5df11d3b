#include <QApplication>
#include <QWheelEvent>
#include <string>

#include "graph_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// n vertices laid out in rows across the sheet; vertex 1 has an arc of
/// weight 1 to each of them (a star), or each to the next (a path).
std::string GraphOf(int n, bool star) {
  std::string grf = "0\r\n";
  for (int k = 1; k <= n; ++k) {
    const int x = 40 + 45 * ((k - 1) % 15);
    const int y = 40 + 60 * ((k - 1) / 15);
    grf += std::to_string(k) + "\t" + std::to_string(x) + "\t" + std::to_string(y);
    if (!star && k < n) grf += "\t" + std::to_string(k + 1) + "\t1";
    for (int to = 2; star && k == 1 && to <= n; ++to) grf += "\t" + std::to_string(to) + "\t1";
    grf += "\r\n";
  }
  return grf;
}

/// The graph window with a path opened from a file, vertex 1 the start and
/// the timer stopped, shown so its lists have their real size.
class FollowingLists : public GraphWindowTest {
 protected:
  void Open(int vertices, bool star = false) {
    WriteBytes(folder / "path.grf", GraphOf(vertices, star));
    platform.Answer(folder / "path.grf");
    Choose("Megnyit1");
    Select("RadioGroup1", 3);
    Press(Qt::LeftButton, {40, 40});
    Release(Qt::LeftButton, {40, 40});
    TypeDelay(QStringLiteral("0"));
    window.show();
  }

  QAbstractItemView& List(const char* name) { return Find<QAbstractItemView>(name); }

  /// Whether the row lies wholly in the part of the list that shows, once
  /// the list has laid out what the step wrote.
  bool RowShows(const char* list, int row) {
    QCoreApplication::processEvents();
    const QAbstractItemView& view = List(list);
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    return rect.isValid() && rect.top() >= 0 && rect.bottom() < view.viewport()->height();
  }
  bool NewestRowShows(const char* list) { return RowShows(list, List(list).model()->rowCount() - 1); }
  int TopRow(const char* list) {
    QCoreApplication::processEvents();
    return List(list).indexAt(QPoint(4, 2)).row();
  }

  /// Turns the mouse wheel over the list: a positive number of notches scrolls up.
  void Wheel(const char* list, int notches) {
    QCoreApplication::processEvents();
    QWidget& viewport = *List(list).viewport();
    const QPointF at(8, 8);
    QWheelEvent wheel(at, viewport.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&viewport, &wheel);
  }

  TempFolder folder;
};

TEST_F(FollowingLists, TheNewestRowsOfDAndPiShowAfterEveryStepOfFloydAndEveryStepBack) {
  Open(6);
  ChooseAlgorithm(ItemOf(kFloyd));
  Click("lepesinit");
  int steps = 0;
  while (Find("step").isEnabled()) {
    Click("step");
    ++steps;
    EXPECT_TRUE(NewestRowShows("d")) << "after step " << steps << " of " << Lines("d").size() << " rows";
    EXPECT_TRUE(NewestRowShows("pi")) << "after step " << steps;
  }
  ASSERT_GT(Lines("d").size(), 3 * List("d").viewport()->height() / List("d").sizeHintForRow(0));
  for (int k = 0; k < 3; ++k) {
    Click("vissza");
    EXPECT_TRUE(NewestRowShows("d")) << "after step back " << k + 1;
    EXPECT_TRUE(NewestRowShows("pi")) << "after step back " << k + 1;
  }
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST_F(FollowingLists, AListScrolledUpByHandStaysUntilScrolledBackToTheEnd) {
  Open(6);
  ChooseAlgorithm(ItemOf(kFloyd));
  Click("lepesinit");
  for (int k = 0; k < 3; ++k) Click("step");
  Wheel("d", 2);
  const int top = TopRow("d");
  ASSERT_FALSE(NewestRowShows("d"));
  Click("step");
  EXPECT_EQ(TopRow("d"), top);
  Click("vissza");
  EXPECT_EQ(TopRow("d"), top);
  EXPECT_TRUE(NewestRowShows("pi"));

  Wheel("d", -1000);
  Click("step");
  EXPECT_TRUE(NewestRowShows("d"));

  Wheel("d", 1000);
  ASSERT_EQ(TopRow("d"), 0);
  Click("reset");
  Click("lepesinit");
  for (int k = 0; k < 3; ++k) Click("step");
  EXPECT_TRUE(NewestRowShows("d")) << "a new run follows again";
}

TEST_F(FollowingLists, AStackDeeperThanTheListShowsItsTop) {
  Open(15);
  ChooseAlgorithm(ItemOf(kDfs));
  Click("lepesinit");
  for (int k = 0; k < 15; ++k) Click("step");
  ASSERT_EQ(Lines("verem").size(), 15);
  EXPECT_EQ(Lines("verem").front(), QStringLiteral("15"));
  EXPECT_TRUE(RowShows("verem", 0));
}

TEST_F(FollowingLists, ALongQueueShowsItsNewestEnd) {
  Open(30, true);
  ChooseAlgorithm(ItemOf(kBfs));
  Click("lepesinit");
  Click("step");
  QLineEdit& queue = Find<QLineEdit>("sor");
  ASSERT_TRUE(queue.text().endsWith(QStringLiteral(",30")));
  ASSERT_GT(queue.fontMetrics().horizontalAdvance(queue.text()), queue.width());
  queue.grab();  // the edit scrolls its text as it paints
  EXPECT_TRUE(queue.rect().contains(queue.inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
  EXPECT_EQ(queue.cursorPosition(), queue.text().size());
}

}  // namespace
}  // namespace zendolo::ui::test_support
