#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <optional>

namespace zendolo::ui::test_support {

/// Pixels of a that no pixel of b at most one place away matches within
/// tolerance on every channel: what antialiasing alone cannot explain.
inline int PixelsBeyondAntialiasing(const QImage& a, const QImage& b, int tolerance = 80) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size()) return x.width() * x.height() + 1;
  const auto near = [tolerance](QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(q)) <= tolerance;
  };
  int beyond = 0;
  for (int r = 0; r < x.height(); ++r) {
    for (int c = 0; c < x.width(); ++c) {
      bool matched = false;
      for (int dr = -1; dr <= 1 && !matched; ++dr) {
        for (int dc = -1; dc <= 1 && !matched; ++dc) {
          const int rr = r + dr;
          const int cc = c + dc;
          if (rr >= 0 && cc >= 0 && rr < y.height() && cc < y.width()) matched = near(x.pixel(c, r), y.pixel(cc, rr));
        }
      }
      if (!matched) ++beyond;
    }
  }
  return beyond;
}

/// Both ways round: each picture's pixels explained by the other's.
inline int PicturesDiffer(const QImage& a, const QImage& b) {
  return PixelsBeyondAntialiasing(a, b) + PixelsBeyondAntialiasing(b, a);
}

/// The text pdftotext reads from a PDF, pages split by form feeds; nullopt
/// when pdftotext is not installed.
inline std::optional<QString> PdfText(const std::filesystem::path& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace zendolo::ui::test_support
