/*
 * Turns a run into an animated GIF by replaying it and adding a frame at each state. RunGif does
 * this for both windows and differs only in the run type and the drawing function it is given.
 * Each state is drawn on one shared canvas, RunFrame puts the rows beside it when asked, and the
 * writer is finished after the replay ends. The writer takes frames of one size, so RunGif and
 * RunFrame have to agree on the width that rows add.
 */
#include "export_run.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include "encoding.h"
#include "export/pictures.h"
#include "export/replay.h"
#include "export_gif.h"
#include "qt_canvas.h"
#include "qt_colour.h"

namespace zendolo::ui {

namespace {

/// Wide enough for a row of about forty characters.
constexpr int kRowsWidth = 320;
constexpr int kMargin = 4;

/// Sharp text keeps a frame's colours to a handful, well within a GIF's table.
QFont RowsFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(8);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

/// The last lines of list that fit between top and bottom.
void DrawLastLines(QPainter& painter, const LineSink& list, QRect box) {
  const QFontMetrics metrics(painter.font(), painter.device());
  const int fit = std::max(0, box.height() / metrics.height());
  // With 30 lines and room for 12 the drawing starts at index 18; a list that fits starts at 0.
  const int first = std::max(0, list.Count() - fit);
  int y = box.top();
  for (int i = first; i < list.Count(); ++i, y += metrics.height()) {
    painter.drawText(QPoint(box.left(), y + metrics.ascent()), ToQString(list.Line(i)));
  }
}

template <class Run, class Draw>
QByteArray RunGif(Run& run, QSize sheetSize, int delayMilliseconds, const RunRows* rows, Draw draw) {
  // Has to match what RunFrame returns: a sheet 700 wide gives frames of 1020 with rows and 700
  // without.
  const QSize frameSize = rows ? sheetSize + QSize(kRowsWidth, 0) : sheetSize;
  GifWriter gif(frameSize.width(), frameSize.height());
  // One canvas for every frame keeps the texts it has laid out.
  QtCanvas sheet(sheetSize.width(), sheetSize.height());
  // The step numbers are not needed, since each state becomes one frame in the order of the
  // replay.
  ReplayRun(run, [&](int32_t, int32_t) {
    draw(sheet);
    gif.AddFrame(RunFrame(sheet.Image(), rows), GifDelay(delayMilliseconds));
  });
  return gif.Finish();
}

}  // namespace

QImage RunFrame(const QImage& sheet, const RunRows* rows) {
  if (!rows) return sheet;
  QImage frame(sheet.width() + kRowsWidth, sheet.height(), QImage::Format_RGB32);
  // The font size is in points, so the frame takes the sheet's resolution before the painter
  // opens; otherwise the rows would not keep to the sheet's scale.
  frame.setDotsPerMeterX(sheet.dotsPerMeterX());
  frame.setDotsPerMeterY(sheet.dotsPerMeterY());
  frame.fill(ToQColor(rows->background));
  QPainter painter(&frame);
  painter.drawImage(0, 0, sheet);
  painter.setFont(RowsFont());
  painter.setPen(Qt::black);
  // A sheet 350 high is split at 175. The d rows get 4 to 171 and the pi rows 179 to 346, which
  // leaves the margin on both sides of the dividing line.
  const int half = sheet.height() / 2;
  const int left = sheet.width() + kMargin;
  DrawLastLines(painter, rows->d, QRect(left, kMargin, kRowsWidth - 2 * kMargin, half - 2 * kMargin));
  painter.drawLine(sheet.width(), half, frame.width(), half);
  DrawLastLines(painter, rows->pi, QRect(left, half + kMargin, kRowsWidth - 2 * kMargin, half - 2 * kMargin));
  return frame;
}

QByteArray GraphRunGif(TGraf& graph, int delayMilliseconds, const RunRows* rows) {
  const QSize size(graph.Sheet.Image->Width(), graph.Sheet.Image->Height());
  return RunGif(graph, size, delayMilliseconds, rows, [&graph](Canvas& c) { DrawGraphPicture(graph, c); });
}

QByteArray MatchingRunGif(TIllesztes& state, const TRajzlap& sheet, const TRacs& grid, int delayMilliseconds) {
  const QSize size(sheet.Image->Width(), sheet.Image->Height());
  // This run has no rows, so its frames are as large as the sheet.
  return RunGif(state, size, delayMilliseconds, nullptr,
                [&](Canvas& c) { DrawMatchingPicture(sheet, grid, state, c); });
}

}  // namespace zendolo::ui
