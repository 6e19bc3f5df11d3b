#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/graph_controls.h"
#include "algorithms/step_history.h"
#include "draw/mouse_button.h"
#include "draw/rajz.h"
#include "graph/containers.h"
#include "graph/grafalap.h"
#include "text/messages.h"

namespace zendolo {

/// Internal algorithm codes; their order differs from the items of `algvalaszt`.
enum AlgorithmCodes : uint8_t {
  kBfs = 0,
  kDfs = 1,
  kDijkstra = 2,
  kBellmanFord = 3,
  kFloyd = 4,
  kPrim = 5,
  kKruskal = 6,
  kTopologicalOrder = 7,
  kStrongComponents = 8,
};

/// Phases of the two-pass depth-first algorithms, codes 7 and 8.
enum DepthFirstPhase : uint8_t {
  /// Topological order: the depth-first search that checks for a back arc.
  kAcyclicPass = 0,
  /// Topological order: writing the order from Stack2.
  kWriteOrder = 1,
  /// Strong components: the depth-first search that fills Stack2.
  kFirstPass = 2,
  /// Strong components: the search of the transposed graph from Stack2's vertices.
  kSecondPass = 3,
  /// Strong components: the next step colours the components and ends the run.
  kColouring = 4,
};

/// The code for an `algvalaszt` item index; an index outside the items keeps `current`.
uint8_t AlgorithmCodeForItem(int itemIndex, uint8_t current);

/// The graph window's graph: the graph layer with a backup, the drawing sheet,
/// the work containers and the state of the running animation.
struct TGraf : TGrafAlap {
  TGrafAlap Backup;
  TRajzlap Sheet;
  TCsucs* SelectedVertex = nullptr;
  int32_t NextLabel = 1;
  uint8_t AlgorithmCode = 0;
  bool Finished = true;
  bool Paused = true;
  TSor Queue;
  TVerem Stack;
  TVerem Stack2;
  /// A DepthFirstPhase of the two-pass depth-first algorithms.
  uint8_t Phase = kAcyclicPass;
  TextSink* NextLabelEdit = nullptr;
  int32_t FloydK = 0;
  int32_t FloydI = 0;
  int32_t FloydJ = 0;

  /// Binds the graph to its window; call NewGraph before use.
  explicit TGraf(GraphControls& controls) : Controls(controls) {}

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
  bool CanStepBack() const { return !history_.empty(); }
  /// Undoes the last kept step, the ending one too: vertex and arc styles,
  /// widths, D, Pi, both numbers, NextArc, the Floyd cells, the run's flags
  /// and counters, the pair sets, the queue, both stacks and their displays
  /// return to their values before it, `d` and `pi` are truncated to the lines
  /// they held then, and the graph is redrawn. Paused becomes true, as a step
  /// back leaves the run paused whatever its timer did. Nothing when
  /// CanStepBack is false.
  void StepBack();
  /// Bytes the kept steps take, their vectors' spare capacity included.
  std::size_t HistoryBytes() const;
  /// Draws the graph on Sheet and shows NextLabel.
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
  /// "Reset": a new graph of Backup's kind holding a copy of Backup, drawn.
  void Reset();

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

  // Breadth-first and depth-first search.
  void BfsInit();
  void BfsStep(TCsucs* u);
  void DfsInit();
  void DfsStep(TCsucs* u);

  // Dijkstra and Prim.
  /// The vertex of that style with the smallest D, the first among equals; null when none.
  TCsucs* MinDVertex(const TCsucsStilus& style) const;
  void DijkstraInit();
  void DijkstraStep(TCsucs* u);
  void PrimInit();
  void PrimStep(TCsucs* u);

  // Bellman-Ford and Floyd.
  void BellmanFordInit();
  void BellmanFordPass();
  void FloydInit();
  void FloydStep(int32_t k, int32_t i, int32_t j);
  /// The j-th entry of the i-th vertex's Row, both from 1; null when out of range.
  TPar* FloydCell(int32_t i, int32_t j) const;
  std::string DMatrixRow(int32_t r) const;
  std::string PiMatrixRow(int32_t r) const;
  void ClearFloydRows();

  // Kruskal.
  void KruskalInit();
  /// The first undecided arc of the smallest weight and its source; null when none.
  TEl* CheapestArc(TCsucs** source) const;
  void KruskalStep(TCsucs* u, TCsucs* v);

  // Topological order and strong components.
  /// DfsStep that also records finished vertices on Stack2; false on a back arc.
  bool DfsStepOrdered(TCsucs* u);
  void ColourComponents();

  // The rows of kGraphAlgorithms. Each start initialises its algorithm and
  // writes the headings and first rows; each tick makes one step with its rows,
  // or performs the ending action and returns false. Call them through
  // StartAlgorithm and StepAlgorithm.
  void StartBfs();
  bool TickBfs();
  void StartDfs();
  bool TickDfs();
  void StartDijkstra();
  bool TickDijkstra();
  void StartBellmanFord();
  bool TickBellmanFord();
  void StartFloyd();
  bool TickFloyd();
  void StartPrim();
  bool TickPrim();
  void StartKruskal();
  bool TickKruskal();
  /// Raises HIBA on an undirected graph.
  void StartTopologicalOrder();
  bool TickTopologicalOrder();
  void StartStrongComponents();
  bool TickStrongComponents();

 private:
  /// Makes w a new depth-first root.
  void PushRoot(TCsucs* w);
  void WriteHeadings(bool withD);
  /// DRow to `d` and PiRow to `pi`, as after a step.
  void AppendRows();

  // Mouse editing helpers.
  /// The point nearest to (x, y) where a whole vertex circle fits on the sheet.
  TPoint Clamped(int32_t x, int32_t y) const;
  void VertexMouseDown(MouseButton button, TCsucs* v, int32_t x, int32_t y);
  void EdgeMouseUp(MouseButton button, TCsucs* v);
  /// Deletes v and every reference the window's graph holds to it.
  void RemoveVertex(TCsucs* v);
  void SetNextLabel(int32_t label);

  // Depth-first family helpers.
  /// One depth-first step for u, the top of Stack: examines its next arc, or
  /// finishes u (pushing it onto finished when given). False on a directed back arc.
  bool DfsAdvance(TCsucs* u, TVerem* finished);
  /// Classifies and colours the arc u→v; false when it is a directed back arc.
  bool ExamineArc(TCsucs* u, TCsucs* v);
  void MarkEdgeSeen(TCsucs* u, TCsucs* v);
  void FinishVertex(TCsucs* u, TVerem* finished);
  /// Makes the first white vertex a new root; false when no vertex is white.
  bool PushWhiteRoot();
  bool TickAcyclicPass();
  bool TickWriteOrder();
  void TickFirstPass();
  void TickSecondPass();

  // Step history.
  /// Saves the flags, counters, line counts and run values before a step.
  void BeginStep();
  /// Keeps the differences the step made to the run values and containers.
  void EndStep();
  void ReadRunValues(std::vector<step_history::VertexValues>& vertices, std::vector<step_history::ArcLook>& arcs) const;
  std::vector<TCsucs*> VertexList() const;
  void RestoreRunValues(const step_history::StepUndo& undo);
  void RestoreContainers(const step_history::StepUndo& undo);
  void RestoreFloydCells(const step_history::StepUndo& undo);
  void RestoreGraph(const step_history::FormerGraph& former);
  /// Hooks for the changes a diff of run values does not see; each keeps what
  /// the running step is about to overwrite, and does nothing outside a step.
  void KeepFloydCell(int32_t i, int32_t j);
  void KeepFloydRows();
  void KeepGraph();
  void KeepLastPiLine();
  void ForgetSteps();

  GraphControls& Controls;
  /// The steps of the current run, oldest first.
  std::vector<step_history::StepUndo> history_;
  /// A step is running: the hooks keep what it overwrites.
  bool keepingStep_ = false;
  // Run values and containers before the running step.
  std::vector<step_history::VertexValues> vertexScratch_;
  std::vector<step_history::ArcLook> arcScratch_;
  std::vector<TCsucs*> queueScratch_;
  std::string queueTextScratch_;
  std::vector<TCsucs*> stackScratch_;
  std::vector<TCsucs*> stack2Scratch_;
};

/// One algorithm of the graph window: its code, its item in `algvalaszt`,
/// whether "Fa kirajzolása" stays enabled for its runs, its start and its tick.
struct GraphAlgorithm {
  uint8_t code;
  std::string_view item;
  bool treeButton;
  void (TGraf::*start)();
  bool (TGraf::*tick)();
};

/// The graph window's algorithms in the item order of `algvalaszt`, which
/// differs from the codes' order.
inline constexpr std::array<GraphAlgorithm, 9> kGraphAlgorithms{{
    {kBfs, msg::kItemBfs, true, &TGraf::StartBfs, &TGraf::TickBfs},
    {kDijkstra, msg::kItemDijkstra, true, &TGraf::StartDijkstra, &TGraf::TickDijkstra},
    {kBellmanFord, msg::kItemBellmanFord, true, &TGraf::StartBellmanFord, &TGraf::TickBellmanFord},
    {kFloyd, msg::kItemFloyd, false, &TGraf::StartFloyd, &TGraf::TickFloyd},
    {kPrim, msg::kItemPrim, true, &TGraf::StartPrim, &TGraf::TickPrim},
    {kKruskal, msg::kItemKruskal, false, &TGraf::StartKruskal, &TGraf::TickKruskal},
    {kDfs, msg::kItemDfs, true, &TGraf::StartDfs, &TGraf::TickDfs},
    {kTopologicalOrder, msg::kItemTopologicalOrder, true, &TGraf::StartTopologicalOrder,
     &TGraf::TickTopologicalOrder},
    {kStrongComponents, msg::kItemStrongComponents, true, &TGraf::StartStrongComponents,
     &TGraf::TickStrongComponents},
}};

/// The row of kGraphAlgorithms with that code; null when no row has it.
inline const GraphAlgorithm* AlgorithmOfCode(uint8_t code) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

static_assert([] {
  std::array<int, kGraphAlgorithms.size()> rows{};
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    if (row.code >= rows.size() || rows[row.code]++ > 0) return false;
  }
  return true;
}(), "the codes are 0 to 8, each in one row");

}  // namespace zendolo
