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

#include "algorithms/algorithm_items.h"
#include "graph_window.h"
#include "help_window.h"
#include "scripted_platform.h"
#include "window_test.h"
#include "temp_folder.h"

namespace zendolo::ui::test_support {

/// The graph window built offscreen, driven as a user drives it: buttons
/// clicked by name, the mouse pressed on the drawing at pixel positions,
/// dialogs answered from a script.
class GraphWindowTest : public WindowTest<TForm1> {
 protected:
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

  /// The view's pixel that shows a pixel of the drawing, at whatever scale the window shows it.
  QPoint Shown(QPoint at) {
    const QSize view = Image().size();
    const QSize picture = window.Picture().size();
    return {static_cast<int>((at.x() + 0.5) * view.width() / picture.width()),
            static_cast<int>((at.y() + 0.5) * view.height() / picture.height())};
  }
  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(&Image(), button, {}, Shown(at)); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(&Image(), button, {}, Shown(at)); }
  void RightClick(QPoint at) {
    Press(Qt::RightButton, at);
    Release(Qt::RightButton, at);
  }
  /// Presses the left button at from, moves to to and releases it there.
  void Drag(QPoint from, QPoint to) {
    Press(Qt::LeftButton, from);
    QTest::mouseMove(&Image(), Shown(to));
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

  QColor Pixel(QPoint p) const { return window.Picture().pixelColor(p); }

  static constexpr QPoint kA{100, 100};
  static constexpr QPoint kB{300, 100};
  static constexpr QPoint kC{100, 250};
};

/// The item of `algvalaszt` that selects an algorithm code.
inline int ItemOf(GraphAlgorithmCode code) {
  for (std::size_t k = 0; k < kAlgorithmItems.size(); ++k) {
    if (kAlgorithmItems[k].code == code) return static_cast<int>(k);
  }
  return -1;
}

using zendolo::test_support::TempFolder;

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace zendolo::ui::test_support
