#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zendolo {

/// A list's lines kept back to back in a few large blocks, each line found by
/// its offset in its block. Hundreds of thousands of short rows then cost
/// little more than their bytes, and appending never moves the lines held.
class LineBuffer {
 public:
  std::size_t Count() const { return starts_.size(); }
  /// Line i, counted from 0; valid until the buffer next changes. i < Count().
  std::string_view Line(std::size_t i) const;
  std::string_view Last() const { return Line(Count() - 1); }

  void Append(std::string_view line);
  /// Replaces the last line; the buffer must not be empty.
  void ReplaceLast(std::string_view line);
  /// Keeps the first count lines; nothing when the buffer holds no more.
  void Truncate(std::size_t count);
  /// Forgets every line and gives back the memory.
  void Clear();

  /// The bytes of all lines together.
  std::size_t TextBytes() const { return textBytes_; }
  /// The memory the buffer holds for them: its blocks and its offsets.
  std::size_t HeldBytes() const;

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;
    /// The first line in the block; every block holds at least one.
    std::size_t firstLine = 0;
  };

  std::size_t BlockOf(std::size_t line) const;
  std::size_t EndOf(std::size_t line, std::size_t block) const;
  /// The block the next line of size bytes goes into, made when the last one is full.
  Block& RoomFor(std::size_t size);

  std::vector<Block> blocks_;
  /// Each line's offset in its block, which is never larger than 64 KiB
  /// where it holds more than one line; grown by a quarter at a time.
  std::vector<std::uint16_t> starts_;
  std::size_t textBytes_ = 0;
};

}  // namespace zendolo
