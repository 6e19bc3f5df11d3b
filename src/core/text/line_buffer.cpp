/*
 * Packs text lines end to end into growing blocks, keeping a 16-bit start offset for each line. A
 * line's block is found by binary search on firstLine, and its end is the next line's start or,
 * for the last line of a block, the block's used count. Appending, replacing and truncating keep
 * starts_, used and textBytes_ in step, and new text goes only into the last block.
 */
#include "text/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace zendolo {

namespace {

/// Blocks start small, for the many short lists, and double up to a size
/// whose unused tail stays small beside the lines of a long run, and whose
/// offsets fit the table of starts. A longer line has a block of its own.
constexpr std::size_t kFirstBlockBytes = 4 * 1024;
constexpr std::size_t kLargestBlockBytes = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;

}  // namespace

std::string_view LineBuffer::Line(std::size_t i) const {
  if (i >= Count()) throw std::out_of_range("no such line in the list");
  const std::size_t block = BlockOf(i);
  const std::size_t start = starts_[i];
  return {blocks_[block].bytes.get() + start, EndOf(i, block) - start};
}

std::size_t LineBuffer::BlockOf(std::size_t line) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), line,
                                      [](std::size_t i, const Block& b) { return i < b.firstLine; });
  return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

std::size_t LineBuffer::EndOf(std::size_t line, std::size_t block) const {
  const bool lastInBlock = block + 1 == blocks_.size() ? line + 1 == Count() : line + 1 == blocks_[block + 1].firstLine;
  return lastInBlock ? blocks_[block].used : starts_[line + 1];
}

LineBuffer::Block& LineBuffer::RoomFor(std::size_t size) {
  if (!blocks_.empty()) {
    Block& last = blocks_.back();
    // The first test matters for an empty line: it would fit a full block, but its start, 65536,
    // would not fit 16 bits.
    if (last.used < kLargestBlockBytes && last.capacity - last.used >= size) return last;
  }
  const std::size_t grown = blocks_.empty() ? kFirstBlockBytes : std::min(2 * blocks_.back().capacity, kLargestBlockBytes);
  Block block;
  block.capacity = std::max(grown, size);
  block.bytes = std::make_unique<char[]>(block.capacity);
  block.firstLine = Count();
  blocks_.push_back(std::move(block));
  return blocks_.back();
}

void LineBuffer::Append(std::string_view line) {
  Block& block = RoomFor(line.size());
  if (!line.empty()) std::memcpy(block.bytes.get() + block.used, line.data(), line.size());
  // Grows by about a quarter rather than doubling, so less memory lies unused: 1000 entries make
  // room for 1314.
  if (starts_.size() == starts_.capacity()) starts_.reserve(starts_.size() + starts_.size() / 4 + 64);
  starts_.push_back(static_cast<std::uint16_t>(block.used));
  block.used += line.size();
  textBytes_ += line.size();
}

// Needs at least one line in the list.
void LineBuffer::ReplaceLast(std::string_view line) {
  Block& last = blocks_.back();
  const std::size_t start = starts_.back();
  textBytes_ -= last.used - start;
  if (last.capacity - start >= line.size()) {
    // memmove, because the new text may overlap the old one in the same block.
    if (!line.empty()) std::memmove(last.bytes.get() + start, line.data(), line.size());
    last.used = start + line.size();
    textBytes_ += line.size();
    return;
  }
  last.used = start;
  starts_.pop_back();
  const bool emptied = last.firstLine == Count();
  Append(line);
  // The replaced line was alone in its block, so that block now holds no line and shares its
  // firstLine with the new one. It goes only after Append has copied, so line may still point into
  // it.
  if (emptied) blocks_.erase(blocks_.end() - 2);
}

void LineBuffer::Truncate(std::size_t count) {
  if (count >= Count()) return;
  if (count == 0) {
    Clear();
    return;
  }
  const std::size_t keptBlock = BlockOf(count - 1);
  const std::size_t end = EndOf(count - 1, keptBlock);
  // Dropped blocks are subtracted before resize frees them and their used counts.
  for (std::size_t b = blocks_.size() - 1; b > keptBlock; --b) textBytes_ -= blocks_[b].used;
  blocks_.resize(keptBlock + 1);
  textBytes_ -= blocks_.back().used - end;
  blocks_.back().used = end;
  starts_.resize(count);
}

void LineBuffer::Clear() {
  // Assigning new vectors gives the memory back, where clear() would keep the capacity.
  blocks_ = std::vector<Block>();
  starts_ = std::vector<std::uint16_t>();
  textBytes_ = 0;
}

std::size_t LineBuffer::HeldBytes() const {
  std::size_t bytes = blocks_.capacity() * sizeof(Block) + starts_.capacity() * sizeof(std::uint16_t);
  for (const Block& b : blocks_) bytes += b.capacity;
  return bytes;
}

}  // namespace zendolo
