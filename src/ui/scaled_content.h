#pragma once

#include <QMainWindow>
#include <QScrollArea>
#include <QShortcut>
#include <functional>
#include <optional>

#include "designed_layout.h"
#include "scaled_style.h"

namespace zendolo::ui {

/// The content of an animation window, shown at one scale: its designed
/// arrangement with every place and font multiplied by it. The scale follows
/// the window: resized, maximised or full screen, the content fills it as far
/// as its proportions allow. Ctrl++, Ctrl+- and Ctrl+0 set the scale by hand,
/// and a window of normal size grows or shrinks with it as far as its screen
/// allows; content larger than the window scrolls. F11 switches full screen.
/// The window opens at the scale last set by hand (kept under its name),
/// or smaller so that it fits the area it opens in, and wholly inside it. To
/// fit a small screen the scale may go below the smallest one set by hand.
class ScaledContent final : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr double kMinScale = 0.5;
  static constexpr double kMaxScale = 3.0;
  /// The smallest scale the content takes to fit its window.
  static constexpr double kMinFitScale = 0.4;

  explicit ScaledContent(QMainWindow& window);
  ~ScaledContent() override;

  /// Shows content as the window's central part. Its designed arrangement is
  /// the one it has now; rescaled runs after each change of scale, for what
  /// the arrangement does not hold (a drawing at the new scale, row heights).
  void Hold(QWidget& content, std::function<void(double)> rescaled);
  /// The window opens below this bar (a menu bar of another window) while it is visible.
  void OpenBelow(const QWidget& bar) { bar_ = &bar; }

  double Scale() const { return scale_; }
  /// Sets the scale by hand, within its bounds.
  void SetScale(double scale);
  void ZoomIn();
  void ZoomOut();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open();
  void Apply(double scale);
  /// The largest scale at which the content fits the room, within the bounds.
  double Fit(QSize room) const;
  QSize ContentSize(double scale) const;
  /// What the window adds around the content: menu bar, status bar.
  QSize Chrome() const;
  /// Where the window may lie: its screen's available area, below the bar.
  QRect Area() const;
  /// Gives the window the size that holds the content at the scale, as far
  /// as the area allows, and keeps it inside the area.
  void FitWindow(const QRect& area);
  /// Once the window manager has framed the window, fits it again if the frame left the area.
  void Framed();
  /// Scroll bars exactly where the content is larger than the window.
  void ShowScrollBars();
  /// The window's size now and the scale as those of its normal size.
  void KeepNormal();
  bool NormalSize() const;
  QString SettingsKey() const;

  QMainWindow& window_;
  ScaledStyle style_;
  std::optional<DesignedLayout> layout_;
  QSize design_;
  std::function<void(double)> rescaled_;
  const QWidget* bar_ = nullptr;
  double scale_ = 1.0;
  bool opened_ = false;
  /// While it sets the scale or the window's size itself.
  bool adjusting_ = false;
  /// Maximised or full screen since its normal size was last set.
  bool leftNormal_ = false;
  /// Fitted while its frame was not known yet, and how often it was looked for since.
  bool unframed_ = false;
  int framedChecks_ = 0;
  static constexpr int kFramedChecks = 40;
  static constexpr int kFramedCheckMs = 50;
  /// The size of the content area the window of normal size was last given
  /// and the scale it holds; at any other size the scale fits the window.
  QSize normalSize_;
  double normalScale_ = 1.0;
  QShortcut zoomIn_;
  QShortcut zoomOut_;
  QShortcut actualSize_;
  QShortcut fullScreen_;
};

}  // namespace zendolo::ui
