/*
 * Checks undo and redo in the graph window by comparing the graph's bytes and the drawn picture
 * with copies taken after each edit. The edits go through the mouse, the mode choice and the menu,
 * and the way back and forth through Ctrl+Z and Ctrl+Y. A second test covers opening a file and
 * the time a run is on.
 */
#include <QAction>
#include <QMenuBar>
#include <string>
#include <vector>

#include "graph_window_fixture.h"
#include "keys.h"

namespace zendolo::ui::test_support {
namespace {

class GraphUndo : public GraphWindowTest {
 protected:
  // The shortcuts need an active window, and a delay of 0 stops the timer.
  void SetUp() override {
    ASSERT_TRUE(Activate(window));
    TypeDelay(QStringLiteral("0"));
  }
  std::string Bytes() const { return window.Graph().GrfBytes(); }
  void Undo() { PressKey(window, Qt::CTRL | Qt::Key_Z); }
  void Redo() { PressKey(window, Qt::CTRL | Qt::Key_Y); }
  bool UndoOn() { return Find<QAction>("Visszavons1").isEnabled(); }
  bool RedoOn() { return Find<QAction>("Mgis1").isEnabled(); }
};

TEST_F(GraphUndo, CtrlZAndCtrlYWalkBackAndForthThroughEveryEditMadeWithTheMouse) {
  std::vector<std::string> states{Bytes()};
  std::vector<QImage> pictures{window.Picture()};
  // Bytes and pictures share an index, with the untouched window at 0. Eight edits make nine
  // states, so the loop below undoes from 8 down to 0, and an edit entered as two undo steps would
  // fail there.
  const auto keep = [&] {
    states.push_back(Bytes());
    pictures.push_back(window.Picture());
  };
  for (QPoint p : {kA, kB, kC}) {
    RightClick(p);
    keep();
  }
  Drag(kC, kC + QPoint(150, 0));
  keep();
  AddArc(kA, kB);
  keep();
  Select("RadioGroup1", 2);
  Press(Qt::RightButton, kA);
  Release(Qt::RightButton, kB);
  keep();
  Select("RadioGroup1", 1);
  RightClick(kB);
  keep();
  Choose("Irnytatlan1");
  keep();
  for (std::size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(UndoOn());
    Undo();
    ASSERT_EQ(Bytes(), states[k - 1]) << k - 1;
    ASSERT_EQ(window.Picture(), pictures[k - 1]) << k - 1;
  }
  EXPECT_FALSE(UndoOn());
  for (std::size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(RedoOn());
    Redo();
    ASSERT_EQ(Bytes(), states[k]) << k;
    ASSERT_EQ(window.Picture(), pictures[k]) << k;
  }
  EXPECT_FALSE(RedoOn());
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST_F(GraphUndo, TheEditMenuUndoesAnOpenAndIsOffWhileARunIsOn) {
  TempFolder folder;
  WriteBytes(folder / "g.grf", "0\r\n1\t50\t50\t2\t3\r\n2\t200\t50\r\n");
  DrawThreeVertices();
  const std::string drawn = Bytes();
  platform.Answer(folder / "g.grf");
  Choose("Megnyit1");
  EXPECT_EQ(window.Graph().VertexCount(), 2);
  QMenu& edit = Find<QMenu>("Szerkeszts1");
  EXPECT_EQ(edit.title(), QStringLiteral("&Szerkesztés"));
  EXPECT_EQ(Find<QAction>("Visszavons1").text(), QStringLiteral("&Visszavonás"));
  EXPECT_EQ(Find<QAction>("Mgis1").text(), QStringLiteral("&Mégis"));
  Choose("Visszavons1");
  EXPECT_EQ(Bytes(), drawn);

  Click("lepesinit");
  EXPECT_FALSE(UndoOn());
  EXPECT_FALSE(RedoOn());
  Undo();
  EXPECT_EQ(Bytes(), drawn);
  Click("step");
  Click("reset");
  EXPECT_TRUE(UndoOn());
  EXPECT_TRUE(RedoOn());
  Undo();
  // The redo entry survived the run. This undo changes the bytes but leaves three vertices, so it
  // took back the last edit of the drawing, which added none.
  EXPECT_EQ(window.Graph().VertexCount(), 3) << "the run entered no edit";
  EXPECT_NE(Bytes(), drawn);
}

}  // namespace
}  // namespace zendolo::ui::test_support
