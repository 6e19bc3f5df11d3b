#include "pseudocode_window.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QSettings>
#include <algorithm>

#include "encoding.h"
#include "qt_colour.h"

namespace zendolo::ui {

namespace {

constexpr TColor kHighlight = 0x00FFFF;

QSettings Settings() { return QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")); }

}  // namespace

PseudocodeWindow::PseudocodeWindow(QWidget& owner, QString settingsKey, std::function<void()> opened)
    : QWidget(&owner, Qt::Tool),
      owner_(owner),
      key_(std::move(settingsKey)),
      opened_(std::move(opened)),
      list_(this),
      layout_(this) {
  setObjectName(QStringLiteral("pszeudokod"));
  setWindowTitle(QStringLiteral("Pszeudokód"));
  list_.setObjectName(QStringLiteral("pszeudokodLista"));
  list_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_.setSelectionMode(QAbstractItemView::NoSelection);
  list_.setFocusPolicy(Qt::NoFocus);
  layout_.setContentsMargins(0, 0, 0, 0);
  layout_.addWidget(&list_);
  resize(420, 260);
  // The application's own end hides every window; that is no user's close.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });
  owner_.installEventFilter(this);
}

void PseudocodeWindow::Show(const std::vector<std::string>& lines, const std::vector<int32_t>& highlighted) {
  if (lines != shown_) {
    shown_ = lines;
    list_.clear();
    for (const std::string& line : lines) list_.addItem(ToQString(line));
  }
  for (int row = 0; row < list_.count(); ++row) {
    const bool on = std::find(highlighted.begin(), highlighted.end(), row + 1) != highlighted.end();
    list_.item(row)->setBackground(on ? QBrush(ToQColor(kHighlight)) : QBrush());
  }
}

std::vector<int32_t> PseudocodeWindow::Highlighted() const {
  std::vector<int32_t> rows;
  for (int row = 0; row < list_.count(); ++row) {
    if (list_.item(row)->background().style() != Qt::NoBrush) rows.push_back(row + 1);
  }
  return rows;
}

void PseudocodeWindow::Open() {
  if (!placed_) {
    QSettings settings = Settings();
    const QVariant at = settings.value(key_ + QStringLiteral("/pos"));
    move(at.isValid() ? at.toPoint() : owner_.frameGeometry().topRight() + QPoint(8, 0));
    placed_ = true;
  }
  show();
  raise();
  Remember(true);
  if (opened_) opened_();
}

void PseudocodeWindow::RestoreFromSettings() {
  if (Settings().value(key_ + QStringLiteral("/open"), false).toBool()) Open();
}

void PseudocodeWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hidden with its window, or as the program ends, it stays open for next time.
  if (!quitting_ && owner_.isVisible()) Remember(false);
}

bool PseudocodeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &owner_ && !event->spontaneous()) {
    if (event->type() == QEvent::Hide) hide();
    if (event->type() == QEvent::Show) RestoreFromSettings();
  }
  return QWidget::eventFilter(watched, event);
}

void PseudocodeWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) Settings().setValue(key_ + QStringLiteral("/pos"), pos());
}

void PseudocodeWindow::Remember(bool open) const {
  Settings().setValue(key_ + QStringLiteral("/open"), open);
}

}  // namespace zendolo::ui
