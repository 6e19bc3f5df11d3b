#pragma once

#include <gtest/gtest.h>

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
#include "matching_window.h"
#include "scripted_platform.h"

namespace zendolo::ui::test_support {

/// The pattern-matching window built offscreen and driven as a user drives
/// it: text typed into the edits, buttons clicked by name, dialogs answered
/// from a script.
class MatchingWindowTest : public ::testing::Test {
 protected:
  MatchingWindowTest() : window(platform.AsPlatform(), help) {}
  /// The windows remember their pseudocode window; the next test starts afresh.
  ~MatchingWindowTest() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  template <class W = QWidget>
  W& Find(const char* name) {
    W* widget = window.findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }

  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* menuItem) { Find<QAction>(menuItem).trigger(); }
  /// Empties the edit and types text into it key by key.
  void Type(const char* edit, const QString& text) {
    QLineEdit& line = Find<QLineEdit>(edit);
    line.selectAll();
    QTest::keyClick(&line, Qt::Key_Delete);
    Keys(edit, text);
  }
  /// Types text at the cursor, one key per character, whatever its script.
  void Keys(const char* edit, const QString& text) {
    QLineEdit& line = Find<QLineEdit>(edit);
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, &line, Qt::Key_unknown, QString(c), {});
  }
  void ChooseAlgorithm(int item) {
    auto& combo = Find<QComboBox>("algvalaszt");
    combo.setCurrentIndex(item);
    emit combo.activated(item);
  }
  void TypeDelay(const QString& text) { Find<QComboBox>("kesleltetes").setEditText(text); }
  QString Text(const char* edit) { return Find<QLineEdit>(edit).text(); }
  QString Caption(const char* label) { return Find<QLabel>(label).text(); }
  QStringList Lines(const char* list) {
    QAbstractItemModel* model = Find<QListView>(list).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
  }

  /// The strongest ink in a cell's square, clear of the grid lines: the
  /// letter's colour where it has one, white for an empty cell.
  QColor Ink(int row, int col) const {
    const QImage& image = window.Picture();
    QColor ink(Qt::white);
    int strongest = 0;
    for (int y = (row - 1) * 20 + 1; y < row * 20; ++y) {
      for (int x = (col - 1) * 20 + 1; x < col * 20; ++x) {
        const QColor c = image.pixelColor(x, y);
        const int strength = 3 * 255 - c.red() - c.green() - c.blue();
        if (strength > strongest) {
          strongest = strength;
          ink = c;
        }
      }
    }
    return ink;
  }

  ScriptedPlatform platform;
  TForm2 help;
  Tmintaillesztok window;
};

}  // namespace zendolo::ui::test_support
