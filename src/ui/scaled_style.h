#pragma once

#include <QProxyStyle>

namespace zendolo::ui {

/// The application's style with the sizes of the parts drawn beside a text
/// (check and radio indicators, scroll bars, the combo box's arrow) at a
/// scale, so a control shown at a scale keeps its text's designed room.
class ScaledStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  ScaledStyle() = default;

  void SetScale(double scale) { scale_ = scale; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;

 private:
  double scale_ = 1.0;
};

}  // namespace zendolo::ui
