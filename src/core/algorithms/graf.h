#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/depth_first.h"
#include "algorithms/graph_algorithms.h"
#include "algorithms/graph_controls.h"
#include "algorithms/graph_forecast.h"
#include "algorithms/graph_run.h"
#include "algorithms/graph_step_keeping.h"
#include "draw/mouse_button.h"
#include "draw/rajz.h"
#include "graph/containers.h"
#include "graph/edit_history.h"
#include "graph/grafalap.h"
#include "graph/kept_picture.h"
#include "text/messages.h"
#include "text/step_line.h"

namespace zendolo {

/// The graph window's graph: the graph layer with a backup, the drawing sheet,
/// the work containers and the state of the running animation.
struct TGraf : TGrafAlap, GraphRunFields {
  TGrafAlap Backup;
  TRajzlap Sheet;
  TCsucs* SelectedVertex = nullptr;
  int32_t NextLabel = 1;
  GraphAlgorithmCode AlgorithmCode = kBfs;
  TSor Queue;
  TVerem Stack;
  TVerem Stack2;
  TextSink* NextLabelEdit = nullptr;

  /// Binds the graph to its window; call NewGraph before use.
  explicit TGraf(GraphControls& controls) : Controls(controls), steps_(*this) {}

  // Engine.
  /// An empty graph of the given kind bound to the window's controls.
  void NewGraph(bool undirected, bool unweighted);
  /// Frees every vertex, ends any selection and drag, and empties the queue and
  /// both stacks; Backup stays.
  void ReleaseGraph();
  /// Empties `d`, `pi` and the three containers.
  void ClearResults();
  /// Saves Backup, prepares the selected algorithm (its row of kGraphAlgorithms)
  /// and writes its headings; a code without a row prepares nothing.
  void StartAlgorithm(bool stepByStep);
  /// One step of the running algorithm (or its ending), kept for StepBack,
  /// then a redraw. Once Finished it only redraws, and keeps nothing.
  void StepAlgorithm();
  /// A step of the current run is kept to undo. StartAlgorithm, ClearResults,
  /// NewGraph, ReleaseGraph and every mouse edit that changes the graph forget them all.
  bool CanStepBack() const { return steps_.History().Steps() > 0; }
  /// How many steps StepBack can undo one after another.
  std::size_t StepsKept() const { return steps_.History().Steps(); }
  /// Earlier steps of the run were forgotten to keep the history within its limit.
  bool ForgotSteps() const { return steps_.History().Forgot(); }
  /// The bytes the kept steps may take, StepHistory::kDefaultLimit unless
  /// set; setting it forgets the steps kept. 0 keeps none.
  void SetHistoryLimit(std::size_t bytes) { steps_.SetLimit(bytes); }
  /// Undoes the last kept step, the ending one too: vertex and arc styles,
  /// widths, D, Pi, both numbers, NextArc, the Floyd cells, the run's flags
  /// and counters, the pair sets, the queue, both stacks and their displays
  /// return to their values before it, `d` and `pi` are truncated to the lines
  /// they held then, and the graph is redrawn. Paused becomes true, as a step
  /// back leaves the run paused whatever its timer did. Nothing when
  /// CanStepBack is false.
  void StepBack();
  /// Chooses the algorithm with that code. Another code than the chosen one
  /// forgets the run's steps and last lines, which were the other algorithm's.
  void SelectAlgorithm(GraphAlgorithmCode code) {
    if (code == AlgorithmCode) return;
    AlgorithmCode = code;
    ForgetSteps();
    LineBits = 0;
    stepLine_.clear();
  }
  /// The bytes the step history owns, never more than its limit.
  std::size_t HistoryBytes() const { return steps_.History().Bytes(); }

  /// The numbers (from 1) of the pseudocode lines the last step carried out,
  /// ascending: after StartAlgorithm the initialisation lines, after the
  /// ending step its lines and the last line, after StepBack those of the
  /// step now last. Empty after NewGraph, ReleaseGraph, ClearResults and a
  /// start that failed.
  std::vector<int32_t> LastLines() const;
  /// The sentence, in Windows-1250, on what the last step did; empty where
  /// LastLines is, and after StepBack that of the step now last.
  std::string StepLine() const { return stepLine_; }
  /// The run's values as they stand: what a step back restores whole.
  GraphRunValues RunValues() const {
    return {static_cast<const GraphCounters&>(*this), static_cast<const GraphRunFields&>(*this), stepLine_};
  }
  /// What the next StepAlgorithm will pick, changing nothing: BFS the vertex it
  /// takes from the queue; depth-first search, topological order and strong
  /// components the vertex it makes grey; Dijkstra and Prim the vertex it
  /// finishes; Kruskal the arc it decides. nullopt when the next step picks
  /// none of these (a depth-first step that examines an arc to a vertex
  /// already reached or finishes a vertex, a phase change, the ending step),
  /// when the run is over, and always for Bellman-Ford and Floyd.
  std::optional<GraphForecast> NextPick() const;
  /// NextPick has a value: the next step picks a vertex, or for Kruskal an arc.
  bool NextStepPicks() const { return NextPick().has_value(); }
  /// One Hungarian sentence, in Windows-1250, on why the next step picks
  /// NextPick; empty when NextPick is nullopt.
  std::string NextPickReason() const;

  /// Draws the graph on Sheet and shows NextLabel; on a canvas that keeps its
  /// pixels only what changed since the last drawing is painted again.
  void Redraw();
  /// "Fa kirajzolása": the Pi tree in blue, width 4, every other arc black.
  void ShowTree();

  /// One item per vertex in list order, each followed by a comma.
  std::string LabelRow() const;
  std::string DRow() const;
  std::string PiRow() const;

  // Window commands.
  /// "Új gráf": an empty weighted graph of the given direction in place of this one.
  void NewEmptyGraph(bool undirected);
  /// "Megnyitás": loads file into a separate graph first, so a failed load
  /// leaves this graph, its lists and the controls as they were; a loaded graph
  /// replaces this one as a new graph, weighted unless unweighted, and is drawn.
  void OpenGraph(const std::filesystem::path& file, bool unweighted);
  /// OpenGraph's second half, for a graph loaded apart (on another thread):
  /// loaded replaces this one as a new graph of its kind and weighting and is
  /// drawn; loaded is left empty.
  void ShowLoadedGraph(TGrafAlap& loaded);
  /// "Reset": a new graph of Backup's kind holding a copy of Backup, drawn;
  /// an edit when no run was on.
  void Reset();

  // Undo and redo of the edits: a vertex added, deleted or moved (one drag),
  // an arc added or deleted, a new graph, an open and a Reset after a run.
  // A run is no edit. Both do nothing while a run is on.
  /// The graph's .grf bytes, NextLabel and start vertex.
  EditState CurrentEditState() const;
  bool CanUndoEdit() const { return Finished && edits_.CanUndo(); }
  bool CanRedoEdit() const { return Finished && edits_.CanRedo(); }
  /// Gives the graph back as it was before the last edit, with the weighting
  /// and editing mode it has now, and redraws it.
  void UndoEdit();
  /// Makes the last edit undone again.
  void RedoEdit();

  // Mouse editing on the sheet, by Sheet.Mode; x and y are image pixels and may
  // lie outside the image while the left button is held.
  void MouseDown(MouseButton button, int32_t x, int32_t y);
  void MouseUp(MouseButton button, int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  /// The editing-operation radio group chose item index; only 0 to 3 are modes.
  void EditModeChanged(int index);
  /// The edge-type radio group chose item index: 0 weighted, 1 unweighted.
  void EdgeTypeChanged(int index);
  /// "inc" and "dec": NextLabel by one, shown in the next-label edit.
  void IncNextLabel();
  void DecNextLabel();

  // For the step machines of kGraphAlgorithms: what a step writes and the
  // changes of the containers and lists kept by the step's record.
  /// The lines the running start or step carried out; numbers outside 1..31 are ignored.
  void ReportLines(std::initializer_list<int32_t> lines);
  /// The running start or step says what it did: sentence `said` (from 1) of
  /// its line table, its place holders filled with values.
  void Say(std::string_view table, int32_t said, std::initializer_list<LineValue> values = {});
  void WriteHeadings(bool withD);
  /// DRow to `d` and PiRow to `pi`, as after a step.
  void AppendRows();
  void Enqueue(TCsucs* v) { steps_.Enqueue(v); }
  TCsucs* Dequeue() { return steps_.Dequeue(); }
  void Push(TVerem& stack, TCsucs* v) { steps_.Push(stack, v); }
  TCsucs* Pop(TVerem& stack) { return steps_.Pop(stack); }
  void ClearStack(TVerem& stack) { steps_.ClearStack(stack); }
  /// pi's last line replaced by line.
  void ReplaceLastPiLine(std::string_view line) { steps_.ReplaceLastPiLine(line); }
  /// Transposes the graph, handing its arc lists to the step's record and
  /// leaving copies in their place, so what earlier steps kept of the arcs
  /// stays theirs.
  void TransposeKept() { steps_.TransposeKept(); }
  /// Empties every Floyd row, handing the rows to the step's record.
  void ClearFloydRowsKept() { steps_.ClearFloydRowsKept(); }

  /// The window's lists, edits and image.
  GraphControls& Controls;

 private:
  KeptPicture picture_;

  // Edit history helpers.
  /// Keeps the edit that took the graph from before to what it is now.
  void NoteEdit(const EditState& before);
  /// A drag under way becomes an edit when it moved its vertex.
  void EndDrag();
  /// Replaces the vertices and arcs by the state's and takes its NextLabel and start vertex.
  void RestoreEdit(const EditState& state);

  // Mouse editing helpers.
  /// The point nearest to (x, y) where a whole vertex circle fits on the sheet.
  TPoint Clamped(int32_t x, int32_t y) const;
  void VertexMouseDown(MouseButton button, TCsucs* v, int32_t x, int32_t y);
  void EdgeMouseUp(MouseButton button, TCsucs* v);
  /// Deletes v and every reference the window's graph holds to it.
  void RemoveVertex(TCsucs* v);
  void SetNextLabel(int32_t label);

  void ForgetSteps() { steps_.Clear(); }

  EditHistory edits_;
  /// The graph when the vertex being dragged was pressed on.
  std::optional<EditState> dragStart_;
  /// The step's sentence, kept by each step for StepBack.
  std::string stepLine_;
  /// The steps of the current run; it restores stepLine_ too.
  GraphStepKeeping steps_;
  friend class GraphStepKeeping;
};

}  // namespace zendolo
