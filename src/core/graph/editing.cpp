/*
 * Edits the structure of a graph held as a linked list of vertices, each owning a linked list of
 * its outgoing arcs, whose targets are plain pointers. An undirected edge is stored as two arcs,
 * one in each end's list. In a directed graph, two arcs running opposite ways between the same
 * vertices are also entered in OppositePairs, which adding, deleting and transposing have to keep
 * in step with the lists. Broken requests raise HIBA.
 */
#include <string>
#include <string_view>

#include "graph/arc_index.h"
#include "graph/flat_map.h"
#include "graph/distance.h"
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

// Move assignment detaches the successor before the old node is destroyed, so the rest of the list
// survives.
void Unlink(std::unique_ptr<TEl>& link) { link = std::move(link->Next); }

}  // namespace

// One walk both checks that the label is new and finds the tail to append to.
TCsucs* TGrafAlap::AddVertex(std::string_view label, int32_t x, int32_t y) {
  TCsucs* last = nullptr;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v->Label == label) throw HIBA(msg::kDuplicateLabel);
    last = v;
  }
  return AppendVertex(label, x, y, last);
}

// last must be the final vertex, or null for an empty list; the assignment to the slot would
// otherwise destroy whatever followed it. The label is not checked for duplicates here.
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
      // The walk goes on past v, since later vertices may have arcs to it too. vLink stays valid
      // meanwhile because only arcs are unlinked.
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

// Appends at the end, so a vertex's arcs stay in the order they were added. The check comes first,
// so a refused arc changes nothing.
TEl* TGrafAlap::InsertArc(TCsucs* u, TCsucs* v, int32_t weight) {
  if (HasArc(u, v)) throw HIBA(msg::kArcExists);
  std::unique_ptr<TEl>* link = &u->FirstArc;
  while (*link) link = &(*link)->Next;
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

// Membership is tested by comparing pointers alone, so a null or foreign pointer is refused before
// anything reads through it.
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
  // The pair is entered when the second of two opposite arcs arrives: a→b alone records nothing,
  // then b→a finds a→b and adds {b, a}.
  if (HasArc(v, u)) OppositePairs.Add(u, v, Infinity);
  return arc;
}

void TGrafAlap::DeleteEdge(TCsucs* u, TCsucs* v) {
  if (!HasVertices(u, v)) throw HIBA(msg::kNoSuchVertices);
  RemoveArc(u, v);
  if (Undirected) {
    RemoveArc(v, u);
  } else {
    // With one arc gone the two no longer oppose each other; when there was no pair this does
    // nothing.
    OppositePairs.Remove(u, v);
  }
}

// A pair exists only where v has an arc of its own, so going through v's outgoing arcs reaches
// every pair v belongs to.
void TGrafAlap::RemoveArcsOf(TCsucs* v) {
  while (v->FirstArc) {
    OppositePairs.Remove(v, v->FirstArc->Target);
    Unlink(v->FirstArc);
  }
}

// When u and v are the same vertex both flags are set at once, which lets CheckEdgeEnds report a
// loop rather than a missing vertex.
bool TGrafAlap::HasVertices(const TCsucs* u, const TCsucs* v) const {
  bool seenU = false;
  bool seenV = false;
  for (const TCsucs* w = FirstVertex.get(); w && !(seenU && seenV); w = w->Next.get()) {
    seenU = seenU || w == u;
    seenV = seenV || w == v;
  }
  return seenU && seenV;
}

TEl* TGrafAlap::Arc(const TCsucs* u, const TCsucs* v) const {
  if (!u) return nullptr;
  for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    if (a->Target == v) return a;
  }
  return nullptr;
}

bool TGrafAlap::HasArc(const TCsucs* u, const TCsucs* v) const { return Arc(u, v) != nullptr; }

// Infinity stands for a missing arc, so a caller cannot tell it from an arc weighted Infinity.
int32_t TGrafAlap::ArcWeight(const TCsucs* u, const TCsucs* v) const {
  const TEl* const arc = Arc(u, v);
  return arc ? arc->Weight : Infinity;
}

// Where circles overlap, the vertex earlier in the list wins.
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

// Matches vertices by label and keeps this graph's own Undirected setting. The source must be
// another graph, as this one is emptied first. All vertices are made before any arc, because an
// arc may point to a vertex later in the list.
void TGrafAlap::CopyFrom(const TGrafAlap& source) {
  Clear();
  FlatMap<std::string_view, TCsucs*, TextHash> copies;
  TCsucs* last = nullptr;
  for (const TCsucs* s = source.FirstVertex.get(); s; s = s->Next.get()) {
    if (copies.Find(s->Label)) throw HIBA(msg::kDuplicateLabel);
    last = AppendVertex(s->Label, s->Circle.X, s->Circle.Y, last);
    // The key is a view into the copy's own label, which must stay unchanged while the map is in
    // use.
    copies[last->Label] = last;
  }
  const auto copyOf = [&copies](const std::string& label) { return copies.Find(label); };
  TArcIndex arcs(*this, copies.Size(), 0);
  for (const TCsucs* s = source.FirstVertex.get(); s; s = s->Next.get()) {
    TCsucs* const from = copyOf(s->Label);
    for (const TEl* a = s->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const to = copyOf(a->Target->Label);
      if (arcs.Find(from, to)) continue;
      // Adding an undirected edge writes into both ends' lists at once, which
      // would reorder the later end's list; the source holds both arcs of every
      // edge, so each list is copied arc by arc instead.
      if (Undirected) {
        arcs.Insert(from, to, a->Weight);
      } else {
        arcs.AddDirected(from, to, a->Weight);
      }
    }
  }
  if (source.StartVertex) StartVertex = copyOf(source.StartVertex->Label);
}

void TGrafAlap::Transpose() {
  if (Undirected) return;
  // White marks the arcs still to be turned. A newly inserted arc must not carry that style, or it
  // would be turned back when the walk reaches its source.
  SetAllArcStyles(WhiteArcStyle, 2);
  for (TCsucs* s = FirstVertex.get(); s; s = s->Next.get()) {
    TEl* a = s->FirstArc.get();
    while (a) {
      // Read ahead, because RemoveArc below destroys a.
      TEl* const next = a->Next.get();
      if (SameArcStyle(a->Style, WhiteArcStyle)) {
        TCsucs* const t = a->Target;
        // With arcs both ways, turning them would only exchange the two, so each stays with its
        // own weight and just gets its style back.
        if (HasArc(t, s)) {
          a->Style = DefaultArcStyle;
        } else {
          // AddEdge(t, s) then DeleteEdge(s, t), without their walks over the
          // vertex list: the pair {s, t} they would record and drop again
          // leaves the pairs as they were, but for a stale {s, t}, which goes.
          InsertArc(t, s, a->Weight);
          RemoveArc(s, t);
          OppositePairs.Remove(s, t);
        }
      }
      a = next;
    }
  }
}

}  // namespace zendolo
