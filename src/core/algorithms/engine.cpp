#include "algorithms/graf.h"
#include "graph/row_format.h"
#include "text/convert.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

uint8_t AlgorithmCodeForItem(int itemIndex, uint8_t current) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(kAlgorithmCodeOfItem.size())) return current;
  return kAlgorithmCodeOfItem[static_cast<std::size_t>(itemIndex)];
}

void TGraf::NewGraph(bool undirected, bool unweighted) {
  Init(undirected, unweighted);
  SelectedVertex = nullptr;
  NextLabelEdit = &Controls.NextLabelEdit();
  Queue.Init(&Controls.QueueEdit());
  Stack.Init(&Controls.StackList());
  Stack2.Init(&Controls.Stack2List());
  Sheet.Init(&Controls.Image());
  Controls.SetEdgeTypeIndex(unweighted ? 1 : 0);
  Finished = true;
  Paused = true;
  NextLabel = 1;
  NextLabelEdit->SetText(IntToStr(NextLabel));
  ClearResults();
  Controls.SetIdleControls();
  Controls.SetEditModeIndex(1);
}

void TGraf::ReleaseGraph() {
  SelectedVertex = nullptr;
  Sheet.Dragging = false;
  Clear();
  Queue.Clear();
  Stack.Clear();
  Stack2.Clear();
}

void TGraf::ClearResults() {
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
  Backup.CopyFrom(*this);
  LineSink& pi = Controls.PiList();
  Controls.SetTreeButtonEnabled(AlgorithmCode != kFloyd && AlgorithmCode != kKruskal);
  switch (AlgorithmCode) {
    case kBfs: BfsInit(); WriteHeadings(true); break;
    case kDfs: DfsInit(); WriteHeadings(false); break;
    case kDijkstra: DijkstraInit(); WriteHeadings(true); break;
    case kBellmanFord: BellmanFordInit(); WriteHeadings(true); break;
    case kFloyd: {
      FloydInit();
      FloydK = FloydI = FloydJ = 1;
      LineSink& d = Controls.DList();
      d.Append(msg::kDMatrixHeading);
      d.Append(LabelRow());
      d.Append("");
      pi.Append(msg::kPiMatrixHeading);
      pi.Append(LabelRow());
      pi.Append("");
      break;
    }
    case kPrim: PrimInit(); WriteHeadings(true); break;
    case kKruskal: KruskalInit(); WriteHeadings(false); break;
    case kTopologicalOrder:
      if (Undirected) throw HIBA(msg::kDagNeedsDirected);
      DfsInit();
      Phase = 0;
      for (std::string_view line : {msg::kFirstPass1.view(), msg::kFirstPass2.view(),
                                    msg::kFirstPass3.view(), msg::kFirstPass4.view(),
                                    std::string_view(), msg::kDagCheck1.view(),
                                    msg::kDagCheck2.view(), msg::kDagCheck3.view()}) {
        pi.Append(line);
      }
      break;
    case kStrongComponents:
      DfsInit();
      Phase = 2;
      for (std::string_view line : {msg::kFirstPass1.view(), msg::kFirstPass2.view(),
                                    msg::kFirstPass3.view(), msg::kFirstPass4.view(),
                                    std::string_view()}) {
        pi.Append(line);
      }
      break;
    default: break;
  }
  Finished = false;
  Paused = stepByStep;
  Redraw();
}

void TGraf::StepAlgorithm() {
  if (!Finished && !Tick()) {
    Finished = true;
    Paused = true;
  }
  Redraw();
  if (Finished) Controls.SetIdleControls();
}

void TGraf::Redraw() { Draw(Sheet, NextLabel, NextLabelEdit); }

void TGraf::ShowTree() {
  SetAllArcStyles(DefaultArcStyle, 2);
  MarkTree(BlueArcStyle, 4);
  Redraw();
}

std::string TGraf::LabelRow() const {
  return JoinRow(
      FirstVertex.get(), [](const TCsucs& v) { return v.Label.size(); },
      [](std::string& row, const TCsucs& v) { row += v.Label; });
}

std::string TGraf::DRow() const {
  return JoinRow(
      FirstVertex.get(), [](const TCsucs&) { return kNumberTextWidth; },
      [](std::string& row, const TCsucs& v) { AppendNumberText(row, v.D); });
}

std::string TGraf::PiRow() const {
  return JoinRow(
      FirstVertex.get(), [](const TCsucs& v) { return LabelOrSlashWidth(v.Pi); },
      [](std::string& row, const TCsucs& v) { AppendLabelOrSlash(row, v.Pi); });
}

void TGraf::WriteHeadings(bool withD) {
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

bool TGraf::Tick() {
  switch (AlgorithmCode) {
    case kBfs: return TickBfs();
    case kDfs: return TickDfs();
    case kDijkstra: return TickDijkstra();
    case kBellmanFord: return TickBellmanFord();
    case kFloyd: return TickFloyd();
    case kPrim: return TickPrim();
    case kKruskal: return TickKruskal();
    case kTopologicalOrder: return TickTopologicalOrder();
    case kStrongComponents: return TickStrongComponents();
    default: return false;
  }
}

bool TGraf::TickBfs() {
  if (Queue.IsEmpty()) return false;
  BfsStep(Queue.Dequeue());
  AppendRows();
  return true;
}

bool TGraf::TickDfs() {
  if (!Stack.IsEmpty()) {
    DfsStep(Stack.Top());
    Controls.PiList().Append(PiRow());
    return true;
  }
  return PushWhiteRoot();
}

bool TGraf::TickDijkstra() {
  TCsucs* const u = MinDVertex(WhiteStyle);
  if (!u) return false;
  DijkstraStep(u);
  AppendRows();
  return true;
}

bool TGraf::TickBellmanFord() {
  if (Pass >= VertexCount()) {
    SetAllVertexStyles(WhiteStyle);
    return false;
  }
  BellmanFordPass();
  AppendRows();
  return true;
}

bool TGraf::TickPrim() {
  TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) return false;
  PrimStep(u);
  AppendRows();
  return true;
}

bool TGraf::TickKruskal() {
  TCsucs* source = nullptr;
  TEl* const arc = CheapestArc(&source);
  if (!arc) return false;
  KruskalStep(source, arc->Target);
  Controls.PiList().Append(PiRow());
  return true;
}

}  // namespace zendolo
