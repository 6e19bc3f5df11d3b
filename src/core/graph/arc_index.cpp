#include "graph/arc_index.h"

#include "graph/distance.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

TEl*& TArcIndex::LastArcOf(const TCsucs* u) {
  const auto [slot, isNew] = last_.try_emplace(u, nullptr);
  if (isNew) {
    for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      arcs_.try_emplace(Key{u, a->Target}, a);
      slot->second = a;
    }
  }
  return slot->second;
}

TEl* TArcIndex::Find(const TCsucs* u, const TCsucs* v) {
  if (!u) return nullptr;
  LastArcOf(u);
  const auto found = arcs_.find(Key{u, v});
  return found == arcs_.end() ? nullptr : found->second;
}

TEl* TArcIndex::Insert(TCsucs* u, TCsucs* v, int32_t weight) {
  if (Find(u, v)) throw HIBA(msg::kArcExists);
  TEl*& last = LastArcOf(u);
  std::unique_ptr<TEl>& link = last ? last->Next : u->FirstArc;
  link = std::make_unique<TEl>();
  link->Target = v;
  link->Weight = weight;
  last = link.get();
  arcs_.emplace(Key{u, v}, last);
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
