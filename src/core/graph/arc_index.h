#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "graph/grafalap.h"
#include "graph/flat_map.h"

namespace zendolo {

/// The arcs of a graph being filled by a load or a copy, found and appended
/// in constant time so that neither walks an arc list per arc. The arcs the
/// graph has are read once, at construction; from then on every change to
/// an arc list must go through this index.
class TArcIndex {
 public:
  /// vertices and arcs are how many the graph is expected to reach; they only save rehashing.
  TArcIndex(TGrafAlap& graph, std::size_t vertices, std::size_t arcs);

  /// The first arc u→v, as TGrafAlap::Arc finds it.
  TEl* Find(const TCsucs* u, const TCsucs* v) const;
  /// InsertArc: appends u→v to u's list, or raises HIBA when u has one.
  TEl* Insert(TCsucs* u, TCsucs* v, int32_t weight);
  /// AddEdge of a directed graph, with its errors, for ends that are vertices
  /// of the graph or null, so the walk that checks them is left out.
  TEl* AddDirected(TCsucs* u, TCsucs* v, int32_t weight);

 private:
  using Key = std::pair<const TCsucs*, const TCsucs*>;

  TGrafAlap& graph_;
  /// The last arc of each vertex that has one, keyed by {vertex, null}.
  FlatMap<Key, TEl*, PointerPairHash> tails_;
  FlatMap<Key, TEl*, PointerPairHash> arcs_;
};

}  // namespace zendolo
