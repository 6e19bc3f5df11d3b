#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/grafalap.h"

namespace zendolo {

// The values the graph algorithms' line tables fill their place holders
// with, written as those sentences write them (Windows-1250).

/// A distance or weight: "végtelen" for Infinity.
std::string DistanceText(int32_t d);
/// The arc u→v as the pseudocode names it: "(1, 3)".
std::string ArcText(const TCsucs& u, const TCsucs& v);
/// Labels each after its article: "az 5", "az 5 és a 6".
std::string LabelList(const std::vector<const TCsucs*>& vertices);
/// The arc a depth-first step at u examines next, as it stands before the
/// step: its target, null when u has none left, and its text.
struct NextArc {
  const TCsucs* target;
  std::string text;
};
NextArc NextArcOf(const TCsucs& u);

/// A distance a step lowered along the arc from→to.
struct Lowered {
  const TCsucs* from;
  const TCsucs* to;
  int32_t before;
  int32_t after;
};
/// The distance lowered: "d[3] := 7 (eddig 9)".
std::string LoweredText(const Lowered& lowered);
/// Each distance lowered, listed: "d[3] := 7 (eddig 9) és d[4] := 5 (eddig végtelen)".
std::string LoweredList(const std::vector<Lowered>& lowered);

}  // namespace zendolo
