/*
 * Checks that windows, their tool windows and their scaled drawings fit the screen the tests run
 * on. Helpers turn widgets into global rectangles, so that frames can be compared with the screen,
 * the main menu and the controls beneath them. The ScreenFit tests open windows through menu
 * actions, the graph tests compare clicks, saved files and redraws at different scales, and the
 * typed tests put both animation windows through the scale keys and full screen. Expected sizes
 * come from the current scale or the screen, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <utility>

#include "graph_window_fixture.h"
#include "keys.h"
#include "matching_window_fixture.h"
#include "program_windows.h"
#include "pseudocode_window.h"
#include "scaled_content.h"
#include "text_fit.h"

// Run on the screens students have: see tests/CMakeLists.txt for the screen
// files and scales these tests are run with.

namespace zendolo::ui::test_support {
namespace {

// The available area leaves out what the desktop reserves, such as a task bar, and belongs to the
// screen the window is on now.
QRect ScreenArea(const QWidget& window) { return window.screen()->availableGeometry(); }

// Global coordinates, so the result can be intersected with the frame of another top-level window.
QRect OnScreen(const QWidget& control) { return {control.mapToGlobal(QPoint(0, 0)), control.size()}; }

/// The controls of a window a frame lies over: every visible button, edit,
/// list and combo box; only the drawing may be covered.
QStringList ControlsUnder(const QWidget& window, const QRect& frame) {
  QStringList under;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
    // findChildren() also descends into owned top-level windows, such as the pseudocode window;
    // comparing window() keeps their controls out. Unnamed widgets are passed over, since the name
    // is what gets reported.
    if (control && w->window() == &window && !w->objectName().isEmpty() && w->isVisibleTo(&window) &&
        OnScreen(*w).intersects(frame)) {
      under << w->objectName();
    }
  }
  return under;
}

ScaledContent& ContentOf(QWidget& window) {
  return *window.findChild<ScaledContent*>(QStringLiteral("tartalom"));
}

/// The content shown whole, as large as the window allows in one direction.
void ExpectContentFills(QWidget& window) {
  ScaledContent& content = ContentOf(window);
  const QSize shown = content.widget()->size();
  const QSize room = content.viewport()->size();
  EXPECT_LE(shown.width(), room.width());
  EXPECT_LE(shown.height(), room.height());
  // Keeping the proportions usually fills only one direction, and rounding may cost a pixel there.
  // In a room of 800x600, content of 800x500 passes because the width leaves 0; 700x500 fails with
  // 100 left both ways.
  EXPECT_TRUE(room.width() - shown.width() <= 1 || room.height() - shown.height() <= 1)
      << shown.width() << "x" << shown.height() << " in " << room.width() << "x" << room.height();
}

void ExpectShownAtItsScale(QWidget& window, const QImage& picture) {
  const double scale = ContentOf(window).Scale();
  // The picture keeps its own size and only the widget showing it is scaled: 700x350 at a scale of
  // 1.5 must be shown as 1050x525.
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Image1"))->size(),
            QSize(qRound(picture.width() * scale), qRound(picture.height() * scale)));
}

// ---- Windows opened from the menu, and their tool windows ----

class ScreenFit : public ::testing::Test {
 protected:
  ScreenFit() : windows(platform.AsPlatform()) {
    // The windows object exists already, but the store is emptied before the main window is first
    // shown.
    QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear();
    windows.ShowMainWindow();
  }
  ~ScreenFit() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  void Choose(QWidget& window, const char* item) {
    // trigger() runs the action without popping up a menu, which could otherwise wait for input.
    window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
  }

  /// Opens the window from the main menu, then its pseudocode and its help,
  /// and checks that each lies on the screen and covers no control of it.
  void OpensOnScreenWithItsToolWindows(QWidget& window, const char* menuItem) {
    Choose(windows.FoAblak, menuItem);
    ASSERT_TRUE(window.isVisible());
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(ScreenArea(window).contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width()
                                                    << "x" << frame.height();
    QMenuBar& bar = *windows.FoAblak.menuBar();
    // QRect::bottom() is the last row inside the rectangle. A bar at y = 30 with a height of 20
    // has bottom() 49, so the first free row is 50.
    EXPECT_GE(frame.top(), OnScreen(bar).bottom() + 1);
    // actionGeometry() is relative to the bar, so the corner is mapped to the screen while the
    // size is used as it is.
    const QRect topics(bar.mapToGlobal(bar.actionGeometry(bar.actions().first()).topLeft()),
                       bar.actionGeometry(bar.actions().first()).size());
    EXPECT_FALSE(frame.intersects(topics));
    ExpectContentFills(window);
    // Compared as joined text instead of a count, so a failure prints the clipped texts
    // themselves.
    EXPECT_EQ(ClippedTexts(window).join('\n').toStdString(), "");

    Choose(window, "Pszeudokd1");
    auto& code = *window.findChild<PseudocodeWindow*>(QStringLiteral("pszeudokod"));
    ASSERT_TRUE(code.isVisible());
    EXPECT_TRUE(ScreenArea(window).contains(code.frameGeometry()));
    EXPECT_EQ(ControlsUnder(window, code.frameGeometry()).join(' ').toStdString(), "");

    Choose(window, "Sg1");
    ASSERT_TRUE(windows.Form2().isVisible());
    EXPECT_TRUE(ScreenArea(window).contains(windows.Form2().frameGeometry()));
    EXPECT_EQ(ControlsUnder(window, windows.Form2().frameGeometry()).join(' ').toStdString(), "");
  }

  // Declared before windows, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the platform outlives its users.
  ScriptedPlatform platform;
  ProgramWindows windows;
};

TEST_F(ScreenFit, TheGraphWindowAndItsToolWindowsOpenOnScreenBelowTheMainMenu) {
  OpensOnScreenWithItsToolWindows(windows.Form1(), "Grfalgoritmusok1");
}

TEST_F(ScreenFit, TheMatchingWindowAndItsToolWindowsOpenOnScreenBelowTheMainMenu) {
  OpensOnScreenWithItsToolWindows(windows.mintaillesztok(), "Mintaillesztalgoritmusok1");
}

// Run on an X display with a window manager (tests/ui/window_manager.sh): the
// frame it adds after the window is shown stays on screen and off the main menu.
TEST_F(ScreenFit, UnderAWindowManagerEveryFrameLiesBelowTheMainMenu) {
  // Only the X platform can have an outside window manager that adds frames, so elsewhere there is
  // nothing to wait for.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  QMenuBar& bar = *windows.FoAblak.menuBar();
  // As a student's click comes: after the main window has its frame.
  ASSERT_TRUE(QTest::qWaitFor([&] { return windows.FoAblak.frameGeometry() != windows.FoAblak.geometry(); }, 5000));
  // The frame's arrival isn't the end of it: a window may still be moved in answer to it, so its
  // position is given time to settle.
  QTest::qWait(300);
  for (const auto& [window, item] : {std::pair<QWidget*, const char*>{&windows.Form1(), "Grfalgoritmusok1"},
                                     {&windows.mintaillesztok(), "Mintaillesztalgoritmusok1"}}) {
    Choose(windows.FoAblak, item);
    // Until a frame is reported, frameGeometry() equals geometry(); the first difference shows
    // that the window has been framed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 10000))
        << "no window manager framed " << item;
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    EXPECT_GE(frame.top(), OnScreen(bar).bottom() + 1) << item;
    EXPECT_TRUE(ScreenArea(*window).contains(frame))
        << item << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Hidden so that the second window is opened and measured without the first one showing.
    window->hide();
  }
}

TEST_F(ScreenFit, TheHelpWindowOpenedAgainFromTheOtherWindowLeavesItsControlsFree) {
  Choose(windows.FoAblak, "Grfalgoritmusok1");
  Choose(windows.Form1(), "Sg1");
  // Closing keeps the one shared help window alive. Opened again, it must be placed by the
  // controls of the matching window, not left where it suited the graph window.
  windows.Form2().close();
  Choose(windows.FoAblak, "Mintaillesztalgoritmusok1");
  Choose(windows.mintaillesztok(), "Sg1");
  const QRect frame = windows.Form2().frameGeometry();
  EXPECT_TRUE(ScreenArea(windows.mintaillesztok()).contains(frame));
  EXPECT_EQ(ControlsUnder(windows.mintaillesztok(), frame).join(' ').toStdString(), "");
}

// ---- The graph window maximised ----

class ScreenFitGraph : public GraphWindowTest {};

TEST_F(ScreenFitGraph, MaximisedItsSheetFillsItAndAClickAtAVertexsDrawnCentreSelectsIt) {
  window.showMaximized();
  // Maximising takes effect through events, so sizes are read only after the window has been
  // exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ExpectContentFills(window);
  ExpectShownAtItsScale(window, window.Picture());

  // A vertex drawn by a click on the shown sheet, then found where it is drawn.
  const QPoint click(Image().width() * 3 / 10, Image().height() * 2 / 5);
  // The point is a share of the shown size, so it falls on the sheet at whatever scale the screen
  // gives.
  QTest::mouseClick(&Image(), Qt::RightButton, {}, click);
  ASSERT_NE(window.Graph().FirstVertex, nullptr);
  const QImage shown = Image().grab().toImage();
  QRect ink;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // Uniting with an empty rectangle gives the other one, so ink grows from nothing to the
      // bounds of all that isn't white. With a single vertex on the sheet, that is the vertex as
      // drawn.
      if (shown.pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(ink.isEmpty());
  // The grab is in the screen's device pixels.
  const double dpr = shown.devicePixelRatio();
  // Mouse events use logical coordinates: at a ratio of 1.5, ink from device column 300 starts at
  // 200.
  const QRect drawn(QPoint(qRound(ink.left() / dpr), qRound(ink.top() / dpr)),
                    QPoint(qRound(ink.right() / dpr), qRound(ink.bottom() / dpr)));
  // Going from shown to picture coordinates and back rounds each time, hence a few pixels of
  // tolerance.
  EXPECT_LE((drawn.center() - click).manhattanLength(), 4);

  Select("RadioGroup1", 3);
  // Aimed at where the vertex is seen and not where it was first clicked, which tests the mapping
  // from the screen back to the graph.
  QTest::mouseClick(&Image(), Qt::LeftButton, {}, drawn.center());
  EXPECT_EQ(window.Graph().StartVertex, window.Graph().FirstVertex.get());
  EXPECT_EQ(window.Picture().size(), QSize(700, 350));
}

TEST_F(ScreenFitGraph, TheSavedPictureIsTheSameBytesAtEveryScale) {
  ASSERT_TRUE(Activate(window));
  DrawThreeVertices();
  TempFolder folder;
  // Queued before the menu item is chosen, because the dialog takes its answer at once and an
  // empty queue counts as a cancel.
  platform.Answer(folder / "1.bmp");
  Choose("Grfmentsekpknt1");
  const double opened = ContentOf(window).Scale();
  for (int k = 0; k < 3; ++k) PressKey(window, Qt::CTRL | Qt::Key_Plus);
  // Asserted, because two files saved at the same scale would be equal without proving anything.
  ASSERT_GT(ContentOf(window).Scale(), opened);
  platform.Answer(folder / "2.bmp");
  Choose("Grfmentsekpknt1");
  EXPECT_EQ(ReadBytes(folder / "2.bmp"), ReadBytes(folder / "1.bmp"));
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString((folder / "2.bmp").string()), "BMP"));
  EXPECT_EQ(saved.size(), QSize(700, 350));
}

TEST_F(ScreenFitGraph, StepsShownAtAScaleDrawWhatAWholeRedrawDraws) {
  ASSERT_TRUE(Activate(window));
  // Scaled down before anything is drawn, so every step is painted at a scale other than the
  // opening one.
  PressKey(window, Qt::CTRL | Qt::Key_Minus);
  DrawThreeVertices();
  Click("lepesinit");
  for (int k = 0; k < 4; ++k) Click("step");
  const QImage stepped = Image().grab().toImage();
  // Out to another scale and back: the drawing is made anew, whole.
  PressKey(window, Qt::CTRL | Qt::Key_Plus);
  PressKey(window, Qt::CTRL | Qt::Key_Minus);
  // Any trace that stepwise painting leaves behind, or any part it misses, makes the two grabs
  // differ.
  EXPECT_EQ(Image().grab().toImage(), stepped);
}

// ---- Both animation windows ----

template <class Fixture>
class ScreenFitWindow : public Fixture {};

using Windows = ::testing::Types<GraphWindowTest, MatchingWindowTest>;
// Every TYPED_TEST below is compiled and run once per fixture, so it may use only what both of
// them offer.
TYPED_TEST_SUITE(ScreenFitWindow, Windows);

TYPED_TEST(ScreenFitWindow, KeysSetTheScaleWithinItsBoundsAndTheWindowStaysOnScreen) {
  // The base class depends on the template parameter, so its members are found only through
  // this->.
  auto& shown = this->window;
  ASSERT_TRUE(Activate(shown));
  ScaledContent& content = ContentOf(shown);
  // A deep copy: the expected picture can't change along with the window's own image.
  const QImage picture = shown.Picture().copy();
  EXPECT_TRUE(ScreenArea(shown).contains(shown.frameGeometry()));

  PressKey(shown, Qt::CTRL | Qt::Key_0);
  EXPECT_DOUBLE_EQ(content.Scale(), 1.0);
  // Repeated presses must stop exactly at the lower bound, not step past it; the fifteen Plus
  // presses below check the upper bound alike.
  for (int k = 0; k < 12; ++k) PressKey(shown, Qt::CTRL | Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(content.Scale(), ScaledContent::kMinScale);
  ExpectShownAtItsScale(shown, picture);
  EXPECT_TRUE(ScreenArea(shown).contains(shown.frameGeometry()));

  for (int k = 0; k < 15; ++k) PressKey(shown, Qt::CTRL | Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(content.Scale(), ScaledContent::kMaxScale);
  ExpectShownAtItsScale(shown, picture);
  EXPECT_TRUE(ScreenArea(shown).contains(shown.frameGeometry()));
  EXPECT_EQ(shown.Picture(), picture);

  PressKey(shown, Qt::CTRL | Qt::Key_0);
  EXPECT_DOUBLE_EQ(content.Scale(), 1.0);
  PressKey(shown, Qt::CTRL | Qt::Key_Plus);
  const double kept = content.Scale();
  EXPECT_GT(kept, 1.0);
  // Noted while the window is at the kept scale: without scroll bars all of the content fitted,
  // which decides what the next window is expected to do.
  const bool whole = !content.horizontalScrollBar()->isVisible() && !content.verticalScrollBar()->isVisible();

  PressKey(shown, Qt::Key_F11);
  EXPECT_TRUE(shown.isFullScreen());
  // The window system may resize the window some time after isFullScreen() is already true, so the
  // geometry is waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.geometry() == shown.screen()->geometry(); }));
  ExpectContentFills(shown);
  PressKey(shown, Qt::Key_F11);
  EXPECT_FALSE(shown.isFullScreen());
  // Full screen fits the content to the screen for the time being. Leaving it must bring back the
  // very scale chosen before, so exact equality is asked for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return content.Scale() == kept; }));

  // The scale a window was left at is where the next one opens, as far as the screen allows.
  shown.hide();
  // decltype(shown) is a reference type; without the reference it names the window class of
  // whichever fixture is running.
  std::remove_reference_t<decltype(shown)> next(this->platform.AsPlatform(), this->help);
  next.show();
  if (whole) {
    EXPECT_DOUBLE_EQ(ContentOf(next).Scale(), kept);
  } else {
    // The kept scale needed scroll bars, so a new window has to open at a smaller one to stay on
    // the screen.
    EXPECT_LT(ContentOf(next).Scale(), kept);
  }
  EXPECT_TRUE(ScreenArea(next).contains(next.frameGeometry()));
}

}  // namespace
}  // namespace zendolo::ui::test_support
