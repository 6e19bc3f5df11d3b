#pragma once

#include "graph/distance.h"
#include "graph/grafalap.h"
#include "graph/styles.h"

namespace zendolo {

inline bool IsBlack(const TCsucs& v) { return SameVertexStyle(v.Style, BlackStyle); }

/// Every vertex unreached, D and (when withNumber) FirstNumber Infinity, no Pi.
inline void ResetDistances(TCsucs* first, bool withNumber) {
  for (TCsucs* v = first; v; v = v->Next.get()) {
    v->D = Infinity;
    if (withNumber) v->FirstNumber = Infinity;
    v->Pi = nullptr;
  }
}

}  // namespace zendolo
