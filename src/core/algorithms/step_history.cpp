#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "algorithms/graf.h"
#include "graph/chain.h"

namespace zendolo {

using namespace step_history;

namespace {

/// The position of a in v's arc list; -1 for null or an arc not in it.
int32_t ArcPosition(const TCsucs& v, const TEl* a) {
  if (!a) return -1;
  int32_t k = 0;
  for (const TEl* e = v.FirstArc.get(); e; e = e->Next.get(), ++k) {
    if (e == a) return k;
  }
  return -1;
}

TEl* ArcAt(const TCsucs& v, int32_t position) {
  if (position < 0) return nullptr;
  TEl* e = v.FirstArc.get();
  for (int32_t k = 0; e && k < position; ++k) e = e->Next.get();
  return e;
}

/// What a step did to a stack, from its vertices before and after (top first).
std::optional<StackChange> StackDiff(const std::vector<TCsucs*>& before, const std::vector<TCsucs*>& after) {
  std::size_t common = 0;
  while (common < before.size() && common < after.size() &&
         before[before.size() - 1 - common] == after[after.size() - 1 - common]) {
    ++common;
  }
  if (common == before.size() && common == after.size()) return std::nullopt;
  return StackChange{{before.begin(), before.end() - static_cast<std::ptrdiff_t>(common)},
                            static_cast<uint32_t>(after.size() - common)};
}

/// The number of vertices dequeued from the front of before so that the rest
/// begins after.
std::size_t DequeuedCount(const std::vector<TCsucs*>& before, const std::deque<TCsucs*>& after) {
  for (std::size_t d = 0; d < before.size(); ++d) {
    const std::size_t rest = before.size() - d;
    if (rest <= after.size() && std::equal(before.begin() + static_cast<std::ptrdiff_t>(d), before.end(), after.begin())) {
      return d;
    }
  }
  return before.size();
}

template <class T>
std::size_t VectorBytes(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}

std::size_t StackBytes(const std::optional<StackChange>& change) {
  return change ? VectorBytes(change->Popped) : 0;
}

}  // namespace

void TGraf::ForgetSteps() {
  history_.clear();
  history_.shrink_to_fit();
}

void TGraf::ReadRunValues(std::vector<VertexValues>& vertices, std::vector<ArcLook>& arcs) const {
  vertices.clear();
  arcs.clear();
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    vertices.push_back({v->Style, v->D, v->Pi, v->FirstNumber, v->SecondNumber, ArcPosition(*v, v->NextArc)});
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) arcs.push_back({a->Style, a->Width});
  }
}

std::vector<TCsucs*> TGraf::VertexList() const {
  std::vector<TCsucs*> vertices;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) vertices.push_back(v);
  return vertices;
}

void TGraf::BeginStep() {
  StepUndo& undo = history_.emplace_back();
  undo.Finished = Finished;
  undo.TwoNumbers = TwoNumbers;
  undo.Phase = Phase;
  undo.FloydK = FloydK;
  undo.FloydI = FloydI;
  undo.FloydJ = FloydJ;
  undo.Pass = Pass;
  undo.FirstCounter = FirstCounter;
  undo.SecondCounter = SecondCounter;
  undo.DCount = Controls.DList().Count();
  undo.PiCount = Controls.PiList().Count();
  undo.SeenCount = SeenEdges.Count();
  undo.Lines = lastLines_;
  ReadRunValues(vertexScratch_, arcScratch_);
  queueScratch_.assign(Queue.Items().begin(), Queue.Items().end());
  queueTextScratch_ = Queue.Text();
  stackScratch_ = Stack.Vertices();
  stack2Scratch_ = Stack2.Vertices();
}

void TGraf::EndStep() {
  StepUndo& undo = history_.back();
  std::vector<VertexValues> vertices;
  std::vector<ArcLook> arcs;
  ReadRunValues(vertices, arcs);
  for (std::size_t k = 0; k < vertices.size() && k < vertexScratch_.size(); ++k) {
    if (vertices[k] != vertexScratch_[k]) undo.Vertices.push_back({static_cast<uint32_t>(k), vertexScratch_[k]});
  }
  if (!undo.Graph) {
    for (std::size_t k = 0; k < arcs.size() && k < arcScratch_.size(); ++k) {
      if (arcs[k] != arcScratch_[k]) undo.Arcs.push_back({static_cast<uint32_t>(k), arcScratch_[k]});
    }
  }
  const std::deque<TCsucs*>& queue = Queue.Items();
  const std::string text = Queue.Text();
  if (!std::equal(queueScratch_.begin(), queueScratch_.end(), queue.begin(), queue.end()) ||
      text != queueTextScratch_) {
    QueueChange change;
    const std::size_t dequeued = DequeuedCount(queueScratch_, queue);
    change.Dequeued.assign(queueScratch_.begin(), queueScratch_.begin() + static_cast<std::ptrdiff_t>(dequeued));
    change.Enqueued = static_cast<uint32_t>(queue.size() - (queueScratch_.size() - dequeued));
    // Each dequeue cuts the text up to its first comma; the enqueues append.
    std::size_t head = 0;
    for (std::size_t d = 0; d < dequeued; ++d) {
      const std::size_t comma = queueTextScratch_.find(',', head);
      head = comma == std::string::npos ? queueTextScratch_.size() : comma + 1;
    }
    const std::size_t kept = queueTextScratch_.size() - head;
    if (text.compare(0, kept, queueTextScratch_, head, kept) != 0) head = queueTextScratch_.size();
    change.Removed = queueTextScratch_.substr(0, head);
    change.Kept = static_cast<uint32_t>(queueTextScratch_.size() - head);
    undo.QueueBefore = std::move(change);
  }
  undo.StackBefore = StackDiff(stackScratch_, Stack.Vertices());
  undo.Stack2Before = StackDiff(stack2Scratch_, Stack2.Vertices());
}

void TGraf::KeepFloydCell(int32_t i, int32_t j) {
  if (!keepingStep_) return;
  if (const TPar* const cell = FloydCell(i, j)) history_.back().Cells.push_back({i, j, *cell});
}

void TGraf::KeepFloydRows() {
  if (!keepingStep_) return;
  std::vector<std::vector<TPar>>& rows = history_.back().FloydRows;
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    std::vector<TPar>& row = rows.emplace_back();
    for (const TParNode* p = v->Row.First(); p; p = p->Next.get()) row.push_back(p->Par);
  }
}

void TGraf::KeepGraph() {
  if (!keepingStep_) return;
  auto former = std::make_unique<FormerGraph>();
  const std::vector<TCsucs*> vertices = VertexList();
  std::unordered_map<const TCsucs*, uint32_t> position;
  for (const TCsucs* v : vertices) position.emplace(v, static_cast<uint32_t>(position.size()));
  for (const TCsucs* v : vertices) {
    std::vector<ArcCopy>& arcs = former->Arcs.emplace_back();
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      arcs.push_back({position.at(a->Target), a->Weight, {a->Style, a->Width}});
    }
    former->NextArcs.push_back(ArcPosition(*v, v->NextArc));
  }
  for (const TParNode* p = OppositePairs.First(); p; p = p->Next.get()) former->OppositePairs.push_back(p->Par);
  for (const TParNode* p = SeenEdges.First(); p; p = p->Next.get()) former->SeenEdges.push_back(p->Par);
  history_.back().Graph = std::move(former);
}

void TGraf::KeepLastPiLine() {
  if (!keepingStep_) return;
  StepUndo& undo = history_.back();
  const LineSink& pi = Controls.PiList();
  if (!undo.PiLastLine && pi.Count() > 0) undo.PiLastLine = pi.Line(pi.Count() - 1);
}

void TGraf::StepBack() {
  if (history_.empty()) return;
  const StepUndo& undo = history_.back();
  if (undo.Graph) {
    RestoreGraph(*undo.Graph);
  } else {
    SeenEdges.Truncate(undo.SeenCount);
  }
  RestoreRunValues(undo);
  RestoreFloydCells(undo);
  RestoreContainers(undo);
  Finished = undo.Finished;
  TwoNumbers = undo.TwoNumbers;
  Phase = undo.Phase;
  FloydK = undo.FloydK;
  FloydI = undo.FloydI;
  FloydJ = undo.FloydJ;
  Pass = undo.Pass;
  FirstCounter = undo.FirstCounter;
  SecondCounter = undo.SecondCounter;
  lastLines_ = undo.Lines;
  Paused = true;
  Controls.DList().Truncate(undo.DCount);
  LineSink& pi = Controls.PiList();
  pi.Truncate(undo.PiCount);
  if (undo.PiLastLine && pi.Count() > 0) pi.ReplaceLast(*undo.PiLastLine);
  history_.pop_back();
  Redraw();
}

void TGraf::RestoreGraph(const FormerGraph& former) {
  const std::vector<TCsucs*> vertices = VertexList();
  for (std::size_t k = 0; k < vertices.size() && k < former.Arcs.size(); ++k) {
    TCsucs& v = *vertices[k];
    FreeChain(v.FirstArc);
    std::unique_ptr<TEl>* link = &v.FirstArc;
    for (const ArcCopy& copy : former.Arcs[k]) {
      *link = std::make_unique<TEl>();
      (*link)->Target = vertices.at(copy.Target);
      (*link)->Weight = copy.Weight;
      (*link)->Style = copy.Look.Style;
      (*link)->Width = copy.Look.Width;
      link = &(*link)->Next;
    }
    v.NextArc = ArcAt(v, former.NextArcs[k]);
  }
  OppositePairs.Clear();
  for (const TPar& p : former.OppositePairs) OppositePairs.Append(p.A, p.B, p.Value);
  SeenEdges.Clear();
  for (const TPar& p : former.SeenEdges) SeenEdges.Append(p.A, p.B, p.Value);
}

void TGraf::RestoreRunValues(const StepUndo& undo) {
  auto vertex = undo.Vertices.begin();
  auto arc = undo.Arcs.begin();
  uint32_t v = 0;
  uint32_t a = 0;
  for (TCsucs* x = FirstVertex.get(); x; x = x->Next.get(), ++v) {
    for (TEl* e = x->FirstArc.get(); e; e = e->Next.get(), ++a) {
      if (arc == undo.Arcs.end() || arc->Position != a) continue;
      e->Style = arc->Look.Style;
      e->Width = arc->Look.Width;
      ++arc;
    }
    if (vertex == undo.Vertices.end() || vertex->Position != v) continue;
    const VertexValues& values = vertex->Values;
    x->Style = values.Style;
    x->D = values.D;
    x->Pi = values.Pi;
    x->FirstNumber = values.FirstNumber;
    x->SecondNumber = values.SecondNumber;
    x->NextArc = ArcAt(*x, values.NextArc);
    ++vertex;
  }
}

void TGraf::RestoreFloydCells(const StepUndo& undo) {
  if (!undo.FloydRows.empty()) {
    std::size_t k = 0;
    for (TCsucs* v = FirstVertex.get(); v && k < undo.FloydRows.size(); v = v->Next.get(), ++k) {
      v->Row.Clear();
      for (const TPar& p : undo.FloydRows[k]) v->Row.Append(p.A, p.B, p.Value);
    }
  }
  for (auto cell = undo.Cells.rbegin(); cell != undo.Cells.rend(); ++cell) {
    if (TPar* const target = FloydCell(cell->I, cell->J)) *target = cell->Par;
  }
}

void TGraf::RestoreContainers(const StepUndo& undo) {
  if (undo.QueueBefore) {
    const QueueChange& change = *undo.QueueBefore;
    Queue.Rewind(change.Dequeued, change.Enqueued, change.Removed + Queue.Text().substr(0, change.Kept));
  }
  for (auto [stack, change] : {std::pair{&Stack, &undo.StackBefore}, std::pair{&Stack2, &undo.Stack2Before}}) {
    if (!*change) continue;
    for (uint32_t k = 0; k < (*change)->Pushed; ++k) stack->Pop();
    for (auto v = (*change)->Popped.rbegin(); v != (*change)->Popped.rend(); ++v) stack->Push(*v);
  }
}

std::size_t TGraf::HistoryBytes() const {
  std::size_t bytes = VectorBytes(history_);
  for (const StepUndo& undo : history_) {
    bytes += VectorBytes(undo.Vertices) + VectorBytes(undo.Arcs) + VectorBytes(undo.Cells) +
             VectorBytes(undo.FloydRows) + StackBytes(undo.StackBefore) + StackBytes(undo.Stack2Before);
    if (undo.PiLastLine) bytes += undo.PiLastLine->capacity();
    for (const std::vector<TPar>& row : undo.FloydRows) bytes += VectorBytes(row);
    if (undo.QueueBefore) bytes += VectorBytes(undo.QueueBefore->Dequeued) + undo.QueueBefore->Removed.capacity();
    if (undo.Graph) {
      const FormerGraph& g = *undo.Graph;
      bytes += sizeof(FormerGraph) + VectorBytes(g.Arcs) + VectorBytes(g.NextArcs) + VectorBytes(g.OppositePairs) +
               VectorBytes(g.SeenEdges);
      for (const std::vector<ArcCopy>& arcs : g.Arcs) bytes += VectorBytes(arcs);
    }
  }
  return bytes;
}

}  // namespace zendolo
