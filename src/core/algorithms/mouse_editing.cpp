/*
 * Turns mouse events and editor controls into changes of the graph, with Sheet.Mode deciding what
 * a press, move or release means. In vertex editing a press selects and starts a drag, moves shift
 * the selected vertex and the release ends the drag; a right press removes or adds a vertex. In
 * edge editing the press stores one end in SelectedVertex and the release supplies the other.
 * Edits capture the state before they change anything and pass it to NoteEdit, and changes to the
 * graph also drop the kept algorithm steps.
 */
#include <algorithm>

#include "algorithms/graf.h"
#include "draw/geometry.h"
#include "graph/styles.h"
#include "text/convert.h"

namespace zendolo {

void TGraf::MouseDown(MouseButton button, int32_t x, int32_t y) {
  TCsucs* const v = VertexAt({x, y});
  switch (Sheet.Mode) {
    case SheetMode::kVertexEditing: VertexMouseDown(button, v, x, y); break;
    case SheetMode::kEdgeEditing: SelectedVertex = v; break;
    case SheetMode::kStartVertexChoice:
      if (v) {
        SetStartVertex(v);
        ForgetSteps();
        Redraw();
      }
      break;
    default: break;
  }
}

void TGraf::MouseUp(MouseButton button, int32_t x, int32_t y) {
  if (Sheet.Mode == SheetMode::kVertexEditing) {
    Sheet.Dragging = false;
    EndDrag();
  } else if (Sheet.Mode == SheetMode::kEdgeEditing) {
    EdgeMouseUp(button, VertexAt({x, y}));
  }
}

void TGraf::MouseMove(int32_t x, int32_t y) {
  // Dragging is also set by a press on empty paper, so the selected vertex has to be tested
  // separately.
  if (!Sheet.Dragging || Sheet.Mode != SheetMode::kVertexEditing || !SelectedVertex) return;
  const TPoint q = Clamped(x, y);
  // A refused position leaves the vertex where the last accepted move put it.
  if (IsNearOtherVertex(q, SelectedVertex)) return;
  SelectedVertex->Circle.X = q.x;
  SelectedVertex->Circle.Y = q.y;
  ForgetSteps();
  Redraw();
}

void TGraf::EditModeChanged(int index) {
  if (index >= static_cast<int>(SheetMode::kNoOperation) && index <= static_cast<int>(SheetMode::kStartVertexChoice)) {
    Sheet.Mode = static_cast<SheetMode>(index);
  }
}

void TGraf::EdgeTypeChanged(int index) {
  if (index == 0 || index == 1) {
    SetUnweighted(index == 1);
    Controls.SetWeightEditVisible(index == 0);
  }
  Redraw();
}

// The addition is done in 64 bits because adding 1 to the largest int32 would be signed overflow;
// Wrap32 brings the result back to 32 bits.
void TGraf::IncNextLabel() { SetNextLabel(Wrap32(int64_t{NextLabel} + 1)); }

void TGraf::DecNextLabel() { SetNextLabel(Wrap32(int64_t{NextLabel} - 1)); }

TPoint TGraf::Clamped(int32_t x, int32_t y) const {
  const Canvas& image = *Sheet.Image;
  // Keeps the whole circle on the image: with a width of 100 and a radius of 10, x = -5 becomes 10
  // and x = 97 becomes 90.
  return {std::min(image.Width() - VertexRadius, std::max(VertexRadius, x)),
          std::min(image.Height() - VertexRadius, std::max(VertexRadius, y))};
}

void TGraf::VertexMouseDown(MouseButton button, TCsucs* v, int32_t x, int32_t y) {
  if (button != MouseButton::Right) {
    EndDrag();
    SelectedVertex = v;
    Sheet.Dragging = true;
    if (v) dragStart_ = CurrentEditState();
  } else if (v) {
    const EditState before = CurrentEditState();
    RemoveVertex(v);
    NoteEdit(before);
    Redraw();
  } else {
    const TPoint q = Clamped(x, y);
    if (IsNearVertex(q)) return;
    const EditState before = CurrentEditState();
    AddVertex(IntToStr(NextLabel), q.x, q.y);
    ForgetSteps();
    NextLabel = Wrap32(int64_t{NextLabel} + 1);
    NoteEdit(before);
    Redraw();
  }
}

void TGraf::EdgeMouseUp(MouseButton button, TCsucs* v) {
  if (!v || !SelectedVertex) return;
  const EditState before = CurrentEditState();
  if (button == MouseButton::Left) {
    const int32_t weight =
        IsUnweighted() ? DefaultWeight : WeightFromText(Controls.WeightEdit().Text());
    AddEdge(SelectedVertex, v, weight);
  } else {
    DeleteEdge(SelectedVertex, v);
  }
  NoteEdit(before);
  ForgetSteps();
  Redraw();
}

void TGraf::RemoveVertex(TCsucs* v) {
  // A finished run leaves its tree in the Pi fields, which "Fa kirajzolása"
  // still follows after the graph has been edited.
  for (TCsucs* w = FirstVertex.get(); w; w = w->Next.get()) {
    if (w->Pi == v) w->Pi = nullptr;
  }
  // Dropped before the vertex is deleted, or a later move or edge release would follow a pointer
  // to a removed vertex.
  if (SelectedVertex == v) SelectedVertex = nullptr;
  DeleteVertex(v);
  ForgetSteps();
}

void TGraf::SetNextLabel(int32_t label) {
  NextLabel = label;
  Controls.NextLabelEdit().SetText(IntToStr(NextLabel));
}

}  // namespace zendolo
