#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace zendolo::ui {

/// Where a tool window's frame of a size goes beside the frame of its
/// window: to the right of it where the screen has room, else to its left,
/// else over the part of the window it may cover, cut to that part when it is
/// larger. The result lies wholly on the screen's area.
QRect PlaceTool(QSize frame, const QRect& window, const QRect& mayCover, const QRect& screen);

/// Whether a tool window's frame leaves its window's controls free: it lies
/// beside the window or within the part of it that it may cover, and on a screen.
bool LeavesFree(const QRect& frame, const QWidget& window, const QWidget& mayCover);

/// Whether a frame lies wholly on the available area of one of the screens.
bool OnSomeScreen(const QRect& frame);

/// The part of a control that is visible on the screen: it and its window, in screen coordinates.
QRect ScreenRectOf(const QWidget& control);
/// The available area of the screen that shows a window.
QRect ScreenAreaOf(const QWidget& window);

/// The margins a window's frame adds around it.
QMargins FrameMargins(const QWidget& window);
/// Moves and resizes a window so its frame is the given one.
void SetFrame(QWidget& window, const QRect& frame);

}  // namespace zendolo::ui
