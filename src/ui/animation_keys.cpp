#include "animation_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "encoding.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

QString StepBackToolTip(std::size_t kept, bool forgotten) {
  const QString action = ToQString(ui_text::kStepBackAction).arg(kLeftArrowSign);
  if (kept == 0) return action;
  const QString reach = ToQString(forgotten ? ui_text::kStepBackReachForgotten.view() : ui_text::kStepBackReach.view());
  return reach.arg(kept) + QLatin1Char('\n') + action;
}

namespace {

QList<QKeySequence> Keys(std::initializer_list<QKeyCombination> keys) {
  QList<QKeySequence> sequences;
  for (const QKeyCombination key : keys) sequences << QKeySequence(key);
  return sequences;
}

void Press(QPushButton& button) {
  if (button.isEnabled()) button.click();
}

/// Space and Right: the one of "Step", "Stop" and "Folytat" that the set in
/// force enables, as only one of them is in a run.
void Forward(const AnimationButtons& buttons) {
  for (QPushButton* button : {&buttons.step, &buttons.stop, &buttons.folytat}) {
    if (button->isEnabled()) {
      button->click();
      return;
    }
  }
}

void Bind(QShortcut& shortcut, const QList<QKeySequence>& keys, std::function<void()> action) {
  shortcut.setKeys(keys);
  shortcut.setContext(Qt::WindowShortcut);
  QObject::connect(&shortcut, &QShortcut::activated, &shortcut, std::move(action));
}

bool TakesTyping(const QObject& watched) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&watched)) return !edit->isReadOnly();
  const auto* combo = qobject_cast<const QComboBox*>(&watched);
  return combo && combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
}

bool IsTypingKey(const QKeyEvent& key, bool confirms) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Backspace:
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return confirms;
    default:
      return false;
  }
}

}  // namespace

AnimationKeys::AnimationKeys(QWidget& window, const AnimationButtons& buttons)
    : buttons_(buttons),
      forward_(&window), back_(&window), stepByStep_(&window), start_(&window), stop_(&window), reset_(&window) {
  Bind(forward_, Keys({Qt::Key_Space, Qt::Key_Right}), [buttons] { Forward(buttons); });
  Bind(back_, Keys({Qt::Key_Left, Qt::Key_Backspace}), [&vissza = buttons.vissza] { Press(vissza); });
  Bind(stepByStep_, Keys({Qt::Key_Return, Qt::Key_Enter}), [&lepesinit = buttons.lepesinit] { Press(lepesinit); });
  Bind(start_, Keys({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}),
       [&start = buttons.start] { Press(start); });
  Bind(stop_, Keys({Qt::Key_Escape}), [&stop = buttons.stop] { Press(stop); });
  Bind(reset_, Keys({Qt::CTRL | Qt::Key_R}), [&reset = buttons.reset] { Press(reset); });
}

void AnimationKeys::LeaveAfterChoosing(QComboBox& combo) {
  QObject::connect(&combo, &QComboBox::activated, &combo, [&combo, buttons = buttons_] {
    // A choice the combo makes as its edit loses the focus leaves the focus where it went.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != &combo && !combo.isAncestorOf(focus)) return;
    for (QPushButton* button : {&buttons.lepesinit, &buttons.step, &buttons.stop, &buttons.folytat}) {
      if (button->isEnabled()) {
        button->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  });
}

bool TypingKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool confirms = qobject_cast<const QComboBox*>(watched) != nullptr ||
                        std::find(confirming_.begin(), confirming_.end(), watched) != confirming_.end();
  if (!IsTypingKey(key, confirms)) return false;
  event->setAccepted(TakesTyping(*watched));
  return true;
}

}  // namespace zendolo::ui
