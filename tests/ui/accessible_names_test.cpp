#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>
#include <string>
#include <vector>

#include "image_view.h"
#include "program_windows.h"
#include "scripted_platform.h"

namespace zendolo::ui::test_support {
namespace {

/// What a screen reader needs a name for: what takes a click, a key or a
/// choice, the menu bars and the drawings.
bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
         qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
         qobject_cast<const ImageView*>(&widget) || qobject_cast<const QMenuBar*>(&widget);
}

/// A part of a combo box or a list (its edit, its popup, its headers) is
/// read as part of it; Qt's own helpers carry a "qt_" name.
bool IsPartOfAnother(const QWidget& widget) {
  if (widget.objectName().startsWith(QStringLiteral("qt_"))) return true;
  for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
    if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractItemView*>(up)) return true;
  }
  return false;
}

/// The program's four windows, with the two pseudocode windows inside the
/// animation windows, as a screen reader finds them.
class AccessibleNames : public ::testing::Test {
 protected:
  AccessibleNames() : windows(platform.AsPlatform()) {}

  std::vector<QWidget*> Windows() {
    return {&windows.FoAblak, &windows.Form1(), &windows.mintaillesztok(), &windows.Form2()};
  }

  ScriptedPlatform platform;
  ProgramWindows windows;
};

TEST_F(AccessibleNames, EveryControlOfEveryWindowHasAName) {
  for (QWidget* window : Windows()) {
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!IsControl(*widget) || IsPartOfAnother(*widget)) continue;
      ++controls;
      SCOPED_TRACE(window->objectName().toStdString() + " " + widget->metaObject()->className() + " " +
                   widget->objectName().toStdString());
      EXPECT_FALSE(widget->accessibleName().isEmpty());
      QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(reader, nullptr);
      // On Linux a combo box reads out its value instead of its name.
      if (!qobject_cast<const QComboBox*>(widget)) {
        EXPECT_EQ(reader->text(QAccessible::Name), widget->accessibleName());
      }
    }
    EXPECT_GT(controls, 0) << window->objectName().toStdString();
  }
}

// A label's name stands in for its text: a screen reader would read the name
// and never the caption, question or step line the label shows.
TEST_F(AccessibleNames, EveryLabelIsReadByItsText) {
  for (QWidget* window : Windows()) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      SCOPED_TRACE(window->objectName().toStdString() + " " + label->objectName().toStdString());
      EXPECT_TRUE(label->accessibleName().isEmpty());
    }
  }
}

TEST_F(AccessibleNames, TheDrawingsTheListsAndTheSignButtonsSayWhatTheyAre) {
  struct Case {
    QWidget* window;
    const char* control;
    const char* name;
  };
  for (const Case& c : {Case{&windows.Form1(), "Image1", "Rajzlap"},
                        Case{&windows.mintaillesztok(), "Image1", "Illesztési rács"},
                        Case{&windows.Form1(), "verem2", "2. verem"},
                        Case{&windows.Form1(), "Button2", "Növelés (inc)"},
                        Case{&windows.Form1(), "CheckBox1", "Két, csúcshoz tartozó szám megjelenítésa (pl.: mszám,bszám)"},
                        Case{&windows.Form1(), "start", "Start"},
                        Case{&windows.mintaillesztok(), "tipp", "A tippelt szám"},
                        Case{&windows.Form2(), "backctrl", "Vissza"},
                        Case{&windows.FoAblak, "MainMenu1", "Főmenü"},
                        Case{&windows.Form1(), "pszeudokodLista", "A pszeudokód sorai"}}) {
    QWidget* const widget = c.window->findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(widget, nullptr) << c.control;
    QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(reader, nullptr) << c.control;
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), c.name) << c.control;
  }
}

}  // namespace
}  // namespace zendolo::ui::test_support
