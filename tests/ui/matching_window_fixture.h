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
#include "window_test.h"

namespace zendolo::ui::test_support {

/// The pattern-matching window built offscreen and driven as a user drives
/// it: text typed into the edits, buttons clicked by name, dialogs answered
/// from a script.
class MatchingWindowTest : public WindowTest<Tmintaillesztok> {
 protected:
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
};

}  // namespace zendolo::ui::test_support
