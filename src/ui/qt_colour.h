#pragma once

#include <QColor>

#include "draw/canvas.h"

namespace zendolo::ui {

/// The one way a TColor becomes a Qt colour: through the core's DisplayRgb.
QColor ToQColor(TColor c);

}  // namespace zendolo::ui
