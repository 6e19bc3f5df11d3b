#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zendolo::ui {

/// The one crossing between the core's Windows-1250 bytes and Qt's text.
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);

}  // namespace zendolo::ui
