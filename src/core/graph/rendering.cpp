#include <cmath>
#include <cstdint>
#include <string>

#include "draw/geometry.h"
#include "graph/grafalap.h"
#include "graph/row_format.h"
#include "text/convert.h"

namespace zendolo {

namespace {

/// Empty unless numbers are shown; otherwise "first" or "first,second".
std::string VertexNumbers(const TCsucs& v, bool showNumbers, bool twoNumbers) {
  if (!showNumbers) return {};
  std::string text;
  AppendNumberText(text, v.FirstNumber);
  if (twoNumbers) {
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

}  // namespace

void TGrafAlap::Draw(const TRajzlap& sheet, int32_t nextLabel, TextSink* nextLabelEdit) const {
  sheet.Clear();
  if (nextLabelEdit) nextLabelEdit->SetText(IntToStr(nextLabel));
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    DrawVertex(*v, sheet, v == StartVertex, ShowNumbers, TwoNumbers);
  }
  for (const TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      DrawArc(*a, sheet, *u, OppositePairs, Unweighted, Undirected);
    }
  }
}

void TGrafAlap::DrawVertex(const TCsucs& v, const TRajzlap& sheet, bool isStart, bool showNumbers,
                           bool twoNumbers) const {
  v.Circle.Draw(sheet, v.Style.Fill, v.Style.Border, isStart ? 5 : 1, v.Label, v.Style.Text,
                VertexFontSize, VertexNumbers(v, showNumbers, twoNumbers));
}

void TGrafAlap::DrawArc(const TEl& a, const TRajzlap& sheet, const TCsucs& source,
                        const TParLista& pairs, bool unweighted, bool undirected) const {
  const TKor& from = source.Circle;
  const TKor& to = a.Target->Circle;
  const double len = CentreDistance(from, to);
  // Only a loaded file can put both ends on one centre; such an arc has no direction.
  if (len == 0) return;
  const TPoint rimFrom = RimPoint(from, to, len);
  const TPoint rimTo = RimPoint(to, from, len);
  const std::string label = IntToStr(a.Weight);
  const bool showText = !unweighted;
  if (undirected) {
    TVonal line;
    line.Init(rimFrom, rimTo);
    line.Draw(sheet, a.Style.Line, kPenSolid, showText, label, a.Style.Text, WeightFontSize,
              sheet.BackColor, a.Width);
    return;
  }
  TNyil arrow;
  if (pairs.Contains(&source, a.Target)) {
    arrow.InitOffset({from.X, from.Y}, {to.X, to.Y}, rimFrom, rimTo);
  } else {
    arrow.Init(rimFrom, rimTo);
  }
  arrow.Draw(sheet, a.Style.Line, a.Style.Line, kPenSolid, showText, label, a.Style.Text,
             WeightFontSize, sheet.BackColor, a.Width);
}

}  // namespace zendolo
