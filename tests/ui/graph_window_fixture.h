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
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "graph_window.h"
#include "help_window.h"
#include "scripted_platform.h"
#include "temp_folder.h"

namespace zendolo::ui::test_support {

/// The graph window built offscreen, driven as a user drives it: buttons
/// clicked by name, the mouse pressed on the drawing at pixel positions,
/// dialogs answered from a script.
class GraphWindowTest : public ::testing::Test {
 protected:
  GraphWindowTest() : window(platform.AsPlatform(), help) {}
  /// The windows remember their pseudocode window; the next test starts afresh.
  ~GraphWindowTest() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  template <class W = QWidget>
  W& Find(const char* name) {
    W* widget = window.findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }

  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* menuItem) { Find<QAction>(menuItem).trigger(); }
  QWidget& Image() { return Find("Image1"); }

  /// Selects an item of an enabled radio group by clicking it.
  void Select(const char* group, int item) {
    auto buttons = Find(group).findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    QTest::mouseClick(buttons.at(item), Qt::LeftButton, {}, QPoint(6, buttons.at(item)->height() / 2));
  }
  int Selected(const char* group) {
    auto buttons = Find(group).findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int k = 0; k < buttons.size(); ++k) {
      if (buttons[k]->isChecked()) return k;
    }
    return -1;
  }

  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&Image(), button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(&Image(), button, {}, at); }
  void RightClick(QPoint at) {
    Press(Qt::RightButton, at);
    Release(Qt::RightButton, at);
  }
  /// Presses the left button at from, moves to to and releases it there.
  void Drag(QPoint from, QPoint to) {
    Press(Qt::LeftButton, from);
    QTest::mouseMove(&Image(), to);
    Release(Qt::LeftButton, to);
  }
  void AddArc(QPoint from, QPoint to) {
    Select("RadioGroup1", 2);
    Drag(from, to);
  }

  /// Vertices 1, 2, 3 at A, B, C with the arcs 1→2 and 1→3, vertex 1 the start.
  void DrawThreeVertices() {
    for (QPoint p : {kA, kB, kC}) RightClick(p);
    AddArc(kA, kB);
    AddArc(kA, kC);
    Select("RadioGroup1", 3);
    Press(Qt::LeftButton, kA);
    Release(Qt::LeftButton, kA);
  }

  QStringList Lines(const char* list) {
    QAbstractItemModel* model = Find<QListView>(list).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
  }
  QString Text(const char* edit) { return Find<QLineEdit>(edit).text(); }
  QString Caption(const char* label) { return Find<QLabel>(label).text(); }
  void TypeDelay(const QString& text) { Find<QComboBox>("kesleltetes").setEditText(text); }
  void ChooseAlgorithm(int item) {
    auto& combo = Find<QComboBox>("algvalaszt");
    combo.setCurrentIndex(item);
    emit combo.activated(item);
  }
  QColor Pixel(QPoint p) const { return window.Picture().pixelColor(p); }

  static constexpr QPoint kA{100, 100};
  static constexpr QPoint kB{300, 100};
  static constexpr QPoint kC{100, 250};

  ScriptedPlatform platform;
  TForm2 help;
  TForm1 window;
};

using zendolo::test_support::TempFolder;

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace zendolo::ui::test_support
