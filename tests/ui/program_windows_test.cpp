/*
 * Runs the program's windows together in one process and checks how they are made, shown, closed
 * and ended. ProgramWindowsTest starts with the main window shown and reaches the others through
 * its menu actions, while ProgramStartTest leaves the start to each test so that it can pass a
 * file. Whether the program ends is read from the event loop's exit code: 0 means it ended by
 * itself, 7 that a timer had to stop the loop. Work that goes on after a call returns is awaited
 * with qWaitFor, which keeps events running.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keys.h"
#include "program_windows.h"
#include "scripted_platform.h"
#include "temp_folder.h"

namespace zendolo::ui::test_support {
namespace {

/// The program's windows as start-up makes them, offscreen.
class ProgramWindowsTest : public ::testing::Test {
 protected:
  ProgramWindowsTest() : windows(platform.AsPlatform()) { windows.ShowMainWindow(); }

  void Choose(const char* menuItem) {
    // The name must be the object name of an action below the main window, because findChild
    // returns null for an unknown one and the result is used unchecked.
    windows.FoAblak.findChild<QAction*>(QString::fromLatin1(menuItem))->trigger();
  }
  template <class W = QWidget>
  W& InMatching(const char* name) {
    return *windows.mintaillesztok().findChild<W*>(QString::fromLatin1(name));
  }
  void Type(const char* edit, const QString& text) { InMatching<QLineEdit>(edit).setText(text); }
  void Click(const char* button) { QTest::mouseClick(&InMatching<QPushButton>(button), Qt::LeftButton); }

  /// Runs the event loop until the program ends or, failing that, gives up
  /// with exit code 7; returns the loop's exit code.
  static int RunUntilTheProgramEnds(QWidget& toClose) {
    return RunUntilTheProgramEnds(toClose, [&toClose] { toClose.close(); });
  }
  /// The same with what ends it done to a window once the loop runs.
  static int RunUntilTheProgramEnds(QWidget& window, std::function<void()> ending) {
    // Queued rather than called directly, because a request to quit made before exec has no loop
    // to end and would be lost.
    QTimer::singleShot(0, &window, std::move(ending));
    // A local timer, so it dies with this call and cannot stop the loop of a later one.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(500);
    return QApplication::exec();
  }

  // Declared before windows, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the platform outlives the windows.
  ScriptedPlatform platform;
  ProgramWindows windows;
};

/// The names of the program's top-level windows made so far, as made.
QStringList WindowsMade() {
  QStringList names;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (QStringList{"FoAblak", "Form1", "Form2", "mintaillesztok"}.contains(w->objectName())) names << w->objectName();
  }
  // Qt gives top-level widgets in no promised order. The sort is case-sensitive, so expected lists
  // put "mintaillesztok" after the capitalised names.
  names.sort();
  return names;
}

TEST_F(ProgramWindowsTest, StartUpShowsOnlyTheMaximisedMainWindowAndMakesTheOthersWhenFirstShown) {
  EXPECT_EQ(WindowsMade(), QStringList{"FoAblak"});
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_TRUE(windows.FoAblak.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(windows.FoAblak.windowTitle(), QStringLiteral("Zendolo"));

  const QList<QAction*> topics = windows.FoAblak.findChild<QMenu*>(QStringLiteral("Men1"))->actions();
  ASSERT_EQ(topics.size(), 2);
  EXPECT_EQ(topics[0]->text(), QStringLiteral("&Gráf algoritmusok"));
  EXPECT_EQ(topics[1]->text(), QStringLiteral("&Mintaillesztő algoritmusok"));

  Choose("Grfalgoritmusok1");
  EXPECT_EQ(WindowsMade(), (QStringList{"FoAblak", "Form1", "Form2"})) << "the graph window with the help it uses";
  EXPECT_FALSE(windows.Form2().isVisible());
  Choose("Mintaillesztalgoritmusok1");
  EXPECT_EQ(WindowsMade(), (QStringList{"FoAblak", "Form1", "Form2", "mintaillesztok"}));
  EXPECT_FALSE(windows.Form2().isVisible());
}

/// The top-level windows but the popups, which a menu bar makes as it lays itself out.
qsizetype WindowCount() {
  const QWidgetList all = QApplication::topLevelWidgets();
  return std::count_if(all.begin(), all.end(), [](const QWidget* w) { return w->windowType() != Qt::Popup; });
}

/// The image-format plugins this process has loaded, from its memory map.
QStringList LoadedImageFormatPlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  // The placeholder makes the list non-empty, so where there is no memory map the start-up test
  // skips instead of passing without having checked anything.
  if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no memory map)")};
  QStringList plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype at = line.indexOf("/imageformats/");
    // A library is usually mapped in several pieces, each with its own line. Cutting the line at
    // the folder name drops the differing addresses, so the pieces count as one plugin.
    if (at >= 0 && !plugins.contains(QString::fromUtf8(line.mid(at)))) plugins << QString::fromUtf8(line.mid(at));
  }
  return plugins;
}

TEST(ProgramStartUp, ShowsTheMainWindowWithoutLoadingAnImageFormatPluginAndItsIconsStillDraw) {
  // Checked before any window is made, as a loaded plugin would leave no way to tell who loaded
  // it. This is why the test does not use the fixture, whose constructor already shows the main
  // window.
  if (!LoadedImageFormatPlugins().isEmpty()) GTEST_SKIP() << "an earlier test in this process loaded them";
  ScriptedPlatform platform;
  ProgramWindows windows(platform.AsPlatform());
  windows.ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.FoAblak));
  windows.FoAblak.repaint();
  EXPECT_EQ(LoadedImageFormatPlugins().join(u' ').toStdString(), "");

  auto* overflow = windows.FoAblak.menuBar()->findChild<QToolButton*>();
  ASSERT_NE(overflow, nullptr);
  const QImage drawn = overflow->icon().pixmap(16, 16).toImage();
  // Given no base style, a proxy style uses the platform's native one, so the expected icon does
  // not come from the style the program has set.
  QProxyStyle platformStyle;
  const QImage expected =
      platformStyle.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, overflow).pixmap(16, 16).toImage();
  EXPECT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn, expected) << "the menu bar's overflow icon, read when first drawn";
}

TEST_F(ProgramWindowsTest, TheMenuShowsEachWindowOnceAndBothAtOnce) {
  Choose("Mintaillesztalgoritmusok1");
  Choose("Grfalgoritmusok1");
  windows.mintaillesztok().close();
  windows.Form1().close();
  // Counted once both windows exist, so a second copy made by any later menu choice would raise
  // the number.
  const qsizetype made = WindowCount();
  Choose("Grfalgoritmusok1");
  Choose("Grfalgoritmusok1");
  EXPECT_TRUE(windows.Form1().isVisible());
  EXPECT_FALSE(windows.mintaillesztok().isVisible());
  windows.Form1().showMinimized();
  Choose("Mintaillesztalgoritmusok1");
  Choose("Grfalgoritmusok1");
  EXPECT_TRUE(windows.mintaillesztok().isVisible());
  EXPECT_TRUE(windows.Form1().isVisible());
  EXPECT_FALSE(windows.Form1().isMinimized());
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_EQ(WindowCount(), made);
}

TEST_F(ProgramWindowsTest, ClosingTheMatchingWindowHidesItAndItsTimedRunGoesOn) {
  Choose("Mintaillesztalgoritmusok1");
  Type("szoveg", QStringLiteral("AABAAAB"));
  Type("minta", QStringLiteral("AAAB"));
  InMatching<QComboBox>("kesleltetes").setEditText(QStringLiteral("100"));
  Click("start");
  EXPECT_TRUE(windows.mintaillesztok().close());
  EXPECT_FALSE(windows.mintaillesztok().isVisible());
  // Still unfinished here, which proves that the window was closed in the middle of the run.
  EXPECT_FALSE(windows.mintaillesztok().State().Finished);
  EXPECT_TRUE(QTest::qWaitFor([&] { return windows.mintaillesztok().State().Finished; }, 20000));

  Choose("Mintaillesztalgoritmusok1");
  EXPECT_TRUE(windows.mintaillesztok().isVisible());
  EXPECT_EQ(InMatching<QLineEdit>("szoveg").text(), QStringLiteral("AABAAAB"));
  // Comparing left to right at each of the four positions gives this number: 3 at the first, 2 at
  // the second, 1 at the third and 4 for the match, 10 in all.
  EXPECT_EQ(windows.mintaillesztok().State().Comparisons, 10);
  EXPECT_TRUE(InMatching("start").isEnabled());
}

TEST_F(ProgramWindowsTest, AHalfFinishedStepRunSurvivesClosingAndShowingAgain) {
  Choose("Mintaillesztalgoritmusok1");
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  Click("step");
  windows.mintaillesztok().close();
  Choose("Mintaillesztalgoritmusok1");
  EXPECT_EQ(windows.mintaillesztok().State().Comparisons, 1);
  EXPECT_EQ(windows.mintaillesztok().State().Cell(2, 1).Color, 0xFF0000);
  EXPECT_TRUE(InMatching("step").isEnabled());
  EXPECT_FALSE(InMatching("start").isEnabled());
  // The count goes from 1 to 2, so the run continues where it stood rather than starting over.
  Click("step");
  EXPECT_EQ(windows.mintaillesztok().State().Comparisons, 2);
}

TEST_F(ProgramWindowsTest, ClosingAnotherWindowLeavesTheProgramRunning) {
  Choose("Grfalgoritmusok1");
  EXPECT_EQ(RunUntilTheProgramEnds(windows.Form1()), 7);
  EXPECT_FALSE(windows.Form1().isVisible());
  EXPECT_TRUE(windows.FoAblak.isVisible());
}

TEST_F(ProgramWindowsTest, CtrlQEndsTheProgramFromTheMainWindowOnly) {
  EXPECT_EQ(windows.FoAblak.findChild<QAction*>(QStringLiteral("Kilepes1"))->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_Q));
  Choose("Grfalgoritmusok1");
  // A window shortcut reacts only in the active window, so each window is activated before its key
  // press. Form1 comes first, while the main window must still be open afterwards.
  ASSERT_TRUE(Activate(windows.Form1()));
  EXPECT_EQ(RunUntilTheProgramEnds(windows.Form1(), [this] { PressKey(windows.Form1(), Qt::CTRL | Qt::Key_Q); }), 7);
  EXPECT_TRUE(windows.FoAblak.isVisible());
  ASSERT_TRUE(Activate(windows.FoAblak));
  EXPECT_EQ(RunUntilTheProgramEnds(windows.FoAblak, [this] { PressKey(windows.FoAblak, Qt::CTRL | Qt::Key_Q); }), 0);
  EXPECT_FALSE(windows.FoAblak.isVisible());
}

TEST_F(ProgramWindowsTest, ClosingTheMainWindowEndsTheProgramWhateverTheOthersShow) {
  Choose("Grfalgoritmusok1");
  Choose("Mintaillesztalgoritmusok1");
  // With this, three other windows are visible, so the exit code 0 below cannot come from the last
  // window having closed.
  windows.Form2().show();
  EXPECT_EQ(RunUntilTheProgramEnds(windows.FoAblak), 0);
  EXPECT_FALSE(windows.FoAblak.isVisible());
}

/// The program's windows started as the program starts them, with what its
/// command line names.
class ProgramStartTest : public ::testing::Test {
 protected:
  ProgramStartTest() : windows(platform.AsPlatform()) {}

  std::filesystem::path Write(const char* name, const std::string& bytes) {
    // Binary mode keeps the \r\n line ends as given. The unnamed stream is destroyed at the end of
    // this statement, so the file is written and closed before its path is returned.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }

  ScriptedPlatform platform;
  ProgramWindows windows;
  zendolo::test_support::TempFolder folder;
};

TEST_F(ProgramStartTest, AGraphFileNamedOnTheCommandLineOpensInTheGraphWindowInFront) {
  windows.Start(Write("két csúcs.grf", "1\r\n1\t100\t100\t2\t5\r\n2\t300\t100\r\n"));
  // Waits for the graph instead of reading it at once, as the file may be opened only after Start
  // has returned.
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows.Form1().Graph().VertexCount() == 2; }));
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_TRUE(windows.Form1().isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.Form1()));
  EXPECT_TRUE(windows.Form1().Graph().IsUndirected());
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(ProgramStartTest, AFileThatCannotBeReadShowsTheUsualMessageAndTheProgramStaysUp) {
  windows.Start(folder / "missing.grf");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !platform.errors.isEmpty(); }));
  EXPECT_TRUE(windows.Form1().isVisible());
  EXPECT_EQ(windows.Form1().Graph().VertexCount(), 0);
  // Sets the same missing file as the answer for the open command, so that both ways of opening it
  // can be compared by their messages.
  platform.Answer(folder / "missing.grf");
  windows.Form1().findChild<QAction*>(QStringLiteral("Megnyit1"))->trigger();
  ASSERT_EQ(platform.errors.size(), 2);
  EXPECT_EQ(platform.errors[0], platform.errors[1]) << "the message Megnyitás shows";

  // Exit code 7 can come only from this timer, so getting it back shows that the failed opening
  // did not end the program.
  QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QApplication::exec(), 7);
  EXPECT_TRUE(windows.FoAblak.isVisible());
}

TEST(FileArgument, IsTheFirstArgumentAfterTheProgramWithItsBytes) {
  std::string program = "zendolo";
  // The literal is split because the f would otherwise be read as another digit of the hex escape.
  // The byte E1 followed by f is not valid UTF-8, so a conversion through Unicode could change the
  // name.
  std::string first = "gr\xE1" "f 1.grf";
  std::string second = "more.grf";
  std::vector<char*> argv{program.data(), first.data(), second.data(), nullptr};
  EXPECT_EQ(FileArgument(1, argv.data()), std::nullopt);
  EXPECT_EQ(FileArgument(3, argv.data()), std::filesystem::path(first));
}

}  // namespace
}  // namespace zendolo::ui::test_support
