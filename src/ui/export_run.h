#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

#include "algorithms/graf.h"
#include "matching/illesztes.h"
#include "text/sinks.h"

namespace zendolo::ui {

/// The rows drawn beside each frame of the graph window's run: the last
/// lines of `d` above those of `pi` that fit, on the results' background.
struct RunRows {
  const LineSink& d;
  const LineSink& pi;
  TColor background;
};

/// The graph window's run from its start to the step it is at as an animated
/// GIF, one frame per state (the start, then each step), each shown for the
/// delay; with rows, the d and pi rows so far beside the sheet.
QByteArray GraphRunGif(TGraf& graph, int delayMilliseconds, const RunRows* rows);

/// The pattern-matching window's run the same way, its grid in each frame.
QByteArray MatchingRunGif(TIllesztes& state, const TRajzlap& sheet, const TRacs& grid, int delayMilliseconds);

/// The picture of one frame: the sheet and, with rows, the rows beside it.
QImage RunFrame(const QImage& sheet, const RunRows* rows);

}  // namespace zendolo::ui
