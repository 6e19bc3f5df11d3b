#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string>

namespace zendolo::ui::test_support {

/// Shows the window and makes it the active one, as keys reach only the
/// window in front.
inline bool Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

/// A key pressed and released where the focus is, or on the window when no
/// control has it.
inline void PressKey(QWidget& window, QKeyCombination key) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &window, key.key(), key.keyboardModifiers());
}

/// Opens the combo box's list and clicks an item of it with the mouse.
inline void ClickItem(QComboBox& combo, int item) {
  combo.showPopup();
  QAbstractItemView& list = *combo.view();
  const QPoint at = list.visualRect(list.model()->index(item, 0)).center();
  QTest::mouseMove(list.viewport(), at);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
}

/// The animation buttons that are enabled, in the order of their table.
inline std::string EnabledButtons(const QWidget& window) {
  std::string on;
  for (const char* name : {"start", "stop", "folytat", "lepesinit", "step", "vissza", "reset"}) {
    if (window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) {
      on += (on.empty() ? "" : " ") + std::string(name);
    }
  }
  return on;
}

}  // namespace zendolo::ui::test_support
