#pragma once

#include <QComboBox>
#include <QObject>
#include <QPushButton>
#include <QShortcut>
#include <QChar>
#include <vector>

#include "run/run_controller.h"

namespace zendolo::ui {

/// The animation buttons of a window, which its keys press.
struct AnimationButtons {
  QPushButton& start;
  QPushButton& stop;
  QPushButton& folytat;
  QPushButton& lepesinit;
  QPushButton& step;
  QPushButton& vissza;
  QPushButton& reset;
};

/// The keys of an animation window, wherever its focus is, as KeyAction maps
/// them from the run's controls: Space or Right for "Step", or in a timed run
/// "Stop" and "Folytat" in turn; Left or Backspace for "Vissza"; Enter for
/// "Lépésenként"; Ctrl+Enter for "Start"; Escape for "Stop"; Ctrl+R for
/// "Reset". A key clicks its button, so it does nothing while that control is
/// disabled. The windows put the focus on the button that drives a run they
/// start, so the keys drive it also after a start from an edit.
class AnimationKeys final {
 public:
  AnimationKeys(QWidget& window, const AnimationButtons& buttons, const RunController& run);

  /// Once an item is chosen in the combo box, with the mouse or the keys, the
  /// focus leaves it for the run's buttons (FocusAfterChoosing), so Enter
  /// starts a run and the arrows step it rather than edit the combo's text.
  void LeaveAfterChoosing(QComboBox& combo);

  /// The button of a run action.
  QPushButton& Button(RunAction action) const;

 private:
  void Press(RunKey key) const;

  AnimationButtons buttons_;
  const RunController& run_;
  QShortcut forward_;
  QShortcut back_;
  QShortcut stepByStep_;
  QShortcut start_;
  QShortcut stop_;
  QShortcut reset_;
};

/// The arrow keys' signs in the tooltips: Windows-1250, the texts' code page, lacks them.
inline constexpr QChar kLeftArrowSign{u'\u2190'};
inline constexpr QChar kRightArrowSign{u'\u2192'};

/// Keeps the keys that type or move the cursor for an edit or an editable
/// combo box that takes typing: Space, the arrows and Backspace, and Enter in
/// a combo box or an edit that confirms with it. A read-only edit leaves them
/// to the window's keys, as do Ctrl combinations and Escape everywhere.
class TypingKeys final : public QObject {
  Q_OBJECT

 public:
  explicit TypingKeys(QObject* parent) : QObject(parent) {}

  void Watch(QWidget& edit) { edit.installEventFilter(this); }
  /// An edit whose entry Enter confirms, rather than pressing "Lépésenként".
  void WatchConfirming(QWidget& edit) {
    confirming_.push_back(&edit);
    Watch(edit);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<const QObject*> confirming_;
};

}  // namespace zendolo::ui
