#include <cmath>
#include <cstdint>
#include <string>

#include "draw/geometry.h"
#include "graph/flat_map.h"
#include "graph/grafalap.h"
#include "graph/drawn_graph.h"
#include "graph/row_format.h"
#include "text/convert.h"

namespace zendolo {

namespace {

/// Empty unless numbers are shown; otherwise "first" or "first,second".
std::string VertexNumbers(const DrawnVertex& v) {
  if (!v.Numbers) return {};
  std::string text;
  AppendNumberText(text, v.FirstNumber);
  if (v.TwoNumbers) {
    text += ',';
    AppendNumberText(text, v.SecondNumber);
  }
  return text;
}

/// Distance between the centres, or 0 when they coincide. Past the 64-bit range of
/// the squared sum (centres from a file near the int32 limits) hypot takes over, so
/// the rim points stay on their circles.
double CentreDistance(const TKor& a, const TKor& b) {
  const uint64_t squared = SquaredDistance(a.X, a.Y, b.X, b.Y);
  if (squared != UINT64_MAX) return std::sqrt(static_cast<double>(squared));
  return std::hypot(static_cast<double>(int64_t{b.X} - a.X), static_cast<double>(int64_t{b.Y} - a.Y));
}

/// The point of from's rim on the way to the centre of to; len is their distance, above 0.
TPoint RimPoint(const TKor& from, const TKor& to, double len) {
  const double dx = static_cast<double>(int64_t{to.X} - from.X);
  const double dy = static_cast<double>(int64_t{to.Y} - from.Y);
  return {Wrap32(from.X + rnd(dx / len * from.Radius)), Wrap32(from.Y + rnd(dy / len * from.Radius))};
}

/// The segment between the rims of an arc's end circles; false when the centres coincide.
bool RimSegment(const TKor& from, const TKor& to, TVonal& segment) {
  const double len = CentreDistance(from, to);
  // Only a loaded file can put both ends on one centre; such an arc has no direction.
  if (len == 0) return false;
  segment.Init(RimPoint(from, to, len), RimPoint(to, from, len));
  return true;
}

}  // namespace

void TGrafAlap::Draw(const TRajzlap& sheet, int32_t nextLabel, TextSink* nextLabelEdit) const {
  sheet.Clear();
  if (nextLabelEdit) nextLabelEdit->SetText(IntToStr(nextLabel));
  if (Undirected) {
    // Which arcs are left out takes the whole graph.
    DrawnGraph looks;
    looks.Read(*this);
    std::vector<int8_t> labelTurns(looks.Arcs.size(), -1);
    looks.LeaveOutCovered(looks.LaterOpposites(), labelTurns);
    looks.Draw(sheet);
    return;
  }
  DrawnVertex vertex;
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    vertex.Read(*this, *v);
    vertex.Draw(sheet);
  }
  DrawnArc arc;
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      arc.Read(*this, *v, *a, nullptr);
      arc.Draw(sheet);
    }
  }
}

void DrawnVertex::Draw(const TRajzlap& sheet) const {
  Circle.Draw(sheet, Style.Fill, Style.Border, PenWidth, Label, Style.Text, VertexFontSize,
              VertexNumbers(*this));
}

void DrawnArc::Draw(const TRajzlap& sheet) const {
  if (Part == ArcPart::kNothing) return;
  TVonal rims;
  if (!RimSegment(From, To, rims)) return;
  const std::string label = IntToStr(Weight);
  if (Undirected) {
    if (Part == ArcPart::kWeightOnly) {
      rims.DrawLabel(sheet, label, Style.Text, WeightFontSize, sheet.BackColor);
    } else {
      rims.Draw(sheet, Style.Line, kPenSolid, ShowWeight, label, Style.Text, WeightFontSize,
                sheet.BackColor, Width);
    }
    return;
  }
  const TPoint rimFrom{rims.X1, rims.Y1};
  const TPoint rimTo{rims.X2, rims.Y2};
  TNyil arrow;
  if (Offset) {
    arrow.InitOffset({From.X, From.Y}, {To.X, To.Y}, rimFrom, rimTo);
  } else {
    arrow.Init(rimFrom, rimTo);
  }
  arrow.Draw(sheet, Style.Line, Style.Line, kPenSolid, ShowWeight, label, Style.Text,
             WeightFontSize, sheet.BackColor, Width);
}

void DrawnVertex::Read(const TGrafAlap& g, const TCsucs& v) {
  Circle = v.Circle;
  Style = v.Style;
  PenWidth = &v == g.StartVertex ? 5 : 1;
  Numbers = g.ShowNumbers;
  TwoNumbers = g.ShowNumbers && g.TwoNumbers;
  FirstNumber = g.ShowNumbers ? v.FirstNumber : 0;
  SecondNumber = TwoNumbers ? v.SecondNumber : 0;
  Label = v.Label;
}

void DrawnArc::Read(const TGrafAlap& g, const TCsucs& source, const TEl& a, const DrawnArc* sameEnds) {
  Source = &source;
  Target = a.Target;
  From = source.Circle;
  To = a.Target->Circle;
  Style = a.Style;
  Width = a.Width;
  Weight = a.Weight;
  ShowWeight = !g.Unweighted;
  Undirected = g.Undirected;
  if (g.Undirected) {
    Offset = false;
  } else if (sameEnds && sameEnds->Source == Source && sameEnds->Target == Target) {
    Offset = sameEnds->Offset;
  } else {
    Offset = g.OppositePairs.Contains(&source, a.Target);
  }
  Part = ArcPart::kWhole;
}

void DrawnGraph::Read(const TGrafAlap& g, const DrawnGraph* sameOpposites) {
  std::size_t vertexCount = 0;
  std::size_t arcCount = 0;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    if (Vertices.size() <= vertexCount) Vertices.emplace_back();
    Vertices[vertexCount++].Read(g, *v);
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      if (Arcs.size() <= arcCount) Arcs.emplace_back();
      const bool known = sameOpposites && arcCount < sameOpposites->Arcs.size();
      Arcs[arcCount].Read(g, *v, *a, known ? &sameOpposites->Arcs[arcCount] : nullptr);
      ++arcCount;
    }
  }
  Vertices.resize(vertexCount);
  Arcs.resize(arcCount);
}

bool DrawnGraph::SameArcEnds(const DrawnGraph& other) const {
  if (Arcs.size() != other.Arcs.size()) return false;
  for (std::size_t i = 0; i < Arcs.size(); ++i) {
    if (Arcs[i].Source != other.Arcs[i].Source || Arcs[i].Target != other.Arcs[i].Target) return false;
  }
  return true;
}

std::vector<int32_t> DrawnGraph::LaterOpposites() const {
  std::vector<int32_t> later(Arcs.size(), -1);
  // The latest arc drawn so far between each ordered pair, counted from 1.
  FlatMap<std::pair<const TCsucs*, const TCsucs*>, uint32_t, PointerPairHash> latest;
  latest.Reserve(Arcs.size());
  for (std::size_t i = 0; i < Arcs.size(); ++i) {
    const DrawnArc& a = Arcs[i];
    const uint32_t opposite = latest.Find({a.Target, a.Source});
    if (opposite != 0 && later[opposite - 1] < 0) later[opposite - 1] = static_cast<int32_t>(i);
    latest[{a.Source, a.Target}] = static_cast<uint32_t>(i + 1);
  }
  return later;
}

void DrawnGraph::LeaveOutCovered(const std::vector<int32_t>& laterOpposites, std::vector<int8_t>& labelTurns) {
  // Lines paint the same pixels either way round, so the later line covers the
  // earlier one of the same width; its weight covers the earlier weight only
  // when both are alike and land on the same pixels, the halves of the segment
  // being whole.
  for (std::size_t i = 0; i < Arcs.size(); ++i) {
    if (laterOpposites[i] < 0) continue;
    DrawnArc& earlier = Arcs[i];
    const DrawnArc& later = Arcs[static_cast<std::size_t>(laterOpposites[i])];
    if (!earlier.Undirected || earlier.Width != later.Width) continue;
    bool weightCovered = !earlier.ShowWeight;
    if (!weightCovered && earlier.Weight == later.Weight) {
      if (labelTurns[i] < 0) {
        TVonal rims;
        labelTurns[i] = RimSegment(earlier.From, earlier.To, rims) && rims.LabelTurnsInPlace() ? 1 : 0;
      }
      weightCovered = labelTurns[i] == 1;
    }
    earlier.Part = weightCovered ? ArcPart::kNothing : ArcPart::kWeightOnly;
  }
}

void DrawnGraph::Draw(const TRajzlap& sheet) const {
  for (const DrawnVertex& v : Vertices) v.Draw(sheet);
  for (const DrawnArc& a : Arcs) a.Draw(sheet);
}

}  // namespace zendolo
