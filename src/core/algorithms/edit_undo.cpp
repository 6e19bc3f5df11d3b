/*
 * Undoes and redoes graph edits while no run is going on by restoring whole snapshots (the graph's
 * bytes, the next label and the start vertex's label), after recording a drag still open as one
 * edit.
 */
#include <utility>

#include "algorithms/graf.h"
#include "text/sinks.h"

namespace zendolo {

void TGraf::UndoEdit() {
  if (!Finished) return;
  EndDrag();
  if (const std::optional<EditState> state = edits_.Undo()) RestoreEdit(*state);
}

void TGraf::RedoEdit() {
  if (!Finished) return;
  EndDrag();
  if (const std::optional<EditState> state = edits_.Redo()) RestoreEdit(*state);
}

EditState TGraf::CurrentEditState() const {
  return {GrfBytes(), NextLabel, StartVertex ? StartVertex->Label : std::string()};
}

void TGraf::NoteEdit(const EditState& before) { edits_.Record(before, CurrentEditState()); }

void TGraf::EndDrag() {
  if (!dragStart_) return;
  const EditState before = std::move(*dragStart_);
  dragStart_.reset();
  NoteEdit(before);
}

void TGraf::RestoreEdit(const EditState& state) {
  TGrafAlap restored;
  MemoryLineSink pending;
  // Loaded aside first: if this throws, the current graph is still whole.
  restored.LoadFromBytes(state.Grf, Unweighted, pending);
  ReleaseGraph();
  Undirected = restored.IsUndirected();
  TakeVerticesFrom(restored);
  // Found by label, since the restored vertices are new objects.
  if (!state.StartLabel.empty()) SetStartVertex(FindVertex(state.StartLabel));
  SetNextLabel(state.NextLabel);
  Redraw();
}

}  // namespace zendolo
