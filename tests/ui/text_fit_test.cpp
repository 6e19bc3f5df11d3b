/*
 * Measures the laid-out windows for texts that do not fit and controls that collide. Each of the
 * three helpers walks all child widgets and returns one readable entry for each problem, so an
 * empty list means a pass and a failure names the controls concerned. The tests show a window
 * before measuring it, because Qt settles the layout and the final sizes then.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "graph_window_fixture.h"
#include "help_window.h"
#include "main_window.h"
#include "matching_window_fixture.h"
#include "text_fit.h"

namespace zendolo::ui::test_support {

QStringList ClippedTexts(const QWidget& window) {
  QStringList clipped;
  // A text exactly as wide as its room passes. A push button 80 pixels wide has a room of 76, so a
  // caption of 76 fits and one of 77 is listed as 77 > 76.
  auto check = [&](const QWidget& w, const QString& text, int room) {
    const int needed = w.fontMetrics().horizontalAdvance(text);
    if (needed > room) {
      clipped << QStringLiteral("%1 '%2': %3 > %4").arg(w.objectName(), text).arg(needed).arg(room);
    }
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const QStyle& style = *w->style();
    if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
      // The indicator and the gap beside it come from the current style, so the room left for the
      // text follows the style in use.
      check(*box, box->text(), box->width() - style.pixelMetric(QStyle::PM_IndicatorWidth) -
                                   style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) - 2);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
      check(*radio, radio->text(), radio->width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                                       style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) - 2);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      check(*button, button->text(), button->width() - 4);
    } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
      // A wrapping label breaks its text to the width it has, so only its height can run out. The
      // variable label stays in scope for the next branch, which measures labels that do not wrap.
      if (label->heightForWidth(label->width()) > label->height()) {
        clipped << QStringLiteral("%1 '%2': taller than %3").arg(label->objectName(), label->text()).arg(label->height());
      }
    } else if (label) {
      check(*label, label->text(), label->width());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
      check(*group, group->title(), group->width() - 12);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      const int arrow = style.pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
      // Every item is measured, not just the current one, since the user may pick any of them.
      for (int k = 0; k < combo->count(); ++k) check(*combo, combo->itemText(k), combo->width() - arrow);
    }
  }
  return clipped;
}

QStringList CoveredControls(QWidget& window) {
  QStringList covered;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool reachable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    // isVisibleTo leaves out controls hidden within the window, which nobody could click anyway.
    if (!reachable || !w->isVisibleTo(&window) || w->objectName().isEmpty()) continue;
    QWidget* top = window.childAt(w->mapTo(&window, w->rect().center()));
    // The topmost widget may be a part of the control itself, such as a list's viewport or the
    // edit inside a combo, and that still counts as reachable. If childAt finds nothing, the entry
    // ends with an empty name.
    if (top != w && !w->isAncestorOf(top)) {
      covered << w->objectName() + QStringLiteral(" under ") + (top ? top->objectName() : QString());
    }
  }
  return covered;
}

QStringList ControlsOverlapping(QWidget& window, const char* name) {
  const QWidget& control = *window.findChild<QWidget*>(QString::fromLatin1(name));
  // Both boxes are mapped to window coordinates, because controls in different panels have
  // different origins.
  const QRect box(control.mapTo(&window, QPoint(0, 0)), control.size());
  QStringList overlapping;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // Qt gives its internal helper widgets names starting with qt_, so these are passed over along
    // with unnamed ones.
    const bool part = w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_"));
    if (w == &control || part || !w->isVisibleTo(&window)) continue;
    if (w->isAncestorOf(&control) || control.isAncestorOf(w)) continue;
    // Controls that merely touch do not intersect: a box at x 10 with width 20 ends at pixel 29,
    // so a neighbour starting at 30 is clear.
    if (box.intersects(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()))) overlapping << w->objectName();
  }
  return overlapping;
}

namespace {

TEST_F(GraphWindowTest, TheSecondStacksCaptionOverlapsNoControl) {
  window.show();
  EXPECT_EQ(ControlsOverlapping(window, "Label7").join(' ').toStdString(), "");
}

TEST_F(MatchingWindowTest, ResetOverlapsNoControl) {
  window.show();
  EXPECT_EQ(ControlsOverlapping(window, "reset").join(' ').toStdString(), "");
}

TEST_F(GraphWindowTest, NoControlLiesUnderAnother) {
  window.show();
  EXPECT_EQ(CoveredControls(window), QStringList());
}

TEST_F(MatchingWindowTest, NoControlLiesUnderAnother) {
  window.show();
  EXPECT_EQ(CoveredControls(window), QStringList());
}

TEST_F(GraphWindowTest, NoCaptionIsWiderThanItsControl) {
  window.show();
  // The second call runs only on failure, to print one clipped text per line.
  EXPECT_EQ(ClippedTexts(window), QStringList()) << ClippedTexts(window).join('\n').toStdString();
}

TEST(HelpWindow, NoCaptionIsWiderThanItsControl) {
  TForm2 help;
  help.show();
  EXPECT_EQ(ClippedTexts(help), QStringList()) << ClippedTexts(help).join('\n').toStdString();
}

TEST_F(MatchingWindowTest, NoCaptionIsWiderThanItsControl) {
  window.show();
  EXPECT_EQ(ClippedTexts(window), QStringList()) << ClippedTexts(window).join('\n').toStdString();
}

TEST(MainWindow, NoCaptionIsWiderThanItsControl) {
  // The two callbacks can be empty because the test only measures captions and clicks nothing.
  TFoAblak main([] {}, [] {});
  main.show();
  EXPECT_EQ(ClippedTexts(main), QStringList()) << ClippedTexts(main).join('\n').toStdString();
}

}  // namespace
}  // namespace zendolo::ui::test_support
