/*
 * Checks how colour values, including those shifted past 24 bits, turn into painted RGB colours.
 * One test compares single values with their expected result; the other two collect long runs of
 * vertex styles, from kruskal::Init and from ComponentColour, and pass them to the same helper.
 * That helper demands that painted fills never repeat and that text stays readable on the fills
 * that overflowed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "algorithms/component_colours.h"
#include "algorithms/graf.h"
#include "draw/colour.h"
#include "fake_graph_controls.h"

namespace zendolo {
namespace {

struct Case {
  TColor colour;
  uint32_t rgb;
};

// For 0xFFFFFF + 12 = 0x100000B the reflection gives 0x1FFFFFE - 0x100000B = 0xFFFFF3, and
// swapping the red and blue bytes makes it 0xF3FFFF.
TEST(DisplayRgbTest, MapsEveryValueToItsPaintedColour) {
  const std::vector<Case> cases{
      {0x000000, 0x000000}, {0xFFFFFF, 0xFFFFFF}, {0x0000FF, 0xFF0000}, {0xFF0000, 0x0000FF},
      {0x00FF00, 0x00FF00}, {0x123456, 0x563412},
      // Past white: reflected below it.
      {0x1000000, 0xFEFFFF}, {0xFFFFFF + 12, 0xF3FFFF}, {0xFFFF00 + 12 * 22, 0xF6FFFF},
      {0x1FFFFFE, 0x000000},
      // Further out, and negative: the low 24 bits.
      {0x1FFFFFF, 0xFFFFFF}, {0x2000000, 0x000000}, {0x2123456, 0x563412}, {INT32_MAX, 0xFFFFFF},
      {-1, 0xFFFFFF}, {INT32_MIN, 0x000000}, {-0x1000000 + 0x0000FF, 0xFF0000}};
  for (const Case& c : cases) EXPECT_EQ(DisplayRgb(c.colour), c.rgb) << std::hex << c.colour;
}

/// Luma of a 0xRRGGBB colour, 0 to 255.
int Luma(uint32_t rgb) {
  const auto r = static_cast<int>(rgb >> 16 & 0xFF);
  const auto g = static_cast<int>(rgb >> 8 & 0xFF);
  const auto b = static_cast<int>(rgb & 0xFF);
  // The weights add up to 1000, so white gives 255 and pure blue 29070 / 1000 = 29.
  return (299 * r + 587 * g + 114 * b) / 1000;
}

bool Exceeds24Bits(const TCsucsStilus& s) { return s.Fill > 0xFFFFFF || s.Border > 0xFFFFFF; }

/// Every painted fill of the sequence differs from every other, and each
/// colour that passes 24 bits keeps a readable text. Returns how many passed.
int ExpectDistinctAndReadable(const std::vector<TCsucsStilus>& styles) {
  std::set<uint32_t> fills;
  int exceeding = 0;
  for (std::size_t k = 0; k < styles.size(); ++k) {
    const TCsucsStilus& s = styles[k];
    // The second part of insert's result is false when an earlier position already painted this
    // colour.
    EXPECT_TRUE(fills.insert(DisplayRgb(s.Fill)).second) << "position " << k;
    if (!Exceeds24Bits(s)) continue;
    ++exceeding;
    EXPECT_GE(std::abs(Luma(DisplayRgb(s.Fill)) - Luma(DisplayRgb(s.Text))), 128) << "position " << k;
  }
  return exceeding;
}

constexpr int kRounds = 100;

TEST(DisplayRgbTest, ShiftedKruskalColoursStayDistinctAndReadable) {
  test_support::FakeGraphControls controls;
  TGraf g(controls);
  g.NewGraph(true, false);
  for (int k = 1; k <= 15 * kRounds; ++k) g.AddVertex(std::to_string(k), k, k);
  kruskal::Init(g);
  std::vector<TCsucsStilus> styles;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) styles.push_back(v->Style);

  // Positions 18 and 33 are position 3 again, one and two rounds of fifteen later, so only the
  // shift can have taken them past 24 bits.
  EXPECT_TRUE(Exceeds24Bits(styles[18]));
  EXPECT_TRUE(Exceeds24Bits(styles[33]));
  EXPECT_FALSE(Exceeds24Bits(styles[3]));
  EXPECT_GT(ExpectDistinctAndReadable(styles), kRounds);
}

TEST(DisplayRgbTest, ShiftedComponentColoursStayDistinctAndReadable) {
  std::vector<TCsucsStilus> styles;
  for (uint32_t t = 0; t < 14 * kRounds; ++t) styles.push_back(ComponentColour(t));

  // Position 13 is white, 0xFFFFFF, the largest 24-bit value, so its repeats at 27 and 41, one and
  // two rounds of fourteen later, pass 24 bits with even a small shift.
  EXPECT_TRUE(Exceeds24Bits(styles[27]));
  EXPECT_TRUE(Exceeds24Bits(styles[41]));
  EXPECT_FALSE(Exceeds24Bits(styles[13]));
  EXPECT_GT(ExpectDistinctAndReadable(styles), kRounds);
}

}  // namespace
}  // namespace zendolo
