/*
 * Encodes a picture in memory first and hands the finished bytes to the core's file writer, so a
 * failed encoding never reaches the file.
 */
#include "image_file.h"

#include <QBuffer>
#include <QByteArray>

#include "text/messages.h"
#include "files/safe_file.h"

namespace zendolo::ui {

void SaveImageSafely(const QImage& image, const std::filesystem::path& fileName, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) ThrowFileError(msg::kFileCannotWrite, fileName);
  WriteBytesSafely(fileName, bytes);
}

void WriteBytesSafely(const std::filesystem::path& fileName, const QByteArray& bytes) {
  // The length is passed explicitly because encoded pictures may contain zero bytes.
  WriteFileSafely(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zendolo::ui
