#pragma once

#include <QByteArray>

#include "algorithms/graf.h"
#include "algorithms/graph_controls.h"

namespace zendolo::ui {

/// The graph window's run from its start to the step it is at as a PDF, one
/// A4 landscape page per state (the start, then each step): a title line
/// with the algorithm, the start vertex and the step's number of all, the
/// sheet as a vector drawing, the queue and both stacks, the d and pi rows so
/// far and the pseudocode with the step's lines marked. controls are the
/// window's displays the run writes to.
QByteArray GraphHandoutPdf(TGraf& graph, GraphControls& controls);

}  // namespace zendolo::ui
