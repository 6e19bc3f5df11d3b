#include "algorithms/graf.h"
#include "graph/row_format.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

namespace {

// Counters are plain int32 fields anyone may set; stepping one past the top
// must not be undefined behaviour.
int32_t Succ(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) + 1u); }

bool IsBlack(const TCsucs& v) { return SameVertexStyle(v.Style, BlackStyle); }

/// Every vertex unreached, D and (when withNumber) FirstNumber Infinity, no Pi.
void ResetDistances(TCsucs* first, bool withNumber) {
  for (TCsucs* v = first; v; v = v->Next.get()) {
    v->D = Infinity;
    if (withNumber) v->FirstNumber = Infinity;
    v->Pi = nullptr;
  }
}

/// The shared start of Dijkstra and Bellman-Ford: only the first number is
/// shown, every vertex unreached but the start vertex at 0, all white and black.
void InitSingleSource(TGraf& g) {
  g.TwoNumbers = false;
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(g.FirstVertex.get(), true);
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->FirstNumber = 0;
}

/// The j-th entry of a Floyd row counted from 1 (j <= 1 is the first); null beyond the row.
TPar* RowEntry(TParLista& row, int32_t j) {
  TParNode* p = row.First();
  for (int32_t k = 1; p && k < j; ++k) p = p->Next.get();
  return p ? &p->Par : nullptr;
}

std::string DistanceRowOf(const TParLista& row) {
  return JoinRow(row.First(), [](const TParNode& p) { return NumberText(p.Par.Value); });
}

std::string ViaRowOf(const TParLista& row) {
  return JoinRow(row.First(),
                 [](const TParNode& p) { return LabelOrSlash(p.Par.B); });
}

}  // namespace

// ---- Dijkstra and Prim ----

TCsucs* TGraf::MinDVertex(const TCsucsStilus& style) const {
  TCsucs* best = nullptr;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (SameVertexStyle(v->Style, style) && (!best || v->D < best->D)) best = v;
  }
  return best;
}

void TGraf::DijkstraInit() { InitSingleSource(*this); }

void TGraf::DijkstraStep(TCsucs* u) {
  SetAllArcStyles(DefaultArcStyle, 2);
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v)) continue;
    const int32_t through = AddDist(u->D, a->Weight);
    if (through < v->D) {
      v->D = through;
      v->FirstNumber = through;
      v->Pi = u;
      SetArcStyle(u, v, GreenArcStyle, 4);
    }
  }
  u->Style = BlackStyle;
}

void TGraf::PrimInit() {
  TwoNumbers = true;
  if (!StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(FirstVertex.get(), false);
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  StartVertex->D = 0;
  StartVertex->Style = GreyStyle;
}

void TGraf::PrimStep(TCsucs* u) {
  SetAllArcStyles(DefaultArcStyle, 2);
  u->Style = BlackStyle;
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v) || v->D <= a->Weight) continue;
    v->D = a->Weight;
    v->Pi = u;
    v->Style = GreyStyle;
    SetArcStyle(u, v, GreenArcStyle, 4);
  }
}

// ---- Bellman-Ford ----

void TGraf::BellmanFordInit() {
  InitSingleSource(*this);
  Pass = 1;
}

void TGraf::BellmanFordPass() {
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const v = a->Target;
      const int32_t through = AddDist(u->D, a->Weight);
      if (through < v->D) {
        v->D = through;
        v->FirstNumber = through;
        v->Pi = u;
        v->Style = GreyStyle;
        SetArcStyle(u, v, GreenArcStyle, 4);
      }
    }
  }
  Pass = Succ(Pass);
}

// ---- Floyd ----

void TGraf::FloydInit() {
  TwoNumbers = true;
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    u->Row.Clear();
    u->Row.Init();
    for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
      const int32_t w = v == u ? 0 : ArcWeight(u, v);
      TCsucs* const via = v == u || w == Infinity ? nullptr : v;
      u->Row.Add(v, via, w);
    }
  }
}

void TGraf::FloydStep(int32_t k, int32_t i, int32_t j) {
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  const TPar* const ik = FloydCell(i, k);
  const TPar* const kj = FloydCell(k, j);
  TPar* const ij = FloydCell(i, j);
  if (!ik || !kj || !ij) return;
  const int32_t through = AddDist(ik->Value, kj->Value);
  if (through >= ij->Value) return;
  ij->Value = through;
  ij->B = VertexByIndex(k);
  SetVertexStyleAt(i, BlackStyle);
  SetVertexStyleAt(j, BlackStyle);
  SetVertexStyleAt(k, GreyStyle);
}

TPar* TGraf::FloydCell(int32_t i, int32_t j) const {
  TCsucs* const v = VertexByIndex(i);
  return v ? RowEntry(v->Row, j) : nullptr;
}

std::string TGraf::DMatrixRow(int32_t r) const {
  const TCsucs* const v = VertexByIndex(r);
  return v ? DistanceRowOf(v->Row) : std::string();
}

std::string TGraf::PiMatrixRow(int32_t r) const {
  const TCsucs* const v = VertexByIndex(r);
  return v ? ViaRowOf(v->Row) : std::string();
}

void TGraf::ClearFloydRows() {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) v->Row.Clear();
}

bool TGraf::TickFloyd() {
  const int32_t n = VertexCount();
  if (n < FloydK) {
    SetAllVertexStyles(WhiteStyle);
    ClearFloydRows();
    return false;
  }
  if (n < FloydI) {
    FloydI = 1;
    FloydK = Succ(FloydK);
  } else if (n < FloydJ) {
    FloydJ = 1;
    FloydI = Succ(FloydI);
  } else {
    FloydStep(FloydK, FloydI, FloydJ);
    LineSink& d = Controls.DList();
    LineSink& pi = Controls.PiList();
    d.Append("");
    pi.Append("");
    for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
      d.Append(DistanceRowOf(v->Row));
      pi.Append(ViaRowOf(v->Row));
    }
    FloydJ = Succ(FloydJ);
  }
  return true;
}

}  // namespace zendolo
