/*
 * Turns distances, arcs and vertex labels into Windows-1250 text by filling fixed patterns. The
 * list functions build one item per element and leave the joining to JoinedList, so single items
 * and lists read alike.
 */
#include "algorithms/step_lines.h"

#include "graph/distance.h"
#include "text/article.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/step_line.h"

namespace zendolo {

namespace {

constexpr auto kInfinite = cp1250::Text(u8"végtelen");
constexpr auto kArc = cp1250::Text(u8"({1}, {2})");
constexpr auto kLowered = cp1250::Text(u8"d[{1}] := {2} (eddig {3})");

}  // namespace

std::string DistanceText(int32_t d) { return d == Infinity ? kInfinite.str() : IntToStr(d); }

std::string ArcText(const TCsucs& u, const TCsucs& v) { return FillLine(kArc, {u.Label, v.Label}); }

NextArc NextArcOf(const TCsucs& u) {
  // With no arc left the target stays null, and ArcText, which needs a vertex to refer to, is not
  // called.
  const TCsucs* const target = u.NextArc ? u.NextArc->Target : nullptr;
  return {target, target ? ArcText(u, *target) : std::string()};
}

std::string LabelList(const std::vector<const TCsucs*>& vertices) {
  std::vector<std::string> items;
  items.reserve(vertices.size());
  for (const TCsucs* v : vertices) items.push_back(LabelAfterArticle(v->Label));
  return JoinedList(items);
}

std::string LoweredText(const Lowered& lowered) {
  // The new distance fills {2} and the old one {3}, the reverse of their order in Lowered.
  return FillLine(kLowered, {lowered.to->Label, DistanceText(lowered.after), DistanceText(lowered.before)});
}

std::string LoweredList(const std::vector<Lowered>& lowered) {
  std::vector<std::string> items;
  items.reserve(lowered.size());
  for (const Lowered& l : lowered) items.push_back(LoweredText(l));
  return JoinedList(items);
}

}  // namespace zendolo
