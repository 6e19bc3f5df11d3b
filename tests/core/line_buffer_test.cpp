/*
 * Checks LineBuffer against a plain vector of strings that gets the same changes, and then its
 * memory use. Long random sequences of appending, replacing, truncating and clearing are compared
 * after every operation; the short tests cover overlapping input, a bad index and the bytes held.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/line_buffer.h"

namespace zendolo {
namespace {

// A failed ASSERT leaves just this function, so the caller asks HasFatalFailure before going on.
void ExpectSame(const LineBuffer& buffer, const std::vector<std::string>& lines, int op) {
  ASSERT_EQ(buffer.Count(), lines.size()) << "after operation " << op;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(buffer.Line(i), lines[i]) << "line " << i << " after operation " << op;
    bytes += lines[i].size();
  }
  EXPECT_EQ(buffer.TextBytes(), bytes);
}

/// Lines of every length, from empty to longer than a block, some lines cut
/// and replaced, compared after every change with the same lines kept one by one.
TEST(LineBuffer, KeepsWhatAListOfStringsKeepsThroughEveryChange) {
  std::mt19937 random(16);
  const std::vector<std::size_t> lengths = {0, 1, 7, 49, 300, 5000, 70000, 300000};
  LineBuffer buffer;
  std::vector<std::string> lines;
  for (int op = 0; op < 3000; ++op) {
    const unsigned kind = random() % 100;
    const std::size_t length = lengths[random() % (kind < 97 ? 5 : lengths.size())];
    const std::string line(length, static_cast<char>('a' + op % 26));
    // An empty buffer has no last line to replace, so an append is forced.
    if (kind < 70 || lines.empty()) {
      buffer.Append(line);
      lines.push_back(line);
    } else if (kind < 90) {
      buffer.ReplaceLast(line);
      lines.back() = line;
    } else if (kind < 99) {
      // keep may exceed the line count by up to 2, and such a Truncate must change nothing.
      const std::size_t keep = random() % (lines.size() + 3);
      buffer.Truncate(keep);
      if (keep < lines.size()) lines.resize(keep);
    } else {
      buffer.Clear();
      lines.clear();
    }
    ExpectSame(buffer, lines, op);
    if (HasFatalFailure()) return;
  }
}

TEST(LineBuffer, AReplacedLineMayBeReadFromTheBufferItself) {
  LineBuffer buffer;
  buffer.Append("first");
  buffer.Append("abc");
  // The new text lies inside the line being replaced, so it must not be overwritten before it has
  // been read.
  buffer.ReplaceLast(buffer.Last().substr(1));
  EXPECT_EQ(buffer.Last(), "bc");
  buffer.ReplaceLast(std::string(100000, 'x'));
  buffer.ReplaceLast(buffer.Last().substr(0, 2));
  EXPECT_EQ(buffer.Last(), "xx");
  EXPECT_EQ(buffer.Line(0), "first");
  EXPECT_THROW(buffer.Line(2), std::out_of_range);
}

/// A long run's rows: the memory held stays close to their bytes.
TEST(LineBuffer, HoldsLittleMoreThanTheBytesOfManyShortLines) {
  LineBuffer buffer;
  for (int i = 0; i < 200000; ++i) buffer.Append(std::string(40 + i % 20, '1'));
  // The lines average 49.5 bytes, so the limit leaves about 9.9 bytes a line for bookkeeping and
  // unused room.
  EXPECT_LE(static_cast<double>(buffer.HeldBytes()), 1.2 * static_cast<double>(buffer.TextBytes()));
  buffer.Clear();
  EXPECT_EQ(buffer.HeldBytes(), 0u);
}

}  // namespace
}  // namespace zendolo
