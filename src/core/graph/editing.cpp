#include "graph/grafalap.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// The link that owns the arc u→v, or null when u has no such arc.
std::unique_ptr<TEl>* ArcLink(TCsucs& u, const TCsucs* v) {
  for (std::unique_ptr<TEl>* link = &u.FirstArc; *link; link = &(*link)->Next) {
    if ((*link)->Target == v) return link;
  }
  return nullptr;
}

const TEl* FindArc(const TCsucs& u, const TCsucs* v) {
  for (const TEl* a = u.FirstArc.get(); a; a = a->Next.get()) {
    if (a->Target == v) return a;
  }
  return nullptr;
}

void Unlink(std::unique_ptr<TEl>& link) { link = std::move(link->Next); }

}  // namespace

TCsucs* TGrafAlap::AddVertex(std::string_view label, int32_t x, int32_t y) {
  TCsucs* last = nullptr;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v->Label == label) throw HIBA(msg::kDuplicateLabel);
    last = v;
  }
  return AppendVertex(label, x, y, last);
}

TCsucs* TGrafAlap::AppendVertex(std::string_view label, int32_t x, int32_t y, TCsucs* last) {
  auto vertex = std::make_unique<TCsucs>();
  vertex->Label = std::string(label);
  vertex->Circle.Init({x, y}, VertexRadius);
  vertex->Row.Init();
  std::unique_ptr<TCsucs>& slot = last ? last->Next : FirstVertex;
  slot = std::move(vertex);
  return slot.get();
}

void TGrafAlap::DeleteVertex(TCsucs* v) {
  if (!v) throw HIBA(msg::kDeleteNil);
  if (v == StartVertex) StartVertex = nullptr;
  std::unique_ptr<TCsucs>* vLink = nullptr;
  for (std::unique_ptr<TCsucs>* link = &FirstVertex; *link; link = &(*link)->Next) {
    if (link->get() == v) {
      vLink = link;
      continue;
    }
    if (auto* arc = ArcLink(**link, v)) Unlink(*arc);
  }
  if (!vLink) throw HIBA(FirstVertex ? msg::kNoSuchVertex.view() : msg::kDeleteFromEmpty.view());
  RemoveArcsOf(v);
  v->Row.Clear();
  *vLink = std::move(v->Next);
}

TCsucs* TGrafAlap::FindVertex(std::string_view label) const {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v->Label == label) return v;
  }
  return nullptr;
}

TEl* TGrafAlap::InsertArc(TCsucs* u, TCsucs* v, int32_t weight) {
  std::unique_ptr<TEl>* link = &u->FirstArc;
  for (; *link; link = &(*link)->Next) {
    if ((*link)->Target == v) throw HIBA(msg::kArcExists);
  }
  *link = std::make_unique<TEl>();
  (*link)->Target = v;
  (*link)->Weight = weight;
  return link->get();
}

void TGrafAlap::RemoveArc(TCsucs* u, TCsucs* v) {
  auto* link = ArcLink(*u, v);
  if (!link) throw HIBA(msg::kNoSuchArc);
  Unlink(*link);
}

void TGrafAlap::CheckEdgeEnds(const TCsucs* u, const TCsucs* v) const {
  if (!HasVertices(u, v)) throw HIBA(msg::kNoSuchVertices);
  if (u == v) throw HIBA(Undirected ? msg::kUndirectedLoop.view() : msg::kDirectedLoop.view());
}

TEl* TGrafAlap::AddEdge(TCsucs* u, TCsucs* v, int32_t weight) {
  CheckEdgeEnds(u, v);
  if (Undirected) {
    InsertArc(v, u, weight);
    return InsertArc(u, v, weight);
  }
  TEl* const arc = InsertArc(u, v, weight);
  if (HasArc(v, u)) OppositePairs.Add(u, v, Infinity);
  return arc;
}

void TGrafAlap::DeleteEdge(TCsucs* u, TCsucs* v) {
  if (!HasVertices(u, v)) throw HIBA(msg::kNoSuchVertices);
  RemoveArc(u, v);
  if (Undirected) {
    RemoveArc(v, u);
  } else {
    OppositePairs.Remove(u, v);
  }
}

void TGrafAlap::RemoveArcsOf(TCsucs* v) {
  while (v->FirstArc) {
    OppositePairs.Remove(v, v->FirstArc->Target);
    Unlink(v->FirstArc);
  }
}

bool TGrafAlap::HasVertices(const TCsucs* u, const TCsucs* v) const {
  bool seenU = false;
  bool seenV = false;
  for (const TCsucs* w = FirstVertex.get(); w && !(seenU && seenV); w = w->Next.get()) {
    seenU = seenU || w == u;
    seenV = seenV || w == v;
  }
  return seenU && seenV;
}

bool TGrafAlap::HasArc(const TCsucs* u, const TCsucs* v) const {
  return u && FindArc(*u, v);
}

int32_t TGrafAlap::ArcWeight(const TCsucs* u, const TCsucs* v) const {
  const TEl* const arc = u ? FindArc(*u, v) : nullptr;
  return arc ? arc->Weight : Infinity;
}

TCsucs* TGrafAlap::VertexAt(TPoint p) const {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v->Circle.Contains(p)) return v;
  }
  return nullptr;
}

bool TGrafAlap::IsNearVertex(TPoint p) const { return IsNearOtherVertex(p, nullptr); }

bool TGrafAlap::IsNearOtherVertex(TPoint p, const TCsucs* except) const {
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v != except && v->Circle.ContainsScaled(p, 5)) return true;
  }
  return false;
}

void TGrafAlap::CopyFrom(const TGrafAlap& source) {
  Clear();
  for (const TCsucs* s = source.FirstVertex.get(); s; s = s->Next.get()) {
    AddVertex(s->Label, s->Circle.X, s->Circle.Y);
  }
  for (const TCsucs* s = source.FirstVertex.get(); s; s = s->Next.get()) {
    TCsucs* const from = FindVertex(s->Label);
    for (const TEl* a = s->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const to = FindVertex(a->Target->Label);
      if (HasArc(from, to)) continue;
      // Adding an undirected edge writes into both ends' lists at once, which
      // would reorder the later end's list; the source holds both arcs of every
      // edge, so each list is copied arc by arc instead.
      if (Undirected) {
        InsertArc(from, to, a->Weight);
      } else {
        AddEdge(from, to, a->Weight);
      }
    }
  }
  if (source.StartVertex) StartVertex = FindVertex(source.StartVertex->Label);
}

void TGrafAlap::Transpose() {
  if (Undirected) return;
  SetAllArcStyles(WhiteArcStyle, 2);
  for (TCsucs* s = FirstVertex.get(); s; s = s->Next.get()) {
    TEl* a = s->FirstArc.get();
    while (a) {
      TEl* const next = a->Next.get();
      if (SameArcStyle(a->Style, WhiteArcStyle)) {
        TCsucs* const t = a->Target;
        if (HasArc(t, s)) {
          a->Style = DefaultArcStyle;
        } else {
          AddEdge(t, s, a->Weight);
          DeleteEdge(s, t);
        }
      }
      a = next;
    }
  }
}

}  // namespace zendolo
