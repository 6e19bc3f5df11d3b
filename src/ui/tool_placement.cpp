/*
 * Works out where a tool window's frame can stand beside its main window, and puts it there.
 * PlaceTool does plain rectangle arithmetic on frames in screen coordinates, while the other
 * functions read such rectangles from live widgets. SetFrame turns a frame back into the inner
 * size that Qt's resize expects, with the help of FrameMargins.
 */
#include "tool_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace zendolo::ui {

namespace {

constexpr int kAssumedBorder = 4;

/// The rect moved, no further than needed, to lie within area; it must not be larger.
QRect MovedInto(QRect rect, const QRect& area) {
  // QRect::right() is left + width - 1, hence the + 1. The max keeps the upper bound from falling
  // below the lower one, which std::clamp does not allow; a rect that is too wide then starts at
  // the area's left edge.
  rect.moveLeft(std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() - rect.width() + 1)));
  rect.moveTop(std::clamp(rect.top(), area.top(), std::max(area.top(), area.bottom() - rect.height() + 1)));
  return rect;
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                       frame.bottom() - inner.bottom());
  const QString platform = QGuiApplication::platformName();
  // Zero margins are taken as real once the window has been created, or when its platform or flags
  // give it no frame.
  if (!known.isNull() || window.testAttribute(Qt::WA_WState_Created) || platform == QLatin1String("offscreen") ||
      platform == QLatin1String("minimal") || (window.windowFlags() & Qt::FramelessWindowHint)) {
    return known;
  }
  // Before a window manager has framed it the frame is not known: room for a title bar and borders.
  const int border = kAssumedBorder;
  return {border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + border, border, border};
}

QRect PlaceTool(QSize frame, const QRect& window, const QRect& mayCover, const QRect& screen) {
  const QSize onScreen = frame.boundedTo(screen.size());
  const QRect right(QPoint(window.right() + 1, window.top()), onScreen);
  // With the window's right edge at 799 and a frame 300 wide, the tool spans 800 to 1099 and fits
  // a screen that ends at 1919.
  if (right.right() <= screen.right()) return MovedInto(right, screen);
  const QRect left(QPoint(window.left() - onScreen.width(), window.top()), onScreen);
  if (left.left() >= screen.left()) return MovedInto(left, screen);
  const QRect room = mayCover.intersected(screen);
  if (room.isEmpty()) return MovedInto(QRect(screen.topLeft(), onScreen), screen);
  // The last resort: the frame shrinks to the part it may cover and sits in that part's top right
  // corner.
  const QSize inside = frame.boundedTo(room.size());
  return QRect(QPoint(room.right() - inside.width() + 1, room.top()), inside);
}

bool LeavesFree(const QRect& frame, const QWidget& window, const QWidget& mayCover) {
  return OnSomeScreen(frame) &&
         (!frame.intersects(window.frameGeometry()) || ScreenRectOf(mayCover).contains(frame));
}

bool OnSomeScreen(const QRect& frame) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&frame](const QScreen* screen) { return screen->availableGeometry().contains(frame); });
}

QRect ScreenRectOf(const QWidget& control) {
  return QRect(control.mapToGlobal(QPoint(0, 0)), control.size()).intersected(control.window()->frameGeometry());
}

QRect ScreenAreaOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->availableGeometry() : QRect();
}

void SetFrame(QWidget& window, const QRect& frame) {
  // QWidget::resize takes the size without the frame, while move takes the corner of the frame.
  window.resize(frame.size().shrunkBy(FrameMargins(window)));
  window.move(frame.topLeft());
}

}  // namespace zendolo::ui
