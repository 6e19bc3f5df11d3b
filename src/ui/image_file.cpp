#include "image_file.h"

#include <QBuffer>
#include <QByteArray>

#include "text/messages.h"
#include "files/safe_file.h"

namespace zendolo::ui {

void SaveBmpSafely(const QImage& image, const std::filesystem::path& fileName) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) ThrowFileError(msg::kFileCannotWrite, fileName);
  WriteFileSafely(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zendolo::ui
