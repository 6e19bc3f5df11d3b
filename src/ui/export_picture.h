#pragma once

#include <QImage>
#include <filesystem>
#include <functional>

#include "draw/canvas.h"
#include "platform.h"

namespace zendolo::ui {

/// The picture formats a drawing is saved in.
enum class PictureFormat { kPng, kSvg, kPdf, kBmp };

/// The format a file's extension names, whatever its case; PNG for any other.
PictureFormat PictureFormatOf(const std::filesystem::path& file);

/// The save dialog of a picture: PNG first, then SVG, PDF and BMP.
FileDialogKind PictureDialog();

/// The drawing calls that make a picture, made on the canvas given.
using DrawingCalls = std::function<void(Canvas&)>;

/// Saves a picture in the format of the file's extension: PNG and BMP as the
/// image shows it, SVG and PDF as vector drawings of the same calls, their
/// texts as text, the size of the image. A failed save leaves an existing
/// file as it was and raises EInOutError.
void SavePicture(const QImage& image, const DrawingCalls& draw, const std::filesystem::path& file);

/// The vector drawings of SavePicture, as the file's bytes.
QByteArray SvgBytes(QSize size, const DrawingCalls& draw);
QByteArray PdfBytes(QSize size, const DrawingCalls& draw);

}  // namespace zendolo::ui
