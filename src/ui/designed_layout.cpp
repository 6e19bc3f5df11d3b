#include "designed_layout.h"

#include <QFontInfo>
#include <QVariant>
#include <algorithm>

namespace zendolo::ui {

namespace {

constexpr char kDesignedPlace[] = "designedPlace";
/// The border the windows were designed with beyond their farthest control.
constexpr int kBorder = 14;

int Scaled(int v, double scale) { return qRound(v * scale); }

/// The edges scale, not the sizes, so controls that touch at their design still touch.
QRect ScaledPlace(QRect place, double scale) {
  const int left = Scaled(place.x(), scale);
  const int top = Scaled(place.y(), scale);
  return {left, top, Scaled(place.x() + place.width(), scale) - left,
          Scaled(place.y() + place.height(), scale) - top};
}

}  // namespace

QFont ScaledFont(const QFont& font, double scale) {
  if (scale == 1.0) return font;
  // Letters come in whole pixels: the size below the exact one, so a text never needs more room than its share.
  QFont scaled = font;
  scaled.setPixelSize(std::max(1, static_cast<int>(QFontInfo(font).pixelSize() * scale)));
  return scaled;
}

void DesignedLayout::Record(QWidget& widget, QRect place) {
  widget.setProperty(kDesignedPlace, place);
}

DesignedLayout::DesignedLayout(QWidget& root) : root_(root), rootFont_(root.font()) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    const QVariant place = widget->property(kDesignedPlace);
    if (!place.isValid()) continue;
    controls_.push_back({widget, place.toRect(), widget->font()});
    const QRect inRoot(widget->mapTo(&root, QPoint(0, 0)), widget->size());
    extent_ = extent_.expandedTo(QSize(inRoot.right() + 1 + kBorder, inRoot.bottom() + 1 + kBorder));
  }
}

void DesignedLayout::Apply(double scale) const {
  root_.setFont(ScaledFont(rootFont_, scale));
  for (const Designed& control : controls_) {
    if (!control.widget) continue;
    QWidget& widget = *control.widget;
    widget.setFont(ScaledFont(control.font, scale));
    if (control.place.width() <= 0 || control.place.height() <= 0) {
      widget.adjustSize();
      widget.move(ScaledPlace(control.place, scale).topLeft());
    } else {
      widget.setGeometry(ScaledPlace(control.place, scale));
    }
  }
}

}  // namespace zendolo::ui
