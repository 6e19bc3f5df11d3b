#pragma once

#include <QStringList>
#include <QWidget>

namespace zendolo::ui::test_support {

/// Every control whose caption or item is wider than the room the control
/// gives it, with the two widths; a label that wraps its words, taller.
QStringList ClippedTexts(const QWidget& window);

/// Every button, edit, list and combo another control lies over at its
/// centre, so the user could not reach it there.
QStringList CoveredControls(QWidget& window);

/// Every named control whose box overlaps the named control's, but the
/// panels it lies on and its own parts.
QStringList ControlsOverlapping(QWidget& window, const char* name);

}  // namespace zendolo::ui::test_support
