#pragma once

#include <QProxyStyle>

namespace zendolo::ui {

/// The platform's style, with its standard icons read only when one is first
/// drawn. Reading an icon file makes Qt load every image-format plugin to ask
/// which of them reads it; a menu bar asks for its overflow button's icon as
/// it is made, so without this the main window would load them all at
/// start-up for a button it seldom shows.
class DeferredIconStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  /// Makes it the application's style unless it already is. Call it before
  /// the first window is made.
  static void Install();
};

}  // namespace zendolo::ui
