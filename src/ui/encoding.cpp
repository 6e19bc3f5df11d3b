/*
 * Converts between Windows-1250 bytes and QString by way of UTF-8, leaving the code page itself to
 * the cp1250 functions.
 */
#include "encoding.h"

#include "text/cp1250.h"

namespace zendolo::ui {

QString ToQString(std::string_view bytes) {
  const std::string utf8 = cp1250::ToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return cp1250::FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace zendolo::ui
