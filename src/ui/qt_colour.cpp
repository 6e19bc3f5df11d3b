/*
 * Converts canvas colours for Qt, with no colour arithmetic of its own.
 */
#include "qt_colour.h"

#include "draw/colour.h"

namespace zendolo::ui {

QColor ToQColor(TColor c) { return QColor::fromRgb(DisplayRgb(c)); }

}  // namespace zendolo::ui
