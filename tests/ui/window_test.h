#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <stdexcept>
#include <string>

#include "help_window.h"
#include "scripted_platform.h"

namespace zendolo::ui::test_support {

/// An animation window built offscreen and driven as a user drives it:
/// controls found by name, buttons clicked, menu items chosen, lists and
/// edits read, dialogs answered from a script.
template <class Window>
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : window(platform.AsPlatform(), help) {}
  /// The windows remember their pseudocode window; the next test starts afresh.
  ~WindowTest() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  template <class W = QWidget>
  W& Find(const char* name) {
    W* widget = window.template findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }

  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* menuItem) { Find<QAction>(menuItem).trigger(); }
  void ChooseAlgorithm(int item) {
    auto& combo = Find<QComboBox>("algvalaszt");
    combo.setCurrentIndex(item);
    emit combo.activated(item);
  }
  void TypeDelay(const QString& text) { Find<QComboBox>("kesleltetes").setEditText(text); }
  QString Text(const char* edit) { return Find<QLineEdit>(edit).text(); }
  QString Caption(const char* label) { return Find<QLabel>(label).text(); }
  QStringList Lines(const char* list) {
    QAbstractItemModel* model = Find<QAbstractItemView>(list).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
  }

  ScriptedPlatform platform;
  TForm2 help;
  Window window;
};

}  // namespace zendolo::ui::test_support
