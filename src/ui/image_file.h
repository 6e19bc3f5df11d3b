#pragma once

#include <QImage>
#include <filesystem>

namespace zendolo::ui {

/// Writes the picture as a BMP file through the core's safe write: a failed
/// save leaves an existing file as it was. Raises EInOutError on failure.
void SaveBmpSafely(const QImage& image, const std::filesystem::path& fileName);

}  // namespace zendolo::ui
