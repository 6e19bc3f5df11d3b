/*
 * Compares QtCanvas with a plain QPainter and checks its text boxes and metrics. The same sample
 * graph is drawn twice, once straight onto the canvas and once into a recorder whose calls are
 * then replayed on a blank image of equal size. The two pictures must agree in every pixel.
 */
#include <gtest/gtest.h>

#include "algorithms/graf.h"
#include "bare_painter.h"
#include "fake_graph_controls.h"
#include "qt_canvas.h"

namespace zendolo::test_support {
namespace {

/// A graph that uses every shape: numbered vertices of several colours, the
/// start vertex, weights, and arcs both ways between two vertices.
void DrawSample(Canvas& canvas) {
  FakeGraphControls controls;
  TGraf g(controls);
  g.NewGraph(false, false);
  TCsucs* a = g.AddVertex("1", 60, 60);
  TCsucs* b = g.AddVertex("2", 300, 80);
  TCsucs* c = g.AddVertex("3", 150, 280);
  TCsucs* d = g.AddVertex("-12", 600, 300);
  g.AddEdge(a, b, 7);
  g.AddEdge(b, a, -3);
  g.AddEdge(a, c, 12);
  // The largest 32-bit signed weight, for the longest positive label an edge can need.
  g.AddEdge(c, d, 2147483647);
  g.SetStartVertex(a);
  g.AlgorithmCode = kDfs;
  g.StartAlgorithm(true);
  g.StepAlgorithm();
  g.StepAlgorithm();
  g.SetShowNumbers(true);
  TRajzlap sheet;
  sheet.Init(&canvas);
  g.Draw(sheet, 5, nullptr);
}

TEST(QtCanvas, PaintsExactlyWhatABarePainterPaintsFromTheSameCalls) {
  ui::QtCanvas canvas(700, 350);
  DrawSample(canvas);
  RecordingCanvas recording;
  // Set before drawing, so that a position worked out from a text's size comes out the same in
  // both drawings.
  UseQtTextMetrics(recording);
  DrawSample(recording);
  QImage bare = BlankPicture(700, 350);
  QPainter painter(&bare);
  PaintBare(recording.calls, painter);
  painter.end();
  ASSERT_EQ(canvas.Image().size(), bare.size());
  // Counted rather than asserted per pixel: one failure with a total instead of up to 700 * 350 =
  // 245000 messages.
  int differing = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) differing += canvas.Image().pixel(x, y) != bare.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST(QtCanvas, TextBoxIsFilledWithTheBrushAndMetricsFollowTheFontSize) {
  ui::QtCanvas canvas(100, 40);
  // The lowest byte is red, so 0x0000FF gives QColor(255, 0, 0) below.
  canvas.SetBrushColor(0x0000FF);
  canvas.SetFontSize(12);
  canvas.TextOut(10, 5, "W");
  EXPECT_EQ(canvas.Image().pixelColor(10, 5), QColor(255, 0, 0));
  // One pixel left of the text's x is still white: the filled box starts exactly at x = 10.
  EXPECT_EQ(canvas.Image().pixelColor(9, 5), QColor(255, 255, 255));
  const int32_t small = canvas.TextWidth("WW");
  canvas.SetFontSize(24);
  EXPECT_GT(canvas.TextWidth("WW"), small);
  EXPECT_EQ(canvas.TextHeight("x"), canvas.TextHeight("Wg"));
}

}  // namespace
}  // namespace zendolo::test_support
