#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algorithms/graph_controls.h"
#include "algorithms/step_lines.h"
#include "algorithms/step_history.h"
#include "draw/mouse_button.h"
#include "draw/rajz.h"
#include "graph/containers.h"
#include "graph/edit_history.h"
#include "graph/grafalap.h"
#include "graph/kept_picture.h"
#include "run/question_kind.h"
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

/// Phases of the two-pass depth-first algorithms, topological order and strong components.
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

/// What the next step of a run will pick.
struct GraphForecast {
  /// The vertex the step takes from the queue (BFS), discovers (the
  /// depth-first codes) or finishes (Dijkstra, Prim); null for Kruskal.
  const TCsucs* Vertex = nullptr;
  /// Kruskal: the arc the step decides...
  const TCsucs* ArcFrom = nullptr;
  const TCsucs* ArcTo = nullptr;
  /// ...and whether it joins the tree (blue) or would close a cycle (red).
  bool JoinsTree = false;
  friend bool operator==(const GraphForecast&, const GraphForecast&) = default;
};

/// The edge a student names from u to v is the arc the forecast decides:
/// either way round in an undirected graph.
constexpr bool IsForecastArc(const GraphForecast& pick, const TCsucs* u, const TCsucs* v, bool undirected) {
  if (!pick.ArcFrom || !u || !v) return false;
  if (pick.ArcFrom == u && pick.ArcTo == v) return true;
  return undirected && pick.ArcFrom == v && pick.ArcTo == u;
}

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
  bool CanStepBack() const { return history_.Steps() > 0; }
  /// How many steps StepBack can undo one after another.
  std::size_t StepsKept() const { return history_.Steps(); }
  /// Earlier steps of the run were forgotten to keep the history within its limit.
  bool ForgotSteps() const { return history_.Forgot(); }
  /// The bytes the kept steps may take, StepHistory::kDefaultLimit unless
  /// set; setting it forgets the steps kept. 0 keeps none.
  void SetHistoryLimit(std::size_t bytes) { history_.SetLimit(bytes); }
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
  void SelectAlgorithm(uint8_t code) {
    if (code == AlgorithmCode) return;
    AlgorithmCode = code;
    ForgetSteps();
    lastLines_ = 0;
    stepLine_.clear();
  }
  /// The bytes the step history owns, never more than its limit.
  std::size_t HistoryBytes() const { return history_.Bytes(); }

  /// The numbers (from 1) of the pseudocode lines the last step carried out,
  /// ascending: after StartAlgorithm the initialisation lines, after the
  /// ending step its lines and the last line, after StepBack those of the
  /// step now last. Empty after NewGraph, ReleaseGraph, ClearResults and a
  /// start that failed.
  std::vector<int32_t> LastLines() const;
  /// One whole Hungarian sentence, in Windows-1250, on what the last start or
  /// step did, with its numbers, from the line table of the algorithm's file;
  /// after StepBack the line of the step now last. Empty whenever LastLines is.
  const std::string& StepLine() const { return stepLine_; }
  /// The running start or step says what it did.
  void SetStepLine(std::string line) { stepLine_ = std::move(line); }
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

  /// A pick the next step will make and why.
  struct PickForecast {
    GraphForecast Pick;
    std::string Reason;
  };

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

  // Breadth-first and depth-first search.
  void BfsInit();
  /// Returns the vertices it discovered, in the order of u's arcs.
  std::vector<const TCsucs*> BfsStep(TCsucs* u);
  void DfsInit();
  void DfsStep(TCsucs* u);

  // Dijkstra and Prim.
  /// The vertex of that style with the smallest D, the first among equals; null when none.
  TCsucs* MinDVertex(const TCsucsStilus& style) const;
  void DijkstraInit();
  /// Returns the distances it lowered, in the order of u's arcs.
  std::vector<Lowered> DijkstraStep(TCsucs* u);
  void PrimInit();
  /// Returns the distances it lowered, in the order of u's arcs.
  std::vector<Lowered> PrimStep(TCsucs* u);

  // Bellman-Ford and Floyd.
  void BellmanFordInit();
  /// Returns the distances it lowered, in the order it lowered them.
  std::vector<Lowered> BellmanFordPass();
  /// One more walk of the arcs in pass order: the first arc that would still
  /// lower a distance shows a negative cycle reachable from the start, is
  /// drawn red and "Negatív kör!" goes to d.
  /// Returns the line of the check.
  std::string BellmanFordCheck();
  void FloydInit();
  /// Returns its line.
  std::string FloydStep(int32_t k, int32_t i, int32_t j);
  /// The j-th entry of the i-th vertex's Row, both from 1; null when out of range.
  TPar* FloydCell(int32_t i, int32_t j) const;
  std::string DMatrixRow(int32_t r) const;
  std::string PiMatrixRow(int32_t r) const;

  // Kruskal.
  void KruskalInit();
  /// The first undecided arc of the smallest weight and its source; null when none.
  TEl* CheapestArc(TCsucs** source) const;
  /// Decides the arc u→v of that weight; returns its line.
  std::string KruskalStep(TCsucs* u, TCsucs* v, int32_t weight);

  /// What one depth-first step did: discovered the target of a tree arc,
  /// examined an arc to a vertex already reached, met a directed back arc
  /// (a grey target), or finished the vertex.
  /// kSeenEdge: an undirected edge met again from its other end, left as it is.
  enum class DepthFirstMove : uint8_t { kTreeArc, kOtherArc, kBackArc, kSeenEdge, kFinish };

  // Topological order and strong components.
  /// DfsStep that also records finished vertices on Stack2; false on a back arc.
  bool DfsStepOrdered(TCsucs* u);
  /// Returns the number of colours the components got.
  int32_t ColourComponents();

  // The rows of kGraphAlgorithms. Each start initialises its algorithm,
  // writes the headings and first rows and reports its pseudocode's
  // initialisation lines; each tick makes one step with its rows and reports
  // the lines it carried out, or performs the ending action and returns false
  // (the engine adds the last line). Call them through StartAlgorithm and
  // StepAlgorithm. Each forecast tells what the next tick picks, changing
  // nothing; each pseudocode is a Windows-1250 text of '\n'-separated lines
  // whose last line is the one the ending step carries out.
  void StartBfs();
  bool TickBfs();
  std::optional<PickForecast> BfsForecast() const;
  static std::string_view BfsPseudocode();
  void StartDfs();
  bool TickDfs();
  std::optional<PickForecast> DfsForecast() const;
  static std::string_view DfsPseudocode();
  void StartDijkstra();
  bool TickDijkstra();
  std::optional<PickForecast> DijkstraForecast() const;
  static std::string_view DijkstraPseudocode();
  void StartBellmanFord();
  bool TickBellmanFord();
  static std::string_view BellmanFordPseudocode();
  void StartFloyd();
  bool TickFloyd();
  static std::string_view FloydPseudocode();
  void StartPrim();
  bool TickPrim();
  std::optional<PickForecast> PrimForecast() const;
  static std::string_view PrimPseudocode();
  void StartKruskal();
  bool TickKruskal();
  std::optional<PickForecast> KruskalForecast() const;
  static std::string_view KruskalPseudocode();
  /// Raises HIBA on an undirected graph.
  void StartTopologicalOrder();
  bool TickTopologicalOrder();
  std::optional<PickForecast> TopologicalOrderForecast() const;
  static std::string_view TopologicalOrderPseudocode();
  void StartStrongComponents();
  bool TickStrongComponents();
  std::optional<PickForecast> StrongComponentsForecast() const;
  static std::string_view StrongComponentsPseudocode();

 private:
  KeptPicture picture_;

  /// Makes w a new depth-first root.
  void PushRoot(TCsucs* w);
  void WriteHeadings(bool withD);
  /// DRow to `d` and PiRow to `pi`, as after a step.
  void AppendRows();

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

  /// The lines the running start or step carried out; numbers outside 1..31 are ignored.
  void ReportLines(std::initializer_list<int32_t> lines);

  // Depth-first family helpers.
  /// One depth-first step for u, the top of Stack: examines its next arc, or
  /// finishes u (pushing it onto finished when given).
  DepthFirstMove DfsAdvance(TCsucs* u, TVerem* finished);
  /// Classifies and colours the arc u→v.
  DepthFirstMove ExamineArc(TCsucs* u, TCsucs* v);
  /// The vertex the next depth-first step makes grey: the white target of the
  /// next arc of Stack's top, or with Stack empty the first white vertex.
  std::optional<PickForecast> DepthFirstForecast() const;
  void MarkEdgeSeen(TCsucs* u, TCsucs* v);
  void FinishVertex(TCsucs* u, TVerem* finished);
  /// Makes the first white vertex a new root; false when no vertex is white.
  bool PushWhiteRoot();
  bool TickAcyclicPass();
  bool TickWriteOrder();
  void TickFirstPass();
  void TickSecondPass();

  // Step history.
  /// Opens the step's record: the counters and line counts it may change.
  void BeginStep();
  /// Keeps the counters and line counts the step changed, and closes its record.
  void EndStep();
  /// Puts back what the kept action or object undone stands for.
  void Undo(const StepHistory::Undone& undone);
  /// The graph's queue and stacks changed as the step's record keeps them.
  void Enqueue(TCsucs* v);
  TCsucs* Dequeue();
  void Push(TVerem& stack, TCsucs* v);
  TCsucs* Pop(TVerem& stack);
  void ClearStack(TVerem& stack);
  /// pi's last line replaced by line.
  void ReplaceLastPiLine(std::string_view line);
  /// Transposes the graph, handing its arc lists to the step's record and
  /// leaving copies in their place, so what earlier steps kept of the arcs
  /// stays theirs.
  void TransposeKept();
  /// Empties every Floyd row, handing the rows to the step's record.
  void ClearFloydRowsKept();
  void ForgetSteps() { history_.Clear(); }

  GraphControls& Controls;
  EditHistory edits_;
  /// The graph when the vertex being dragged was pressed on.
  std::optional<EditState> dragStart_;
  /// The steps of the current run.
  StepHistory history_;
  /// Bit k set: the last start or step carried out pseudocode line k (1..31).
  uint32_t lastLines_ = 0;
  std::string stepLine_;
  /// The counters and line counts before the running step.
  struct StepStart {
    bool Finished = false;
    bool TwoNumbers = false;
    uint8_t Phase = 0;
    int32_t FloydK = 0;
    int32_t FloydI = 0;
    int32_t FloydJ = 0;
    int32_t Pass = 0;
    int32_t FirstCounter = 0;
    int32_t SecondCounter = 0;
    uint32_t Lines = 0;
    int DCount = 0;
    int PiCount = 0;
    std::size_t SeenCount = 0;
  } stepStart_;
};

/// One algorithm of the graph window: its code, its item in `algvalaszt`,
/// whether "Fa kirajzolása" stays enabled for its runs, its start, its tick,
/// its forecast, its pseudocode, its help page and what "Tippelj!" asks.
struct GraphAlgorithm {
  uint8_t code;
  std::string_view item;
  bool treeButton;
  void (TGraf::*start)();
  bool (TGraf::*tick)();
  /// What the next tick picks and why; null where a step picks nothing to guess.
  std::optional<TGraf::PickForecast> (TGraf::*forecast)() const;
  /// The Hungarian pseudocode of start and tick, declared beside them.
  std::string_view (*pseudocode)();
  /// The page of `sugo/` that explains the algorithm and shows its pseudocode.
  std::string_view helpPage;
  /// What "Tippelj!" asks before a step that picks: kNone exactly where forecast is null.
  QuestionKind question;
};

/// The graph window's algorithms in the item order of `algvalaszt`, which
/// differs from the codes' order.
inline constexpr auto kGraphAlgorithms = std::to_array<GraphAlgorithm>({
    {kBfs, msg::kItemBfs, true, &TGraf::StartBfs, &TGraf::TickBfs, &TGraf::BfsForecast, &TGraf::BfsPseudocode,
     "bfs.html", QuestionKind::kVertex},
    {kDijkstra, msg::kItemDijkstra, true, &TGraf::StartDijkstra, &TGraf::TickDijkstra, &TGraf::DijkstraForecast,
     &TGraf::DijkstraPseudocode, "dijkstra.html", QuestionKind::kVertex},
    {kBellmanFord, msg::kItemBellmanFord, true, &TGraf::StartBellmanFord, &TGraf::TickBellmanFord, nullptr,
     &TGraf::BellmanFordPseudocode, "bellmanford.html", QuestionKind::kNone},
    {kFloyd, msg::kItemFloyd, false, &TGraf::StartFloyd, &TGraf::TickFloyd, nullptr, &TGraf::FloydPseudocode,
     "floyd.html", QuestionKind::kNone},
    {kPrim, msg::kItemPrim, true, &TGraf::StartPrim, &TGraf::TickPrim, &TGraf::PrimForecast, &TGraf::PrimPseudocode,
     "prim.html", QuestionKind::kVertex},
    {kKruskal, msg::kItemKruskal, false, &TGraf::StartKruskal, &TGraf::TickKruskal, &TGraf::KruskalForecast,
     &TGraf::KruskalPseudocode, "kruskal.html", QuestionKind::kEdgeJoinsTree},
    {kDfs, msg::kItemDfs, true, &TGraf::StartDfs, &TGraf::TickDfs, &TGraf::DfsForecast, &TGraf::DfsPseudocode,
     "dfs.html", QuestionKind::kVertex},
    {kTopologicalOrder, msg::kItemTopologicalOrder, true, &TGraf::StartTopologicalOrder,
     &TGraf::TickTopologicalOrder, &TGraf::TopologicalOrderForecast, &TGraf::TopologicalOrderPseudocode,
     "topologikus.html", QuestionKind::kVertex},
    {kStrongComponents, msg::kItemStrongComponents, true, &TGraf::StartStrongComponents,
     &TGraf::TickStrongComponents, &TGraf::StrongComponentsForecast, &TGraf::StrongComponentsPseudocode,
     "mek.html", QuestionKind::kVertex},
});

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
}(), "the codes count from 0, one row each");

/// The algorithm with that code asks "which comes next?": its row has a
/// forecast. False for Bellman-Ford, Floyd and a code without a row.
inline bool ForetellsPicks(uint8_t code) {
  const GraphAlgorithm* const row = AlgorithmOfCode(code);
  return row && row->forecast;
}

/// The pseudocode of the algorithm with that code as the graph window's
/// pseudocode window and the help page show it, numbered like
/// NumberedPseudocodeLines; empty for a code without a row.
std::vector<std::string> GraphPseudocodeLines(uint8_t code);

}  // namespace zendolo
