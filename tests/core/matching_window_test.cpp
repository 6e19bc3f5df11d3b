/*
 * Checks what the matching window draws, saves and resets, using one finished run as input. The
 * fixture's constructor plays the run to its end, so tests can read its matrix, result lines and
 * step history at once. Drawing goes to a canvas that records calls with the pen, brush and font
 * in force, and the results file is compared as lines and as bytes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/racs.h"
#include "draw/rajz.h"
#include "matching/illesztes.h"
#include "matching/window.h"
#include "recording_canvas.h"
#include "text/errors.h"
#include "files/safe_file.h"
#include "text/sinks.h"

namespace zendolo::illesztes {
namespace {

using test_support::CanvasCall;
using test_support::RecordingCanvas;
using Args = std::vector<int32_t>;

/// A finished Knuth-Morris-Pratt run on AABAAAB and AAAB.
class MatchingWindow : public ::testing::Test {
 protected:
  // The algorithm is set before Start, which prepares the run for it.
  MatchingWindow() {
    state.Algorithm = TIllesztes::kKnuthMorrisPratt;
    state.Load("AABAAAB", "AAAB");
    state.Start(true, "");
    while (!state.Finished) state.Step();
  }

  // Both sinks come before state; d must exist when state is constructed from it, while pi is
  // filled by the tests themselves.
  MemoryLineSink d;
  MemoryLineSink pi;
  TIllesztes state{d};
};

TEST_F(MatchingWindow, RedrawClearsDrawsTheGridAndAll900CellsRowByRow) {
  RecordingCanvas canvas(600, 600);
  TRajzlap sheet;
  sheet.Init(&canvas);
  TRacs grid;
  InitGrid(grid, canvas.Width(), canvas.Height());
  // An odd size set beforehand shows that Redraw sets the font size itself.
  canvas.SetFontSize(33);
  // Drops the calls made during setup, so index 0 below is Redraw's first call.
  canvas.calls.clear();

  Redraw(sheet, grid, state);

  // One background rectangle, 120 calls for 60 grid lines, of which 60 are LineTo, and one text
  // for each of the 30 by 30 cells.
  ASSERT_EQ(canvas.calls.size(), 1u + 120u + 900u);
  EXPECT_EQ(canvas.calls[0].op, "Rectangle");
  EXPECT_EQ(canvas.calls[0].args, (Args{0, 0, 600, 600}));
  EXPECT_EQ(canvas.calls[0].state.brushColor, 0xFFFFFF);

  const std::vector<CanvasCall> lineEnds = canvas.Of("LineTo");
  ASSERT_EQ(lineEnds.size(), 60u);
  EXPECT_EQ(lineEnds[0].args, (Args{20, 600}));
  EXPECT_EQ(lineEnds[29].args, (Args{600, 600}));
  EXPECT_EQ(lineEnds[30].args, (Args{600, 20}));
  for (const CanvasCall& c : lineEnds) {
    EXPECT_EQ(c.state.penColor, 0x808080);
    EXPECT_EQ(c.state.penWidth, 1);
  }

  for (std::size_t i = 0; i < 900; ++i) {
    // The first 121 calls are the rectangle and the lines. Index 62 among the cells is row 3,
    // column 3, drawn at (2 * 20 + 5, 2 * 20 + 1) = (45, 41).
    const CanvasCall& c = canvas.calls[121 + i];
    const auto row = static_cast<int32_t>(i / 30 + 1);
    const auto col = static_cast<int32_t>(i % 30 + 1);
    const TCella& cell = state.Cell(row, col);
    SCOPED_TRACE(::testing::Message() << "cell " << row << "," << col);
    ASSERT_EQ(c.op, "TextOut");
    EXPECT_EQ(c.args, (Args{(col - 1) * 20 + 5, (row - 1) * 20 + 1}));
    EXPECT_EQ(c.text, cell.Letter);
    EXPECT_EQ(c.state.fontColor, cell.Color);
    EXPECT_EQ(c.state.fontSize, 11);
  }
  const CanvasCall& mismatch = canvas.calls[121 + 2 * 30 + 2];
  EXPECT_EQ(mismatch.text, "A");
  EXPECT_EQ(mismatch.state.fontColor, TIllesztes::kMismatchColor);
  EXPECT_EQ(mismatch.args, (Args{45, 41}));
  EXPECT_EQ(canvas.calls.back().args, (Args{585, 581}));
}

TEST_F(MatchingWindow, ResultsFileHoldsTheEditsTheResultLinesAndPiByteForByte) {
  pi.Append("p1");
  const std::vector<std::string> lines = ResultsFileLines("AABAAAB", "AAAB", d, pi);
  // The nine comparisons are two matches, three failures against B while the pattern falls back,
  // and four matches. Accented letters are CP1250 bytes, and the letter after such an escape must
  // not be a hex digit or it would join the escape.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Sz\xF6veg: AABAAAB", "Minta: AAAB", "", "Knuth-Morris-Pratt", "",
                       "Next t\xF6mb tartalma: ", "0,1,2,",
                       "Az \xF6sszehasonl\xEDt\xE1sok sz\xE1ma: 9", "", "", "", "p1"}));

  pi.Clear();
  // The process id keeps test processes running at the same time from sharing the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zendolo-results-" + std::to_string(::getpid()) + ".txt");
  // The words differ from those of the run, which shows that the first two lines come from the
  // arguments and the rest from the sinks.
  WriteLinesSafely(file, ResultsFileLines("XY", "", d, pi));
  const std::string bytes = ReadFileBytes(file);
  std::filesystem::remove(file);
  // The last line ends in CR LF too, so the three empty lines appear as three bare line ends.
  EXPECT_EQ(bytes,
            "Sz\xF6veg: XY\r\nMinta: \r\n\r\nKnuth-Morris-Pratt\r\n\r\nNext t\xF6mb tartalma: \r\n"
            "0,1,2,\r\nAz \xF6sszehasonl\xEDt\xE1sok sz\xE1ma: 9\r\n\r\n\r\n\r\n");
}

TEST(MatchingWindowRules, OnlyAListedItemChoosesTheAlgorithm) {
  MemoryLineSink results;
  TIllesztes state{results};
  SelectAlgorithm(state, TIllesztes::kRabinKarp);
  EXPECT_EQ(state.Algorithm, TIllesztes::kRabinKarp);
  // The range must be checked before narrowing to a byte: INT32_MIN has a low byte of 0 and would
  // otherwise select brute force.
  for (const int index : {-1, 5, INT32_MIN}) {
    SelectAlgorithm(state, index);
    EXPECT_EQ(state.Algorithm, TIllesztes::kRabinKarp) << index;
  }
  SelectAlgorithm(state, 0);
  EXPECT_EQ(state.Algorithm, TIllesztes::kBruteForce);
}

TEST_F(MatchingWindow, AnotherAlgorithmForgetsTheRunsStepsAndLinesButTheSameKeepsThem) {
  ASSERT_TRUE(state.CanStepBack());
  const std::vector<int32_t> ending = state.LastLines();
  // With no lines here, the equality check after reselecting the same algorithm would prove
  // nothing.
  ASSERT_FALSE(ending.empty());
  SelectAlgorithm(state, TIllesztes::kKnuthMorrisPratt);
  EXPECT_TRUE(state.CanStepBack());
  EXPECT_EQ(state.LastLines(), ending);
  SelectAlgorithm(state, TIllesztes::kBruteForce);
  EXPECT_FALSE(state.CanStepBack());
  EXPECT_TRUE(state.LastLines().empty());
  // The matrix stays as the old run left it; only the steps and the marked lines go.
  EXPECT_EQ(state.Cell(2, 1).Letter, "A");
}

}  // namespace
}  // namespace zendolo::illesztes
