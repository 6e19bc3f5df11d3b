#include "algorithms/graf.h"
#include "text/sinks.h"

namespace zendolo {

void TGraf::NewEmptyGraph(bool undirected) {
  ReleaseGraph();
  NewGraph(undirected, false);
}

void TGraf::OpenGraph(const std::filesystem::path& file, bool unweighted) {
  TGrafAlap loaded;
  MemoryLineSink pending;
  loaded.LoadFromFile(file, unweighted, pending);
  ShowLoadedGraph(loaded);
}

void TGraf::ShowLoadedGraph(TGrafAlap& loaded) {
  ReleaseGraph();
  NewGraph(loaded.IsUndirected(), loaded.IsUnweighted());
  TakeVerticesFrom(loaded);
  Redraw();
}

void TGraf::Reset() {
  ReleaseGraph();
  NewGraph(Backup.IsUndirected(), Backup.IsUnweighted());
  CopyFrom(Backup);
  Redraw();
}

}  // namespace zendolo
