#pragma once

#include <QImage>
#include <filesystem>

namespace zendolo::ui {

/// Writes the picture in a format Qt writes ("BMP", "PNG") through the core's
/// safe write: a failed save leaves an existing file as it was. Raises
/// EInOutError on failure.
void SaveImageSafely(const QImage& image, const std::filesystem::path& fileName, const char* format);

/// Writes bytes made in memory through the core's safe write.
void WriteBytesSafely(const std::filesystem::path& fileName, const QByteArray& bytes);

}  // namespace zendolo::ui
