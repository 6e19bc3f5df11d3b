#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
    windows.FoAblak.findChild<QAction*>(QString::fromLatin1(menuItem))->trigger();
  }
  template <class W = QWidget>
  W& InMatching(const char* name) {
    return *windows.mintaillesztok.findChild<W*>(QString::fromLatin1(name));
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
    QTimer::singleShot(0, &window, std::move(ending));
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(500);
    return QApplication::exec();
  }

  ScriptedPlatform platform;
  ProgramWindows windows;
};

TEST_F(ProgramWindowsTest, StartUpMakesFourWindowsAndShowsOnlyTheMaximisedMainWindow) {
  const QWidgetList all = QApplication::topLevelWidgets();
  for (const QWidget* w : std::initializer_list<const QWidget*>{
           &windows.FoAblak, &windows.Form1, &windows.Form2, &windows.mintaillesztok}) {
    EXPECT_TRUE(all.contains(w)) << w->objectName().toStdString();
  }
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_TRUE(windows.FoAblak.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(windows.FoAblak.windowTitle(), QStringLiteral("Zendolo"));
  EXPECT_FALSE(windows.Form1.isVisible());
  EXPECT_FALSE(windows.Form2.isVisible());
  EXPECT_FALSE(windows.mintaillesztok.isVisible());

  const QList<QAction*> topics = windows.FoAblak.findChild<QMenu*>(QStringLiteral("Men1"))->actions();
  ASSERT_EQ(topics.size(), 2);
  EXPECT_EQ(topics[0]->text(), QStringLiteral("&Gráf algoritmusok"));
  EXPECT_EQ(topics[1]->text(), QStringLiteral("&Mintaillesztő algoritmusok"));
}

/// The top-level windows but the popups, which a menu bar makes as it lays itself out.
qsizetype WindowCount() {
  const QWidgetList all = QApplication::topLevelWidgets();
  return std::count_if(all.begin(), all.end(), [](const QWidget* w) { return w->windowType() != Qt::Popup; });
}

TEST_F(ProgramWindowsTest, TheMenuShowsEachWindowOnceAndBothAtOnce) {
  const qsizetype before = WindowCount();
  Choose("Grfalgoritmusok1");
  Choose("Grfalgoritmusok1");
  EXPECT_TRUE(windows.Form1.isVisible());
  EXPECT_FALSE(windows.mintaillesztok.isVisible());
  windows.Form1.showMinimized();
  Choose("Mintaillesztalgoritmusok1");
  Choose("Grfalgoritmusok1");
  EXPECT_TRUE(windows.mintaillesztok.isVisible());
  EXPECT_TRUE(windows.Form1.isVisible());
  EXPECT_FALSE(windows.Form1.isMinimized());
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_EQ(WindowCount(), before);
}

TEST_F(ProgramWindowsTest, ClosingTheMatchingWindowHidesItAndItsTimedRunGoesOn) {
  Choose("Mintaillesztalgoritmusok1");
  Type("szoveg", QStringLiteral("AABAAAB"));
  Type("minta", QStringLiteral("AAAB"));
  InMatching<QComboBox>("kesleltetes").setEditText(QStringLiteral("100"));
  Click("start");
  EXPECT_TRUE(windows.mintaillesztok.close());
  EXPECT_FALSE(windows.mintaillesztok.isVisible());
  EXPECT_FALSE(windows.mintaillesztok.State().Finished);
  EXPECT_TRUE(QTest::qWaitFor([&] { return windows.mintaillesztok.State().Finished; }, 20000));

  Choose("Mintaillesztalgoritmusok1");
  EXPECT_TRUE(windows.mintaillesztok.isVisible());
  EXPECT_EQ(InMatching<QLineEdit>("szoveg").text(), QStringLiteral("AABAAAB"));
  EXPECT_EQ(windows.mintaillesztok.State().Comparisons, 10);
  EXPECT_TRUE(InMatching("start").isEnabled());
}

TEST_F(ProgramWindowsTest, AHalfFinishedStepRunSurvivesClosingAndShowingAgain) {
  Choose("Mintaillesztalgoritmusok1");
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  Click("step");
  windows.mintaillesztok.close();
  Choose("Mintaillesztalgoritmusok1");
  EXPECT_EQ(windows.mintaillesztok.State().Comparisons, 1);
  EXPECT_EQ(windows.mintaillesztok.State().Cell(2, 1).Color, 0xFF0000);
  EXPECT_TRUE(InMatching("step").isEnabled());
  EXPECT_FALSE(InMatching("start").isEnabled());
  Click("step");
  EXPECT_EQ(windows.mintaillesztok.State().Comparisons, 2);
}

TEST_F(ProgramWindowsTest, ClosingAnotherWindowLeavesTheProgramRunning) {
  Choose("Grfalgoritmusok1");
  EXPECT_EQ(RunUntilTheProgramEnds(windows.Form1), 7);
  EXPECT_FALSE(windows.Form1.isVisible());
  EXPECT_TRUE(windows.FoAblak.isVisible());
}

TEST_F(ProgramWindowsTest, CtrlQEndsTheProgramFromTheMainWindowOnly) {
  EXPECT_EQ(windows.FoAblak.findChild<QAction*>(QStringLiteral("Kilepes1"))->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_Q));
  Choose("Grfalgoritmusok1");
  ASSERT_TRUE(Activate(windows.Form1));
  EXPECT_EQ(RunUntilTheProgramEnds(windows.Form1, [this] { PressKey(windows.Form1, Qt::CTRL | Qt::Key_Q); }), 7);
  EXPECT_TRUE(windows.FoAblak.isVisible());
  ASSERT_TRUE(Activate(windows.FoAblak));
  EXPECT_EQ(RunUntilTheProgramEnds(windows.FoAblak, [this] { PressKey(windows.FoAblak, Qt::CTRL | Qt::Key_Q); }), 0);
  EXPECT_FALSE(windows.FoAblak.isVisible());
}

TEST_F(ProgramWindowsTest, ClosingTheMainWindowEndsTheProgramWhateverTheOthersShow) {
  Choose("Grfalgoritmusok1");
  Choose("Mintaillesztalgoritmusok1");
  windows.Form2.show();
  EXPECT_EQ(RunUntilTheProgramEnds(windows.FoAblak), 0);
  EXPECT_FALSE(windows.FoAblak.isVisible());
}

/// The program's windows started as the program starts them, with what its
/// command line names.
class ProgramStartTest : public ::testing::Test {
 protected:
  ProgramStartTest() : windows(platform.AsPlatform()) {}

  std::filesystem::path Write(const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }

  ScriptedPlatform platform;
  ProgramWindows windows;
  zendolo::test_support::TempFolder folder;
};

TEST_F(ProgramStartTest, AGraphFileNamedOnTheCommandLineOpensInTheGraphWindowInFront) {
  windows.Start(Write("két csúcs.grf", "1\r\n1\t100\t100\t2\t5\r\n2\t300\t100\r\n"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows.Form1.Graph().VertexCount() == 2; }));
  EXPECT_TRUE(windows.FoAblak.isVisible());
  EXPECT_TRUE(windows.Form1.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.Form1));
  EXPECT_TRUE(windows.Form1.Graph().IsUndirected());
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(ProgramStartTest, AFileThatCannotBeReadShowsTheUsualMessageAndTheProgramStaysUp) {
  windows.Start(folder / "missing.grf");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !platform.errors.isEmpty(); }));
  EXPECT_TRUE(windows.Form1.isVisible());
  EXPECT_EQ(windows.Form1.Graph().VertexCount(), 0);
  platform.Answer(folder / "missing.grf");
  windows.Form1.findChild<QAction*>(QStringLiteral("Megnyit1"))->trigger();
  ASSERT_EQ(platform.errors.size(), 2);
  EXPECT_EQ(platform.errors[0], platform.errors[1]) << "the message Megnyitás shows";

  QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QApplication::exec(), 7);
  EXPECT_TRUE(windows.FoAblak.isVisible());
}

TEST(FileArgument, IsTheFirstArgumentAfterTheProgramWithItsBytes) {
  std::string program = "zendolo";
  std::string first = "gr\xE1" "f 1.grf";
  std::string second = "more.grf";
  std::vector<char*> argv{program.data(), first.data(), second.data(), nullptr};
  EXPECT_EQ(FileArgument(1, argv.data()), std::nullopt);
  EXPECT_EQ(FileArgument(3, argv.data()), std::filesystem::path(first));
}

}  // namespace
}  // namespace zendolo::ui::test_support
