#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/graph_step_keeping.h"

#include "algorithms/graf.h"
#include "graph/chain.h"

namespace zendolo {

namespace {

/// What a graph step keeps beside the old values Set keeps.
enum class KeptAction : uint8_t {
  /// The graph's counters, the run's fields or the step line as they were
  /// before the step, each whole.
  kRunCounters = 1,
  kRunFields,
  kStepLine,
  /// `d`, `pi` or the seen edges had this many lines or members.
  kDCount,
  kPiCount,
  kSeenCount,
  /// pi's last line before the step rewrote it.
  kPiLastLine,
  /// The queue's text length before an enqueue.
  kEnqueued,
  /// The vertex dequeued and the text the dequeue cut.
  kDequeued,
  /// Which stack (0 Stack, 1 Stack2) a vertex was pushed on...
  kPushed,
  /// ...or popped off, and the vertex.
  kPopped,
  /// KeptArcLists.
  kArcLists,
  /// KeptFloydRows.
  kFloydRows,
};
using enum KeptAction;

/// The arc lists, NextArc pointers and pair sets of the graph before the step
/// that transposed it, each vertex's at its position in the vertex list.
struct KeptArcLists final : KeptObject {
  std::vector<std::unique_ptr<TEl>> Arcs;
  std::vector<TEl*> NextArcs;
  std::vector<TPar> OppositePairs;
  std::vector<TPar> SeenEdges;
  std::size_t ArcCount = 0;

  std::size_t Bytes() const override {
    return sizeof *this + Arcs.capacity() * sizeof(Arcs[0]) + NextArcs.capacity() * sizeof(NextArcs[0]) +
           ArcCount * sizeof(TEl) + (OppositePairs.capacity() + SeenEdges.capacity()) * sizeof(TPar);
  }
};

/// Every vertex's Floyd row before the ending step emptied them, in vertex order.
struct KeptFloydRows final : KeptObject {
  std::vector<std::unique_ptr<TParLista>> Rows;
  std::size_t CellCount = 0;

  std::size_t Bytes() const override {
    return sizeof *this + Rows.capacity() * sizeof(Rows[0]) + Rows.size() * sizeof(TParLista) +
           CellCount * sizeof(TParNode);
  }
};

/// A copy of the chain of arcs from first, in its order; adds its length to count.
std::unique_ptr<TEl> CopyArcs(const TEl* first, std::size_t& count) {
  std::unique_ptr<TEl> copy;
  std::unique_ptr<TEl>* link = &copy;
  for (const TEl* a = first; a; a = a->Next.get(), ++count) {
    *link = std::make_unique<TEl>();
    (*link)->Target = a->Target;
    (*link)->Weight = a->Weight;
    (*link)->Style = a->Style;
    (*link)->Width = a->Width;
    link = &(*link)->Next;
  }
  return copy;
}

std::vector<TPar> Members(const TParLista& set) {
  std::vector<TPar> members;
  members.reserve(set.Count());
  for (const TParNode* p = set.First(); p; p = p->Next.get()) members.push_back(p->Par);
  return members;
}

void Refill(TParLista& set, const std::vector<TPar>& members) {
  set.Clear();
  for (const TPar& p : members) set.Append(p.A, p.B, p.Value);
}

}  // namespace

uint8_t GraphStepKeeping::StackNumber(const TVerem& stack) const { return &stack == &g_.Stack ? 0 : 1; }

void GraphStepKeeping::BeginStep() {
  history_.BeginStep();
  stepStart_ = {.Values = g_.RunValues(),
                .DCount = g_.Controls.DList().Count(),
                .PiCount = g_.Controls.PiList().Count(),
                .SeenCount = g_.SeenEdges.Count()};
  g_.Recorder = history_.Recording() ? &history_ : nullptr;
}

void GraphStepKeeping::EndStep() {
  g_.Recorder = nullptr;
  const StepStart& s = stepStart_;
  // Each part whole, and only when the step changed it, to keep the records
  // small; the binding stops compiling when the values gain a part not kept here.
  const auto& [counters, fields, line] = s.Values;
  if (!(static_cast<const GraphCounters&>(g_) == counters)) {
    history_.KeepAction(kRunCounters, StepHistory::Data(counters));
  }
  if (!(static_cast<const GraphRunFields&>(g_) == fields)) {
    history_.KeepAction(kRunFields, StepHistory::Data(fields));
  }
  if (g_.stepLine_ != line) history_.KeepAction(kStepLine, line);
  // Undone first: the lists and the set only grew, or were emptied along
  // with a kept object that puts them back whole.
  if (g_.Controls.DList().Count() != s.DCount) history_.KeepAction(kDCount, StepHistory::Data(s.DCount));
  if (g_.Controls.PiList().Count() != s.PiCount) history_.KeepAction(kPiCount, StepHistory::Data(s.PiCount));
  if (g_.SeenEdges.Count() != s.SeenCount) history_.KeepAction(kSeenCount, StepHistory::Data(s.SeenCount));
  history_.EndStep();
}

void GraphStepKeeping::UndoStep() {
  history_.UndoStep([this](const StepHistory::Undone& undone) { Undo(undone); });
}

void GraphStepKeeping::Undo(const StepHistory::Undone& undone) {
  std::string_view data = undone.data;
  switch (static_cast<KeptAction>(undone.op)) {
    case kRunCounters:
      static_cast<GraphCounters&>(g_) = StepHistory::Take<GraphCounters>(data);
      break;
    case kRunFields: static_cast<GraphRunFields&>(g_) = StepHistory::Take<GraphRunFields>(data); break;
    case kStepLine: g_.stepLine_ = data; break;
    case kDCount: g_.Controls.DList().Truncate(StepHistory::Take<int>(data)); break;
    case kPiCount: g_.Controls.PiList().Truncate(StepHistory::Take<int>(data)); break;
    case kSeenCount: g_.SeenEdges.Truncate(StepHistory::Take<std::size_t>(data)); break;
    case kPiLastLine:
      if (g_.Controls.PiList().Count() > 0) g_.Controls.PiList().ReplaceLast(data);
      break;
    case kEnqueued: g_.Queue.UndoEnqueue(StepHistory::Take<uint32_t>(data)); break;
    case kDequeued: {
      TCsucs* const v = StepHistory::Take<TCsucs*>(data);
      g_.Queue.UndoDequeue(v, data);
      break;
    }
    case kPushed: (StepHistory::Take<uint8_t>(data) == 0 ? g_.Stack : g_.Stack2).Pop(); break;
    case kPopped: {
      TVerem& stack = StepHistory::Take<uint8_t>(data) == 0 ? g_.Stack : g_.Stack2;
      stack.Push(StepHistory::Take<TCsucs*>(data));
      break;
    }
    case kArcLists: {
      auto& kept = static_cast<KeptArcLists&>(*undone.object);
      std::size_t k = 0;
      for (TCsucs* v = g_.FirstVertex.get(); v && k < kept.Arcs.size(); v = v->Next.get(), ++k) {
        FreeChain(v->FirstArc);
        v->FirstArc = std::move(kept.Arcs[k]);
        v->NextArc = kept.NextArcs[k];
      }
      Refill(g_.OppositePairs, kept.OppositePairs);
      Refill(g_.SeenEdges, kept.SeenEdges);
      break;
    }
    case kFloydRows: {
      auto& kept = static_cast<KeptFloydRows&>(*undone.object);
      std::size_t k = 0;
      for (TCsucs* v = g_.FirstVertex.get(); v && k < kept.Rows.size(); v = v->Next.get(), ++k) v->Row.Swap(*kept.Rows[k]);
      break;
    }
    default: break;
  }
}

void GraphStepKeeping::Enqueue(TCsucs* v) {
  if (history_.Recording()) history_.KeepAction(kEnqueued, StepHistory::Data(static_cast<uint32_t>(g_.Queue.Text().size())));
  g_.Queue.Enqueue(v);
}

TCsucs* GraphStepKeeping::Dequeue() {
  if (!history_.Recording()) return g_.Queue.Dequeue();
  const std::string before = g_.Queue.Text();
  TCsucs* const v = g_.Queue.Dequeue();
  // The dequeue cuts the text's head and leaves the rest.
  const std::size_t cut = before.size() - g_.Queue.Text().size();
  history_.KeepAction(kDequeued, StepHistory::Data(v) + before.substr(0, cut));
  return v;
}

void GraphStepKeeping::Push(TVerem& stack, TCsucs* v) {
  stack.Push(v);
  history_.KeepAction(kPushed, StepHistory::Data(StackNumber(stack)));
}

TCsucs* GraphStepKeeping::Pop(TVerem& stack) {
  TCsucs* const v = stack.Pop();
  history_.KeepAction(kPopped, StepHistory::Data(StackNumber(stack), v));
  return v;
}

void GraphStepKeeping::ClearStack(TVerem& stack) {
  if (history_.Recording()) {
    for (TCsucs* const v : stack.Vertices()) {
      history_.KeepAction(kPopped, StepHistory::Data(StackNumber(stack), v));
    }
  }
  stack.Clear();
}

void GraphStepKeeping::ReplaceLastPiLine(std::string_view line) {
  LineSink& pi = g_.Controls.PiList();
  if (history_.Recording() && pi.Count() > 0) history_.KeepAction(kPiLastLine, pi.Line(pi.Count() - 1));
  pi.ReplaceLast(line);
}

void GraphStepKeeping::TransposeKept() {
  if (history_.Recording()) {
    auto kept = std::make_unique<KeptArcLists>();
    kept->OppositePairs = Members(g_.OppositePairs);
    kept->SeenEdges = Members(g_.SeenEdges);
    for (TCsucs* v = g_.FirstVertex.get(); v; v = v->Next.get()) {
      std::unique_ptr<TEl> copy = CopyArcs(v->FirstArc.get(), kept->ArcCount);
      kept->Arcs.push_back(std::exchange(v->FirstArc, std::move(copy)));
      kept->NextArcs.push_back(std::exchange(v->NextArc, nullptr));
    }
    history_.KeepObject(kArcLists, std::move(kept));
  }
  // Transpose rewrites and frees copies no earlier step knows.
  StepHistory* const recorder = std::exchange(g_.Recorder, nullptr);
  g_.Transpose();
  g_.Recorder = recorder;
}

void GraphStepKeeping::ClearFloydRowsKept() {
  if (!history_.Recording()) {
    for (TCsucs* v = g_.FirstVertex.get(); v; v = v->Next.get()) v->Row.Clear();
    return;
  }
  auto kept = std::make_unique<KeptFloydRows>();
  for (TCsucs* v = g_.FirstVertex.get(); v; v = v->Next.get()) {
    auto row = std::make_unique<TParLista>();
    row->Swap(v->Row);
    kept->CellCount += row->Count();
    kept->Rows.push_back(std::move(row));
  }
  history_.KeepObject(kFloydRows, std::move(kept));
}

}  // namespace zendolo
