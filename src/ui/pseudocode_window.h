#pragma once

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace zendolo {
class RunController;
}

namespace zendolo::ui {

/// A small tool window beside an animation window: the chosen algorithm's
/// pseudocode in a fixed-width font, the lines of the last step highlighted,
/// as wide as its longest line, and under it the sentence on that step. Closing only hides it; it hides and opens
/// again with its window, and where it stands and whether it is open are kept
/// between runs of the program under its settings key. It first opens beside
/// its window, or where the screen has no room there over the part of the
/// window it may cover, always on the screen; a kept place off every screen
/// is forgotten.
class PseudocodeWindow final : public QWidget {
  Q_OBJECT

 public:
  /// opened runs each time it opens, for the owner to Show what is current.
  PseudocodeWindow(QWidget& owner, const QWidget& mayCover, QString settingsKey,
                   std::function<void()> opened = {});

  /// Shows these lines (Windows-1250 text, numbered as the core numbers
  /// them) with the given line numbers, counted from 1, highlighted.
  void Show(const std::vector<std::string>& lines, const std::vector<int32_t>& highlighted);
  /// Shows the run's pseudocode, the lines its last start or step carried
  /// out, and under them the sentence on that step.
  void Follow(const RunController& run);
  /// The highlighted line numbers, as last shown.
  std::vector<int32_t> Highlighted() const;
  /// Opens it, where it was left or else beside its window.
  void Open();
  /// Opens it again when it was open as the program last ended (or its window
  /// was last closed with it open).
  void RestoreFromSettings();

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Remember(bool open) const;
  /// Where it first stands: where it was left when that is on a screen, else beside its window.
  void Place();
  void PlaceBeside();
  /// Wide enough for the longest line and tall enough for all, as far as the screen allows.
  void FitLines();

  QWidget& owner_;
  const QWidget& mayCover_;
  QString key_;
  std::function<void()> opened_;
  QListWidget list_;
  QLabel stepLine_;
  QVBoxLayout layout_;
  std::vector<std::string> shown_;
  bool placed_ = false;
  bool quitting_ = false;
};

}  // namespace zendolo::ui
