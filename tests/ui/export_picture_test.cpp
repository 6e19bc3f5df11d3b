/*
 * Saves the picture of the graph window and of the matching window in each format, then reads the
 * files back and compares them with the picture on screen. PNG and BMP must match pixel for pixel,
 * SVG within a small tolerance, and SVG and PDF must also hold the given texts as text. The shared
 * check is a template over the window fixture, so each window's test brings it into a drawn state
 * and names its menu item. A last test covers the choice of format by file name alone.
 */
#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include "export_picture.h"
#include "export_support.h"
#include "graph_window_fixture.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

QImage Load(const std::filesystem::path& file) { return QImage(QString::fromStdString(file.string())); }

QImage RenderSvg(const std::filesystem::path& file, QSize size) {
  QSvgRenderer renderer(QString::fromStdString(file.string()));
  QImage image(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels; white makes whatever the SVG leaves unpainted count as
  // blank paper.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

/// A window's picture saved under each format's name and every file read back.
template <class WindowFixture>
class PictureExport : public WindowFixture {
 protected:
  void ExpectEveryFormatReadsBackAsThePicture(const char* menuItem, const QStringList& texts) {
    TempFolder folder;
    for (const char* name : {"p.png", "p.bmp", "p.svg", "p.pdf", "p.PNG"}) {
      // The answer must be queued before the menu item asks for a file name. The item is the same
      // each time, so the name alone picks the format.
      this->platform.Answer(folder / name);
      this->Choose(menuItem);
    }
    const QImage& picture = this->window.Picture();
    // Images of different formats compare unequal, and a loaded file may come in another one,
    // hence the conversion.
    EXPECT_EQ(Load(folder / "p.png").convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(Load(folder / "p.bmp").convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(ReadBytes(folder / "p.PNG"), ReadBytes(folder / "p.png"));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    EXPECT_EQ(ReadBytes(folder / "p.bmp"), bmp.toStdString()) << "BMP as Qt writes the picture";

    const QImage svg = RenderSvg(folder / "p.svg", picture.size());
    // Allows half a percent for differences in rendering: 1225 for a picture of 700 by 350.
    EXPECT_LE(PicturesDiffer(svg, picture), picture.width() * picture.height() / 200);
    const QString svgText = QString::fromStdString(ReadBytes(folder / "p.svg"));
    for (const QString& text : texts) {
      // The brackets make the text the whole content of an element, so a text drawn as outlines or
      // split up fails.
      EXPECT_TRUE(svgText.contains(QStringLiteral(">") + text + QStringLiteral("<"))) << text.toStdString();
    }

    EXPECT_EQ(ReadBytes(folder / "p.pdf").substr(0, 5), "%PDF-");
    // Without extracted text the PDF is checked by its header alone.
    if (const std::optional<QString> pdf = PdfText(folder / "p.pdf")) {
      for (const QString& text : texts) EXPECT_TRUE(pdf->contains(text)) << text.toStdString() << " in " << pdf->toStdString();
      EXPECT_EQ(pdf->count(u'\f'), 1) << "one page";
    }
    EXPECT_EQ(this->platform.filtersAsked.back(), PictureDialog().filter + QStringLiteral(" png"));
    EXPECT_TRUE(this->platform.errors.isEmpty()) << this->platform.errors.join('\n').toStdString();
  }
};

using GraphPictureTest = PictureExport<GraphWindowTest>;

TEST_F(GraphPictureTest, EveryFormatReadsBackAsTheSheetInItsColoursAndTexts) {
  DrawThreeVertices();
  ChooseAlgorithm(1);
  Click("lepesinit");
  Click("step");
  Click("step");
  ExpectEveryFormatReadsBackAsThePicture("Grfmentsekpknt1", {QStringLiteral("1"), QStringLiteral("3")});
}

using MatchingPictureTest = PictureExport<MatchingWindowTest>;

TEST_F(MatchingPictureTest, EveryFormatReadsBackAsTheGridInItsColoursAndLetters) {
  Type("szoveg", QStringLiteral("ÁRVÍZTŰRŐ"));
  Type("minta", QStringLiteral("TŰR"));
  Click("lepesinit");
  for (int k = 0; k < 4; ++k) Click("step");
  ExpectEveryFormatReadsBackAsThePicture("Rajzlapmentsekpknt1", {QStringLiteral("Á"), QStringLiteral("Ű")});
}

TEST(PictureFormat, TheExtensionChoosesTheFormatAndAnyOtherIsPng) {
  EXPECT_EQ(PictureFormatOf("a.svg"), PictureFormat::kSvg);
  EXPECT_EQ(PictureFormatOf("a.b.PDF"), PictureFormat::kPdf);
  EXPECT_EQ(PictureFormatOf("a.Bmp"), PictureFormat::kBmp);
  EXPECT_EQ(PictureFormatOf("a.png"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatOf("noextension"), PictureFormat::kPng);
  // A bare name equal to an extension has no dot, so it falls to PNG.
  EXPECT_EQ(PictureFormatOf("svg"), PictureFormat::kPng);
}

}  // namespace
}  // namespace zendolo::ui::test_support
