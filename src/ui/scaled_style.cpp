/*
 * Scales chosen pixel metrics and the combo box's parts on top of what the base style returns.
 * Both overrides ask QProxyStyle first and then adjust its answer by the same scale_.
 */
#include "scaled_style.h"

#include <algorithm>

namespace zendolo::ui {

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_ButtonMargin:
    case PM_ComboBoxFrameWidth:
      // Never below 1 pixel, even for a metric of 0. At scale 1.5 a 13 pixel indicator becomes 20.
      return std::max(1, qRound(size * scale_));
    default:
      return size;
  }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
  if (control != CC_ComboBox || scale_ == 1.0) return rect;
  // The arrow's own width, which the style gives in pixels, scales; the text takes what it leaves.
  const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
  // Negative above scale 1: a 20 pixel arrow at 1.5 gives -10, so both edges below move 10 pixels
  // left and still meet.
  const int gained = arrow.width() - std::max(1, qRound(arrow.width() * scale_));
  if (part == SC_ComboBoxArrow) rect.setLeft(rect.left() + gained);
  if (part == SC_ComboBoxEditField) rect.setRight(rect.right() + gained);
  return rect;
}

}  // namespace zendolo::ui
