#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "graph/grafalap.h"
#include "graph/pair_hash.h"

namespace zendolo {

/// The arcs of a graph being filled by a load or a copy, found and appended
/// in constant time so that neither walks an arc list per arc. A vertex's
/// list is read once, when it is first met; from then on every change to it
/// must go through this index.
class TArcIndex {
 public:
  explicit TArcIndex(TGrafAlap& graph) : graph_(graph) {}

  /// The first arc u→v, as TGrafAlap::Arc finds it.
  TEl* Find(const TCsucs* u, const TCsucs* v);
  /// InsertArc: appends u→v to u's list, or raises HIBA when u has one.
  TEl* Insert(TCsucs* u, TCsucs* v, int32_t weight);
  /// AddEdge of a directed graph, with its errors, for ends that are vertices
  /// of the graph or null, so the walk that checks them is left out.
  TEl* AddDirected(TCsucs* u, TCsucs* v, int32_t weight);

 private:
  using Key = std::pair<const TCsucs*, const TCsucs*>;
  /// u's last arc, reading u's list first when u is new to the index.
  TEl*& LastArcOf(const TCsucs* u);

  TGrafAlap& graph_;
  std::unordered_map<const TCsucs*, TEl*> last_;
  std::unordered_map<Key, TEl*, PointerPairHash> arcs_;
};

}  // namespace zendolo
