#pragma once

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRect>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "draw/canvas.h"
#include "line_list_model.h"
#include "line_list_view.h"

namespace zendolo::ui {

/// The windows' typeface, the system's own sans-serif face, at a point size.
QFont WindowFont(int points, bool bold);

/// Names a control and puts it at its place; a zero width or height keeps the
/// control's natural size there, as labels that size themselves to their text.
/// The place is recorded as the control's designed place (see DesignedLayout).
void Place(QWidget& widget, const char* objectName, QRect place);

/// The maroon of the windows' captions and check boxes.
inline constexpr TColor kCaptionColour = 0x000080;

void SetTextColour(QWidget& widget, TColor colour);
void SetBaseColour(QWidget& widget, TColor colour);

/// A list box of result lines: many lines, several selectable at once.
void ShowLines(LineListView& view, LineListModel& model, TColor background);
/// A list box showing a stack: twelve rows of 20 pixels in a larger bold font.
void ShowStack(QListView& view, LineListModel& model, TColor background);

/// A stack's rows at a scale of their designed height.
void ScaleStack(QListView& view, LineListModel& model, double scale);

/// Where the windows keep what they remember between runs of the program.
QSettings ProgramSettings();

/// The delay combo box: its items, the default delay in its edit, and no
/// completion, so a typed delay stays as typed ("1" is not completed to "100").
void ShowDelays(QComboBox& combo);

/// A named menu item that runs handler when chosen.
QAction& AddAction(QMenu& menu, const char* objectName, const QString& text,
                   std::function<void()> handler);

/// The delay between animation steps: a positive delay ticks at that
/// interval, zero or less stops the ticks until a positive one is chosen.
void SetTimerDelay(QTimer& timer, int milliseconds);

/// A file beside the running program, such as a help page.
QString HelpPagePath(const char* relativePath);

}  // namespace zendolo::ui
