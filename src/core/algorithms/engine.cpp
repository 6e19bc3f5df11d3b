/*
 * Drives the algorithms over the graph through the table entry for AlgorithmCode. StartAlgorithm
 * clears the old results, keeps a copy of the graph in Backup and calls the entry's start;
 * StepAlgorithm then calls its tick between BeginStep and EndStep, so StepBack can undo it as one
 * unit. During a tick the algorithm leaves its pseudocode lines in LineBits and its sentence in
 * the step line. The rest prepares a new graph, redraws it and writes the text rows of labels, D
 * and pi.
 */
#include <utility>

#include "algorithms/graf.h"
#include "graph/row_format.h"
#include "text/convert.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"
#include "text/step_line.h"

namespace zendolo {

GraphAlgorithmCode AlgorithmCodeForItem(int itemIndex, GraphAlgorithmCode current) {
  // An index outside the table keeps the current choice.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(kGraphAlgorithms.size())) return current;
  return kGraphAlgorithms[static_cast<std::size_t>(itemIndex)].code;
}

void TGraf::NewGraph(bool undirected, bool unweighted) {
  Init(undirected, unweighted);
  SelectedVertex = nullptr;
  NextLabelEdit = &Controls.NextLabelEdit();
  Queue.Init(&Controls.QueueEdit());
  Stack.Init(&Controls.StackList());
  Stack2.Init(&Controls.Stack2List());
  Sheet.Init(&Controls.Image());
  picture_.Forget();
  Controls.SetEdgeTypeIndex(unweighted ? 1 : 0);
  Finished = true;
  Paused = true;
  NextLabel = 1;
  NextLabelEdit->SetText(IntToStr(NextLabel));
  ClearResults();
  Controls.RunEnded();
  Controls.SetEditModeIndex(1);
}

void TGraf::ReleaseGraph() {
  // The recorded steps and the selection refer to vertices that Clear is about to drop.
  ForgetSteps();
  LineBits = 0;
  stepLine_.clear();
  SelectedVertex = nullptr;
  Sheet.Dragging = false;
  Clear();
  Queue.Clear();
  Stack.Clear();
  Stack2.Clear();
}

void TGraf::ClearResults() {
  ForgetSteps();
  LineBits = 0;
  stepLine_.clear();
  Controls.DList().Clear();
  Controls.PiList().Clear();
  Queue.Clear();
  Stack.Clear();
  Stack2.Clear();
}

void TGraf::StartAlgorithm(bool stepByStep) {
  ClearResults();
  Backup.Clear();
  Backup.Init(Undirected, Unweighted);
  // Taken before start changes styles and numbers.
  Backup.CopyFrom(*this);
  const GraphAlgorithm* const algorithm = AlgorithmOfCode(AlgorithmCode);
  Controls.SetTreeButtonEnabled(!algorithm || algorithm->treeButton);
  if (algorithm) algorithm->start(*this);
  // Set after start: if that throws, as for a topological order on an undirected graph, Finished
  // keeps its value.
  Finished = false;
  Paused = stepByStep;
  Redraw();
}

void TGraf::StepAlgorithm() {
  if (!Finished) {
    const GraphAlgorithm* const algorithm = AlgorithmOfCode(AlgorithmCode);
    steps_.BeginStep();
    // A step shows its own lines and sentence, not those left by the step before.
    LineBits = 0;
    stepLine_.clear();
    try {
      // An unknown code ends the run at once.
      if (!algorithm || !algorithm->tick(*this)) {
        // A tick need not report the closing line: it is the last one of the pseudocode and is
        // added here.
        if (algorithm) ReportLines({PseudocodeLineCount(algorithm->pseudocode())});
        Finished = true;
        Paused = true;
      }
    } catch (...) {
      // Half a step cannot be taken back, nor can the steps before it.
      Recorder = nullptr;
      ForgetSteps();
      throw;
    }
    steps_.EndStep();
  }
  Redraw();
  if (Finished) Controls.RunEnded();
}

void TGraf::StepBack() {
  if (!CanStepBack()) return;
  steps_.UndoStep();
  Paused = true;
  Redraw();
}

std::vector<int32_t> TGraf::LastLines() const {
  std::vector<int32_t> lines;
  // Lines come out in rising order, whatever order they were reported in: reports of 5 and 3 make
  // LineBits 40 and give 3, 5.
  for (int32_t line = 1; line < 32; ++line) {
    if ((LineBits >> line) & 1U) lines.push_back(line);
  }
  return lines;
}

void TGraf::Say(std::string_view table, int32_t said, std::initializer_list<LineValue> values) {
  stepLine_ = FillLine(TableLine(table, said), values);
}

void TGraf::ReportLines(std::initializer_list<int32_t> lines) {
  for (const int32_t line : lines) {
    if (line >= 1 && line < 32) LineBits |= uint32_t{1} << line;
  }
}

std::optional<GraphForecast> TGraf::NextPick() const {
  const GraphAlgorithm* const algorithm = AlgorithmOfCode(AlgorithmCode);
  if (Finished || !algorithm || !algorithm->forecast) return std::nullopt;
  const std::optional<PickForecast> next = algorithm->forecast(*this);
  if (!next) return std::nullopt;
  return next->Pick;
}

std::string TGraf::NextPickReason() const {
  const GraphAlgorithm* const algorithm = AlgorithmOfCode(AlgorithmCode);
  if (Finished || !algorithm || !algorithm->forecast) return "";
  std::optional<PickForecast> next = algorithm->forecast(*this);
  return next ? std::move(next->Reason) : std::string();
}

std::vector<std::string> GraphPseudocodeLines(GraphAlgorithmCode code) {
  const GraphAlgorithm* const algorithm = AlgorithmOfCode(code);
  return algorithm ? NumberedPseudocodeLines(algorithm->pseudocode()) : std::vector<std::string>{};
}

void TGraf::Redraw() { picture_.Draw(*this, Sheet, NextLabel, NextLabelEdit); }

void TGraf::ShowTree() {
  // Clears the marks of the last step first, so blue stands out for the tree alone.
  SetAllArcStyles(DefaultArcStyle, 2);
  MarkTree(BlueArcStyle, 4);
  Redraw();
}

std::string TGraf::LabelRow() const {
  // JoinRow gets a width and a writer for the entries; the two must describe the same text. The D
  // and pi rows follow the same pattern.
  return JoinRow(
      FirstVertex.get(), [](const TCsucs& v) { return v.Label.size(); },
      [](std::string& row, const TCsucs& v) { row += v.Label; });
}

std::string TGraf::DRow() const {
  return JoinRow(
      FirstVertex.get(), [](const TCsucs& v) { return NumberTextWidth(v.D); },
      [](std::string& row, const TCsucs& v) { AppendNumberText(row, v.D); });
}

std::string TGraf::PiRow() const {
  return JoinRow(
      FirstVertex.get(), [](const TCsucs& v) { return LabelOrSlashWidth(v.Pi); },
      [](std::string& row, const TCsucs& v) { AppendLabelOrSlash(row, v.Pi); });
}

void TGraf::WriteHeadings(bool withD) {
  // The depth-first search passes false, having no distances to show.
  if (withD) {
    LineSink& d = Controls.DList();
    d.Append(msg::kDHeading);
    d.Append("");
    d.Append(LabelRow());
    d.Append("");
    d.Append(DRow());
  }
  LineSink& pi = Controls.PiList();
  pi.Append(msg::kPiHeading);
  pi.Append("");
  pi.Append(LabelRow());
  pi.Append("");
  pi.Append(PiRow());
}

void TGraf::AppendRows() {
  Controls.DList().Append(DRow());
  Controls.PiList().Append(PiRow());
}

}  // namespace zendolo
