#include "algorithms/graf.h"
#include "text/sinks.h"

namespace zendolo {

void TGraf::NewEmptyGraph(bool undirected) {
  EndDrag();
  const EditState before = CurrentEditState();
  ReleaseGraph();
  NewGraph(undirected, false);
  NoteEdit(before);
}

void TGraf::OpenGraph(const std::filesystem::path& file, bool unweighted) {
  TGrafAlap loaded;
  MemoryLineSink pending;
  loaded.LoadFromFile(file, unweighted, pending);
  ShowLoadedGraph(loaded);
}

void TGraf::ShowLoadedGraph(TGrafAlap& loaded) {
  EndDrag();
  const EditState before = CurrentEditState();
  ReleaseGraph();
  NewGraph(loaded.IsUndirected(), loaded.IsUnweighted());
  TakeVerticesFrom(loaded);
  NoteEdit(before);
  Redraw();
}

void TGraf::Reset() {
  EndDrag();
  // A Reset in the middle of a run only ends the run; after it, it takes back
  // the edits made since the start.
  const std::optional<EditState> before = Finished ? std::optional(CurrentEditState()) : std::nullopt;
  ReleaseGraph();
  NewGraph(Backup.IsUndirected(), Backup.IsUnweighted());
  CopyFrom(Backup);
  if (before) NoteEdit(*before);
  Redraw();
}

}  // namespace zendolo
