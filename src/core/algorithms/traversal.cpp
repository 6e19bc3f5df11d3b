#include "algorithms/graf.h"
#include "graph/distance.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

void TGraf::BfsInit() {
  TwoNumbers = true;
  if (!StartVertex) throw HIBA(msg::kNoStartVertex);
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    v->D = Infinity;
    v->Pi = nullptr;
    v->FirstNumber = -1;
    v->SecondNumber = -1;
  }
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  StartVertex->D = 0;
  StartVertex->Style = GreyStyle;
  StartVertex->SecondNumber = 0;
  StartVertex->FirstNumber = 1;
  Queue.Clear();
  Queue.Enqueue(StartVertex);
  FirstCounter = 1;
}

void TGraf::BfsStep(TCsucs* u) {
  SetAllArcStyles(DefaultArcStyle, 2);
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (!SameVertexStyle(v->Style, WhiteStyle)) continue;
    v->D = AddDist(u->D, 1);
    v->Pi = u;
    v->Style = GreyStyle;
    IncFirstCounter();
    v->FirstNumber = FirstCounter;
    v->SecondNumber = v->D;
    SetArcStyle(u, v, GreenArcStyle, 4);
    Queue.Enqueue(v);
  }
  u->Style = BlackStyle;
}

void TGraf::DfsInit() {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    v->D = Infinity;
    v->Pi = nullptr;
    v->NextArc = v->FirstArc.get();
    v->FirstNumber = 0;
    v->SecondNumber = 0;
  }
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  FirstCounter = 0;
  SecondCounter = 0;
  Stack.Clear();
  SeenEdges.Clear();
  TwoNumbers = true;
}

void TGraf::DfsStep(TCsucs* u) { DfsAdvance(u, nullptr); }

void TGraf::PushRoot(TCsucs* w) {
  Stack.Push(w);
  w->Style = GreyStyle;
  IncFirstCounter();
  w->FirstNumber = FirstCounter;
}

bool TGraf::PushWhiteRoot() {
  TCsucs* const w = FindVertexByStyle(WhiteStyle);
  if (w) PushRoot(w);
  return w != nullptr;
}

bool TGraf::DfsAdvance(TCsucs* u, TVerem* finished) {
  TEl* const a = u->NextArc;
  if (!a) {
    FinishVertex(u, finished);
    return true;
  }
  const bool noBackArc = ExamineArc(u, a->Target);
  u->NextArc = a->Next.get();
  return noBackArc;
}

bool TGraf::ExamineArc(TCsucs* u, TCsucs* v) {
  if (SameVertexStyle(v->Style, WhiteStyle)) {
    v->Style = GreyStyle;
    v->Pi = u;
    IncFirstCounter();
    v->FirstNumber = FirstCounter;
    Stack.Push(v);
    SetArcStyle(u, v, BlueArcStyle, 3);
    MarkEdgeSeen(u, v);
  } else if (!Undirected) {
    if (SameVertexStyle(v->Style, GreyStyle)) {
      SetArcStyle(u, v, RedArcStyle, 3);
      return false;
    }
    SetArcStyle(u, v, v->FirstNumber > u->FirstNumber ? FuchsiaArcStyle : GreenArcStyle, 3);
  } else if (!SeenEdges.Contains(u, v)) {
    SetArcStyle(u, v, RedArcStyle, 3);
    MarkEdgeSeen(u, v);
  }
  return true;
}

void TGraf::MarkEdgeSeen(TCsucs* u, TCsucs* v) {
  SeenEdges.Add(u, v, Infinity);
  SeenEdges.Add(v, u, Infinity);
}

void TGraf::FinishVertex(TCsucs* u, TVerem* finished) {
  u->Style = BlackStyle;
  SecondCounter = static_cast<int32_t>(static_cast<uint32_t>(SecondCounter) + 1U);
  u->SecondNumber = SecondCounter;
  if (finished) finished->Push(u);
  Stack.Pop();
}

void TGraf::StartBfs() {
  BfsInit();
  WriteHeadings(true);
}

bool TGraf::TickBfs() {
  if (Queue.IsEmpty()) return false;
  BfsStep(Queue.Dequeue());
  AppendRows();
  return true;
}

void TGraf::StartDfs() {
  DfsInit();
  WriteHeadings(false);
}

bool TGraf::TickDfs() {
  if (!Stack.IsEmpty()) {
    DfsStep(Stack.Top());
    Controls.PiList().Append(PiRow());
    return true;
  }
  return PushWhiteRoot();
}

}  // namespace zendolo
