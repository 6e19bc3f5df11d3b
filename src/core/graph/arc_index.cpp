/*
 * Keeps two hash maps beside a graph's arc lists, one from a vertex pair to its arc and one from a
 * vertex to its last arc, so that finding and appending need no walk.
 */
#include "graph/arc_index.h"

#include "graph/distance.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

TArcIndex::TArcIndex(TGrafAlap& graph, std::size_t vertices, std::size_t arcs) : graph_(graph) {
  tails_.Reserve(vertices);
  arcs_.Reserve(arcs);
  for (const TCsucs* u = graph.FirstVertex.get(); u; u = u->Next.get()) {
    for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      TEl*& known = arcs_[Key{u, a->Target}];
      // With parallel arcs the first one stays in this map, while the tail entry below is
      // overwritten until it holds the last.
      if (!known) known = a;
      tails_[Key{u, nullptr}] = a;
    }
  }
}

TEl* TArcIndex::Find(const TCsucs* u, const TCsucs* v) const {
  return u ? arcs_.Find(Key{u, v}) : nullptr;
}

TEl* TArcIndex::Insert(TCsucs* u, TCsucs* v, int32_t weight) {
  TEl*& known = arcs_[Key{u, v}];
  if (known) throw HIBA(msg::kArcExists);
  TEl*& last = tails_[Key{u, nullptr}];
  // The owning link to fill: the last arc's Next, or the list head when u has no arcs yet.
  std::unique_ptr<TEl>& link = last ? last->Next : u->FirstArc;
  link = std::make_unique<TEl>();
  link->Target = v;
  link->Weight = weight;
  last = link.get();
  known = last;
  return last;
}

TEl* TArcIndex::AddDirected(TCsucs* u, TCsucs* v, int32_t weight) {
  // Only a missing or a repeated end can fail here; the model's own check
  // then raises its message.
  if (!u || !v || u == v) graph_.CheckEdgeEnds(u, v);
  TEl* const arc = Insert(u, v, weight);
  if (Find(v, u)) graph_.OppositePairs.Add(u, v, Infinity);
  return arc;
}

}  // namespace zendolo
