/*
 * Turns keys pressed in an animation window into clicks on its buttons. Six shortcuts each pass a
 * RunKey to Press, which asks KeyAction what that key means for the run's current controls and
 * clicks the matching button, so the button's own handlers do the work. TypingKeys filters the
 * events of watched edits and decides, before a shortcut can fire, whether the edit keeps the key.
 * LeaveAfterChoosing moves the focus from a combo box to a run button.
 */
#include "animation_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <array>

namespace zendolo::ui {

namespace {

QList<QKeySequence> Keys(std::initializer_list<QKeyCombination> keys) {
  QList<QKeySequence> sequences;
  for (const QKeyCombination key : keys) sequences << QKeySequence(key);
  return sequences;
}

// The shortcut is also the connection's context, so the action can no longer run once the shortcut
// is destroyed.
void Bind(QShortcut& shortcut, const QList<QKeySequence>& keys, std::function<void()> action) {
  shortcut.setKeys(keys);
  shortcut.setContext(Qt::WindowShortcut);
  QObject::connect(&shortcut, &QShortcut::activated, &shortcut, std::move(action));
}

// An editable combo box types through its inner line edit, so that edit's read-only state decides;
// other kinds of object give false.
bool TakesTyping(const QObject& watched) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&watched)) return !edit->isReadOnly();
  const auto* combo = qobject_cast<const QComboBox*>(&watched);
  return combo && combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
}

bool IsTypingKey(const QKeyEvent& key, bool confirms) {
  // Shift and the keypad flag are ignored, so Shift+Left still counts as typing, while Ctrl+Left
  // does not.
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

// The shortcuts are members here but have the window as parent, so this object must be destroyed
// before the window, which would otherwise delete them itself. The run is held by reference and
// must outlive this object.
AnimationKeys::AnimationKeys(QWidget& window, const AnimationButtons& buttons, const RunController& run)
    : buttons_(buttons),
      run_(run),
      forward_(&window), back_(&window), stepByStep_(&window), start_(&window), stop_(&window), reset_(&window) {
  Bind(forward_, Keys({Qt::Key_Space, Qt::Key_Right}), [this] { Press(RunKey::kForward); });
  Bind(back_, Keys({Qt::Key_Left, Qt::Key_Backspace}), [this] { Press(RunKey::kBack); });
  // Qt tells the main Enter (Key_Return) from the keypad's (Key_Enter), so both are bound.
  Bind(stepByStep_, Keys({Qt::Key_Return, Qt::Key_Enter}), [this] { Press(RunKey::kEnter); });
  Bind(start_, Keys({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}), [this] { Press(RunKey::kCtrlEnter); });
  Bind(stop_, Keys({Qt::Key_Escape}), [this] { Press(RunKey::kEscape); });
  Bind(reset_, Keys({Qt::CTRL | Qt::Key_R}), [this] { Press(RunKey::kCtrlR); });
}

QPushButton& AnimationKeys::Button(RunAction action) const {
  // The order must follow RunAction's values, because the action serves as the index.
  const std::array<QPushButton*, kRunActions.size()> buttons{&buttons_.start,     &buttons_.stop, &buttons_.folytat,
                                                             &buttons_.lepesinit, &buttons_.step, &buttons_.vissza,
                                                             &buttons_.reset};
  return *buttons.at(static_cast<std::size_t>(action));
}

void AnimationKeys::Press(RunKey key) const {
  if (const std::optional<RunAction> action = KeyAction(run_.Controls(), key)) Button(*action).click();
}

void AnimationKeys::LeaveAfterChoosing(QComboBox& combo) {
  QObject::connect(&combo, &QComboBox::activated, &combo, [this, &combo] {
    // A choice the combo makes as its edit loses the focus leaves the focus where it went.
    const QWidget* focus = QApplication::focusWidget();
    // With no focused widget at all this returns too, since a null pointer has no ancestor.
    if (focus != &combo && !combo.isAncestorOf(focus)) return;
    if (const std::optional<RunAction> action = FocusAfterChoosing(run_.Controls())) {
      Button(*action).setFocus(Qt::OtherFocusReason);
    }
  });
}

bool TypingKeys::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends ShortcutOverride before it tries the shortcuts: accepted, the key reaches the widget
  // as an ordinary press; ignored, the shortcut may fire.
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool confirms = qobject_cast<const QComboBox*>(watched) != nullptr ||
                        std::find(confirming_.begin(), confirming_.end(), watched) != confirming_.end();
  if (!IsTypingKey(key, confirms)) return false;
  // Returning true afterwards keeps the widget's own handler from changing this answer: Space
  // types in a writable edit and steps the run from a read-only one.
  event->setAccepted(TakesTyping(*watched));
  return true;
}

}  // namespace zendolo::ui
