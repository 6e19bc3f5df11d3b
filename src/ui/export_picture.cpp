/*
 * Saves a drawing in the format that the file's extension selects. PNG and BMP store the finished
 * image, while SVG and PDF make the drawing calls again on a painter over a vector device. The
 * vector bytes are gathered in memory and go to the file writer only when complete. The calls may
 * therefore run a second time, and have to draw the same picture as the image shows.
 */
#include "export_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <string>

#include "encoding.h"
#include "export_canvas.h"
#include "image_file.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

/// The canvases draw at 96 dots per inch, so point sizes match the window's.
constexpr int kDpi = 96;

/// Makes the drawing calls on a painter over device.
void Paint(QPaintDevice& device, QSize size, const DrawingCalls& draw) {
  // The painter ends with this function, which lets the device finish its drawing before the
  // caller goes on.
  QPainter painter(&device);
  PainterCanvas canvas(painter, size.width(), size.height());
  draw(canvas);
}

}  // namespace

PictureFormat PictureFormatOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // Makes ".PDF" the same as ".pdf". The unsigned char matters, since tolower is undefined for the
  // negative values a plain char may hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".svg") return PictureFormat::kSvg;
  if (extension == ".pdf") return PictureFormat::kPdf;
  if (extension == ".bmp") return PictureFormat::kBmp;
  return PictureFormat::kPng;
}

FileDialogKind PictureDialog() {
  return {ToQString(ui_text::kPictureFilter),
          QStringLiteral("png")};
}

QByteArray SvgBytes(QSize size, const DrawingCalls& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  // The buffer is not opened here, because the generator opens it when painting begins.
  svg.setOutputDevice(&buffer);
  svg.setResolution(kDpi);
  svg.setSize(size);
  // One drawing unit is one pixel of the size, so the calls need no scaling.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(ToQString(ui_text::kProgramName));
  Paint(svg, size, draw);
  return bytes;
}

QByteArray PdfBytes(QSize size, const DrawingCalls& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block destroys the writer before bytes is returned, so the document is complete by then.
    QPdfWriter pdf(&buffer);
    pdf.setCreator(ToQString(ui_text::kProgramName));
    pdf.setResolution(kDpi);
    pdf.setPageMargins(QMarginsF());
    // Page sizes are in points, 72 to the inch: 700 × 350 pixels become 525 × 262.5 points.
    // ExactMatch keeps a size close to a standard one from being changed to it.
    pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kDpi, QPageSize::Point, QString(), QPageSize::ExactMatch));
    Paint(pdf, size, draw);
  }
  return bytes;
}

void SavePicture(const QImage& image, const DrawingCalls& draw, const std::filesystem::path& file) {
  switch (PictureFormatOf(file)) {
    case PictureFormat::kBmp: SaveImageSafely(image, file, "BMP"); break;
    case PictureFormat::kPng: SaveImageSafely(image, file, "PNG"); break;
    case PictureFormat::kSvg: WriteBytesSafely(file, SvgBytes(image.size(), draw)); break;
    case PictureFormat::kPdf: WriteBytesSafely(file, PdfBytes(image.size(), draw)); break;
  }
}

}  // namespace zendolo::ui
