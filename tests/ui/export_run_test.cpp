/*
 * Steps a run by hand, keeping a copy of the picture at each state, then exports the run and
 * checks the file against those copies. Animations are read back with giflib, the handout as
 * extracted text, and the TikZ file is compared with what the core writes for the same graph. The
 * graph tests also check that an export leaves the window's lists, picture and step button as they
 * were. The GIF writer's colours and delay rounding are tested on their own at the end.
 */
#include <gif_lib.h>

#include <QAction>
#include <memory>
#include <vector>

#include "export/tikz.h"
#include "export_gif.h"
#include "image_file.h"
#include "export_support.h"
#include "graph_window_fixture.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// A GIF read back with giflib: each frame's pixels and delay.
struct Gif {
  // One entry per image, at the same index as its delay.
  std::vector<QImage> frames;
  // In hundredths of a second, the unit of the GIF format.
  std::vector<int> delays;
  /// The application extensions' names.
  std::vector<std::string> applications;
};

Gif ReadGif(const std::filesystem::path& file) {
  int error = 0;
  // The deleter closes the file on each way out; a failed open leaves a null pointer, for which it
  // is not called.
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(file.c_str(), &error),
                                                                 [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  Gif read;
  // A file that cannot be opened or decoded gives no frames, which the callers notice by the frame
  // count or by at().
  if (!gif || DGifSlurp(gif.get()) != GIF_OK) return read;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
    QImage frame(saved.ImageDesc.Width, saved.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        // The raster holds one colour index per pixel, row after row: in a frame 32 wide, pixel
        // (3, 2) is at 2 * 32 + 3 = 67.
        const GifColorType c = map->Colors[saved.RasterBits[y * frame.width() + x]];
        frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
    read.frames.push_back(frame);
    // Zeroed first, so a frame without a control block reads as delay 0.
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    read.delays.push_back(control.DelayTime);
    for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = saved.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE) {
        // The block's bytes carry no terminating zero, so the length is passed along.
        read.applications.emplace_back(reinterpret_cast<const char*>(block.Bytes), block.ByteCount);
      }
    }
  }
  return read;
}

/// One frame per picture, each with its pixels and the delay.
void ExpectTheFrames(const Gif& gif, const std::vector<QImage>& pictures, int delay) {
  // Has to stop here on a mismatch, as the loop indexes both lists by the same k.
  ASSERT_EQ(gif.frames.size(), pictures.size());
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    EXPECT_EQ(gif.frames[k], pictures[k].convertToFormat(QImage::Format_RGB32)) << "frame " << k;
    EXPECT_EQ(gif.delays[k], delay);
  }
}

/// BFS on the three vertices stepped three times by hand, each picture kept.
class GraphRunExport : public GraphWindowTest {
 protected:
  void SetUp() override {
    TypeDelay(QStringLiteral("250"));
    DrawThreeVertices();
    Click("lepesinit");
    // The start counts as a state of its own, so three steps give four pictures. Each copy owns
    // its pixels, whatever the window paints later.
    pictures.push_back(window.Picture().copy());
    for (int k = 0; k < 3; ++k) {
      Click("step");
      pictures.push_back(window.Picture().copy());
    }
    d = Lines("d");
    pi = Lines("pi");
  }
  /// The window as the run left it: lists, picture, and Step going on.
  void ExpectTheRunWhereItWas() {
    EXPECT_EQ(Lines("d"), d);
    EXPECT_EQ(Lines("pi"), pi);
    EXPECT_EQ(window.Picture(), pictures.back());
    EXPECT_TRUE(Find("step").isEnabled());
    EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
  }

  TempFolder folder;
  std::vector<QImage> pictures;
  QStringList d;
  QStringList pi;
};

TEST_F(GraphRunExport, TheAnimationHasAFrameForTheStartAndEachStepWithItsPixelsAndTheDelay) {
  platform.Answer(folder / "run.gif");
  Choose("Futsmentseanimciknt1");
  const Gif gif = ReadGif(folder / "run.gif");
  // The delay of 250 ms typed in SetUp is 25 hundredths.
  ExpectTheFrames(gif, pictures, 25);
  EXPECT_EQ(gif.applications, std::vector<std::string>{"NETSCAPE2.0"}) << "it loops";
  EXPECT_EQ(platform.filtersAsked.back(), QStringLiteral("GIF animáció (*.gif)|*.gif gif"));
  ExpectTheRunWhereItWas();
}

TEST_F(GraphRunExport, WithTheRowsEachFrameHasTheSheetAndTheRowsSoFarBesideIt) {
  Find<QAction>("dspisorokazanimciban1").setChecked(true);
  platform.Answer(folder / "rows.gif");
  Choose("Futsmentseanimciknt1");
  const Gif gif = ReadGif(folder / "rows.gif");
  ASSERT_EQ(gif.frames.size(), pictures.size());
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    const QImage& frame = gif.frames[k];
    EXPECT_EQ(frame.height(), 350);
    EXPECT_GT(frame.width(), 700 + 200);
    // The sheet keeps its 700 by 350 pixels at the left, unscaled; the rows are added to its
    // right.
    EXPECT_EQ(frame.copy(0, 0, 700, 350), pictures[k].convertToFormat(QImage::Format_RGB32)) << "frame " << k;
  }
  // Counts the dark pixels from column 702 on, just past the sheet, so that the drawing itself
  // does not enter the sum.
  const auto inkBeside = [](const QImage& frame) {
    int ink = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 702; x < frame.width(); ++x) ink += qGray(frame.pixel(x, y)) < 100 ? 1 : 0;
    }
    return ink;
  };
  EXPECT_GT(inkBeside(gif.frames.back()), inkBeside(gif.frames.front())) << "the rows grow with the run";
  ExpectTheRunWhereItWas();
}

TEST_F(GraphRunExport, TheHandoutHasAPageForEachStateWithItsTitleSheetContainersRowsAndMarkedPseudocode) {
  platform.Answer(folder / "run.pdf");
  Choose("LpseknyomtatsaPDFbe1");
  ExpectTheRunWhereItWas();
  const std::optional<QString> text = PdfText(folder / "run.pdf");
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  QStringList pages = text->split(u'\f');
  // A form feed ends each page, so splitting four pages gives five pieces, the last one empty.
  if (pages.last().trimmed().isEmpty()) pages.removeLast();
  ASSERT_EQ(pages.size(), 4);
  for (int k = 0; k < pages.size(); ++k) {
    const QString& page = pages[k];
    // Pages count the steps made, from 0 for the start to 3, which makes four pages for three
    // steps.
    EXPECT_TRUE(page.contains(QStringLiteral("Szélességi bejárás — startcsúcs: 1 — %1. lépés / 3").arg(k)))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Sor:"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("» "))) << "the step's lines are marked";
    EXPECT_TRUE(page.contains(QStringLiteral("1,2,3,"))) << "the d and pi headings";
  }
  // The row with vertex 1 at distance 0 and the other two at 1 arises during the run, so the first
  // page must lack it and the last must show it.
  EXPECT_FALSE(pages[0].contains(QStringLiteral("0,1,1,")));
  EXPECT_TRUE(pages[3].contains(QStringLiteral("0,1,1,"))) << pages[3].toStdString();
  EXPECT_TRUE(pages[3].contains(QStringLiteral("/,1,1,")));
}

TEST_F(GraphRunExport, TheTikzFileIsThePictureOfTheGraphAsItIsDrawnNow) {
  platform.Answer(folder / "graph.tex");
  Choose("GrfexportlsaTikZbe1");
  EXPECT_EQ(ReadBytes(folder / "graph.tex"), TikzPicture(window.Graph()));
  // The comparison above would hold for any text the core writes, so this one looks for the
  // colours themselves.
  EXPECT_NE(ReadBytes(folder / "graph.tex").find("{rgb,255:red,0;green,0;blue,0}, text={rgb,255:red,255"),
            std::string::npos) << "a black vertex with white text, as BFS left it";
}

class MatchingRunExport : public MatchingWindowTest {};

TEST_F(MatchingRunExport, TheAnimationHasAFrameForTheStartAndEachComparison) {
  TypeDelay(QStringLiteral("1000"));
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  Click("lepesinit");
  std::vector<QImage> pictures{window.Picture().copy()};
  for (int k = 0; k < 4; ++k) {
    Click("step");
    pictures.push_back(window.Picture().copy());
  }
  TempFolder folder;
  platform.Answer(folder / "run.gif");
  Choose("Futsmentseanimciknt1");
  // The start and four steps make five frames, and 1000 ms is 100 hundredths.
  ExpectTheFrames(ReadGif(folder / "run.gif"), pictures, 100);
  EXPECT_EQ(window.Picture(), pictures.back());
  EXPECT_EQ(window.State().Comparisons, 4);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST(GifWriter, AFrameOf256ColoursIsExactAndOneOfMoreKeepsItsCommonestAndTheNearest) {
  QImage exact(32, 8, QImage::Format_RGB32);
  QImage many(40, 40, QImage::Format_RGB32);
  for (int y = 0; y < exact.height(); ++y) {
    // Each of the 32 * 8 = 256 pixels gets a colour of its own, as many as one GIF colour table
    // can hold. The largest values, 31 * 8 = 248 and 7 * 30 = 210, stay within a byte.
    for (int x = 0; x < exact.width(); ++x) exact.setPixel(x, y, qRgb(x * 8, y * 30, 7));
  }
  // Four colours over the frame, and 400 pixels each of a colour of its own near them.
  for (int y = 0; y < many.height(); ++y) {
    for (int x = 0; x < many.width(); ++x) {
      const int base = (x < 20 ? 0 : 100) + (y < 20 ? 0 : 50);
      // Not zero just where x and y are both even, and then from 1 to 16.
      const int own = (y % 2 == 0 && x % 2 == 0) ? (x / 2) % 4 + 1 + 4 * ((y / 2) % 4) : 0;
      many.setPixel(x, y, qRgb(base + own % 4, base + own / 4, 90 + (own ? (x + 40 * y) % 8 : 0)));
    }
  }
  GifWriter writer(40, 40);
  writer.AddFrame(many, 3);
  GifWriter small(32, 8);
  small.AddFrame(exact, 1);
  TempFolder folder;
  WriteBytesSafely(folder / "many.gif", writer.Finish());
  WriteBytesSafely(folder / "exact.gif", small.Finish());
  EXPECT_EQ(ReadGif(folder / "exact.gif").frames.at(0), exact);
  const QImage read = ReadGif(folder / "many.gif").frames.at(0);
  for (int y = 0; y < many.height(); ++y) {
    for (int x = 0; x < many.width(); ++x) {
      const QRgb was = many.pixel(x, y);
      const QRgb is = read.pixel(x, y);
      // At odd x own is 0, so the pixel has one of the four base colours and must come back
      // unchanged.
      if (x % 2 == 1) {
        EXPECT_EQ(is, was) << "a common colour is kept, at " << x << "," << y;
      }
      // The offsets from the base colour are at most 3, 4 and 7, 14 together, so a pixel replaced
      // by its base colour still passes.
      EXPECT_LE(std::abs(qRed(is) - qRed(was)) + std::abs(qGreen(is) - qGreen(was)) + std::abs(qBlue(is) - qBlue(was)), 14);
    }
  }
  // Milliseconds are rounded to the nearest hundredth of a second, 104 to 10 and 105 to 11, and 0
  // gives 1 instead of no delay.
  EXPECT_EQ(GifDelay(0), 1);
  EXPECT_EQ(GifDelay(104), 10);
  EXPECT_EQ(GifDelay(105), 11);
}

}  // namespace
}  // namespace zendolo::ui::test_support
