#include <initializer_list>
#include <string_view>

#include "algorithms/component_colours.h"
#include "algorithms/graf.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

namespace {

void AppendLines(LineSink& sink, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) sink.Append(line);
}

}  // namespace

bool TGraf::DfsStepOrdered(TCsucs* u) { return DfsAdvance(u, &Stack2); }

void TGraf::ColourComponents() {
  uint32_t t = 0;
  for (TCsucs* s = FirstVertex.get(); s; s = s->Next.get()) {
    if (!SameVertexStyle(s->Style, BlackStyle)) continue;
    const TCsucsStilus colour = ComponentColour(t++);
    s->Style = colour;
    for (TCsucs* x = s->Pi; x; x = x->Pi) {
      // A copy: the replacement rewrites x's own style while it walks the list.
      const TCsucsStilus earlier = x->Style;
      if (!SameVertexStyle(earlier, BlackStyle)) ReplaceVertexStyle(earlier, colour);
      x->Style = colour;
    }
  }
}

void TGraf::StartTopologicalOrder() {
  if (Undirected) throw HIBA(msg::kDagNeedsDirected);
  DfsInit();
  Phase = kAcyclicPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, "",
                                  msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3});
}

bool TGraf::TickTopologicalOrder() { return Phase == kAcyclicPass ? TickAcyclicPass() : TickWriteOrder(); }

bool TGraf::TickAcyclicPass() {
  LineSink& pi = Controls.PiList();
  if (!Stack.IsEmpty()) {
    if (DfsStepOrdered(Stack.Top())) return true;
    AppendLines(pi, {"", msg::kNotDag, msg::kEnd});
    return false;
  }
  if (PushWhiteRoot()) return true;
  AppendLines(pi, {msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
  Phase = kWriteOrder;
  return true;
}

bool TGraf::TickWriteOrder() {
  if (Stack2.IsEmpty()) return false;
  const TCsucs* const v = Stack2.Pop();
  LineSink& pi = Controls.PiList();
  const std::string line = v->Label + ",";
  if (pi.Count() == 0) {
    pi.Append(line);
  } else {
    KeepLastPiLine();
    pi.ReplaceLast(pi.Line(pi.Count() - 1) + line);
  }
  return true;
}

void TGraf::StartStrongComponents() {
  DfsInit();
  Phase = kFirstPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
}

bool TGraf::TickStrongComponents() {
  switch (Phase) {
    case kFirstPass: TickFirstPass(); return true;
    case kSecondPass: TickSecondPass(); return true;
    default:
      AppendLines(Controls.PiList(), {msg::kColouring1, msg::kColouring2, msg::kColouring3,
                                      msg::kColouring4, msg::kColouring5});
      ColourComponents();
      return false;
  }
}

void TGraf::TickFirstPass() {
  if (!Stack.IsEmpty()) {
    DfsStepOrdered(Stack.Top());
    return;
  }
  if (PushWhiteRoot()) return;
  AppendLines(Controls.PiList(), {msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
  KeepGraph();
  Transpose();
  DfsInit();
  Phase = kSecondPass;
}

void TGraf::TickSecondPass() {
  if (!Stack.IsEmpty()) {
    DfsStep(Stack.Top());
    return;
  }
  if (Stack2.IsEmpty()) {
    Phase = kColouring;
    return;
  }
  TCsucs* const v = FindVertex(Stack2.TopLabel());
  Stack2.Pop();
  if (v && SameVertexStyle(v->Style, WhiteStyle)) PushRoot(v);
}

}  // namespace zendolo
