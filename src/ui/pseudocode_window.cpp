/*
 * Keeps a floating tool window that lists numbered lines above one sentence, with its place and
 * open state held in the program settings. Follow passes a run's lines to Show, which rebuilds the
 * list when the text differs and otherwise just repaints row backgrounds. Open writes the open
 * flag; a hide clears it unless the owner is hidden too or the program is quitting, so the owner's
 * next show event can reopen the window. The first opening chooses a position, and placed_ stops
 * later ones from choosing again.
 */
#include "pseudocode_window.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSettings>
#include <QStyle>
#include <algorithm>

#include "accessible_names.h"
#include "encoding.h"
#include "qt_colour.h"
#include "run/run_controller.h"
#include "tool_placement.h"
#include "window_style.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

constexpr TColor kHighlight = 0x00FFFF;
constexpr QSize kMinimumSize(420, 260);


}  // namespace

PseudocodeWindow::PseudocodeWindow(QWidget& owner, const QWidget& mayCover, QString settingsKey,
                                   std::function<void()> opened)
    : QWidget(&owner, Qt::Tool),
      owner_(owner),
      mayCover_(mayCover),
      key_(std::move(settingsKey)),
      opened_(std::move(opened)),
      list_(this),
      stepLine_(this),
      layout_(this) {
  setObjectName(QStringLiteral("pszeudokod"));
  setWindowTitle(ToQString(ui_text::kPseudocodeWindowTitle));
  list_.setObjectName(QStringLiteral("pszeudokodLista"));
  list_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_.setSelectionMode(QAbstractItemView::NoSelection);
  list_.setFocusPolicy(Qt::NoFocus);
  layout_.setContentsMargins(0, 0, 0, 0);
  layout_.addWidget(&list_);
  stepLine_.setObjectName(QStringLiteral("pszeudokodMiTortent"));
  // A name would stand in for the sentence itself: a screen reader reads a label's name instead of its text.
  stepLine_.setAccessibleDescription(ToQString(ui_text::kStepLineName));
  stepLine_.setWordWrap(true);
  stepLine_.setContentsMargins(4, 2, 4, 4);
  stepLine_.setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout_.addWidget(&stepLine_);
  resize(kMinimumSize);
  // The application's own end hides every window; that is no user's close.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });
  // From here on eventFilter sees the owner's show and hide events, so the owner need not call
  // this window to take it along.
  owner_.installEventFilter(this);
  NameControls(*this, NamedControls::kPseudocodeWindow);
}

void PseudocodeWindow::Show(const std::vector<std::string>& lines, const std::vector<int32_t>& highlighted) {
  // Steps that change just the highlight skip the rebuild, and with it the measuring and resizing
  // of the window.
  if (lines != shown_) {
    shown_ = lines;
    list_.clear();
    for (const std::string& line : lines) list_.addItem(ToQString(line));
    FitLines();
  }
  for (int row = 0; row < list_.count(); ++row) {
    // Line numbers start at 1 and rows at 0, so a highlighted 3 paints row 2; a number past the
    // last line matches no row. The empty brush clears an earlier highlight.
    const bool on = std::find(highlighted.begin(), highlighted.end(), row + 1) != highlighted.end();
    list_.item(row)->setBackground(on ? QBrush(ToQColor(kHighlight)) : QBrush());
  }
}

void PseudocodeWindow::Follow(const RunController& run) {
  Show(run.PseudocodeLines(), run.CurrentLines());
  const QString line = ToQString(run.StepLine());
  if (stepLine_.text() != line) stepLine_.setText(line);
}

// Read back from the row backgrounds, so the numbers come out ascending and without duplicates,
// whatever Show was given.
std::vector<int32_t> PseudocodeWindow::Highlighted() const {
  std::vector<int32_t> rows;
  for (int row = 0; row < list_.count(); ++row) {
    if (list_.item(row)->background().style() != Qt::NoBrush) rows.push_back(row + 1);
  }
  return rows;
}

void PseudocodeWindow::Open() {
  show();
  raise();
  Remember(true);
  // The callback may fill the list and so resize the window; it runs before Place, which needs the
  // final frame size to choose a position.
  if (opened_) opened_();
  if (!placed_) Place();
}

void PseudocodeWindow::Place() {
  placed_ = true;
  const QVariant at = ProgramSettings().value(key_ + QStringLiteral("/pos"));
  if (at.isValid()) {
    QRect frame = frameGeometry();
    frame.moveTopLeft(at.toPoint());
    // The kept corner is tested with the window's present size, as the screen it was left on may
    // be gone.
    if (OnSomeScreen(frame)) {
      move(frame.topLeft());
      return;
    }
  }
  PlaceBeside();
}

void PseudocodeWindow::PlaceBeside() {
  SetFrame(*this, PlaceTool(frameGeometry().size(), owner_.frameGeometry(), ScreenRectOf(mayCover_),
                            ScreenAreaOf(owner_)));
}

void PseudocodeWindow::FitLines() {
  const QFontMetrics metrics(list_.font());
  int widest = 0;
  for (int row = 0; row < list_.count(); ++row) {
    widest = std::max(widest, metrics.horizontalAdvance(list_.item(row)->text()));
  }
  const int frame = 2 * list_.frameWidth();
  // Room for the item's own margins and a vertical scroll bar, should one be needed.
  const int side = frame + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8 +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int rows = list_.count() > 0 ? list_.sizeHintForRow(0) * list_.count() : 0;
  // Twelve rows of 18 pixels in a 1-pixel frame want 216 + 2 + 4 = 222 pixels, which the minimum
  // raises to 260.
  const QSize wanted = QSize(widest + side, rows + frame + 4).expandedTo(kMinimumSize);
  const QRect screen = ScreenAreaOf(owner_);
  // The screen's size wins over the minimum; an empty area sets no bound, since it would shrink
  // the window to nothing.
  const QSize size = screen.isEmpty() ? wanted : wanted.boundedTo(screen.size());
  if (size == this->size()) return;
  resize(size);
  // Grown where it was placed, it must still leave its window's controls free and stay on screen.
  if (placed_ && isVisible() && !LeavesFree(frameGeometry(), owner_, mayCover_)) PlaceBeside();
}

void PseudocodeWindow::RestoreFromSettings() {
  if (ProgramSettings().value(key_ + QStringLiteral("/open"), false).toBool()) Open();
}

void PseudocodeWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hidden with its window, or as the program ends, it stays open for next time.
  if (!quitting_ && owner_.isVisible()) Remember(false);
}

bool PseudocodeWindow::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous events come from the window system, as when the user minimises the owner; those
  // neither hide nor reopen this window.
  if (watched == &owner_ && !event->spontaneous()) {
    if (event->type() == QEvent::Hide) hide();
    if (event->type() == QEvent::Show) RestoreFromSettings();
  }
  return QWidget::eventFilter(watched, event);
}

void PseudocodeWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moves made while hidden are not stored, so they cannot overwrite the place the user left.
  if (isVisible()) ProgramSettings().setValue(key_ + QStringLiteral("/pos"), pos());
}

void PseudocodeWindow::Remember(bool open) const {
  ProgramSettings().setValue(key_ + QStringLiteral("/open"), open);
}

}  // namespace zendolo::ui
