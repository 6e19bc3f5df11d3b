/*
 * Logs what each step overwrites in a chain of blocks so that steps can be undone newest first.
 * BeginStep, the Keep calls and EndStep append a framed step at end_; UndoStep walks it backwards
 * through UndoRecord, then calls DropNewest. When a write or an object needs memory, MakeRoom
 * drops steps from the front, or gives up the open one once no other is left. Offsets are logical,
 * tied to blocks_[0] by base_.
 */
#include "algorithms/step_history.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace zendolo {

namespace {

/// A block is a power of two between these, about a 64th of the limit, so a
/// small limit still holds several.
constexpr std::size_t kSmallestBlock = 256;
constexpr std::size_t kLargestBlock = std::size_t{64} << 10;

}  // namespace

void StepHistory::SetLimit(std::size_t bytes) {
  Clear();
  // Step sizes and text lengths are stored as uint32_t, so the limit stays within that range.
  limit_ = std::min<std::size_t>(bytes, UINT32_MAX);
  // A limit of 100000 gives 1562, rounded down to 1024 with shift 10; the default 64 MiB gives 1
  // MiB, clamped to 64 KiB. A power of two lets offsets be split by shift and mask.
  blockSize_ = std::clamp(std::bit_floor(std::max<std::size_t>(limit_ / 64, 1)), kSmallestBlock, kLargestBlock);
  blockShift_ = static_cast<std::size_t>(std::countr_zero(blockSize_));
  // Swapping gives up the old table's capacity, which clear() would keep and Bytes() would count
  // against a smaller new limit.
  std::vector<std::unique_ptr<std::byte[]>>().swap(blocks_);
  // Every block the limit allows has its slot, so the table never grows
  // while a step is written.
  if (limit_ > 0) blocks_.reserve(limit_ / blockSize_ + 1);
}

void StepHistory::Clear() {
  blocks_.clear();
  spare_.reset();
  objects_.clear();
  objectBytes_ = 0;
  base_ = begin_ = stepStart_ = end_ = 0;
  steps_ = 0;
  firstStep_ = 0;
  open_ = recording_ = forgot_ = false;
}

void StepHistory::BeginStep() {
  open_ = true;
  recording_ = limit_ > 0;
  stepStart_ = end_;
  const uint32_t size = 0;
  Write(&size, sizeof size);
}

void StepHistory::EndStep() {
  if (!open_) return;
  if (recording_) {
    // Both frames count: with 8-byte pointers, a step that kept one int32_t takes 4 + 13 + 4 = 21
    // bytes.
    const auto size = static_cast<uint32_t>(end_ + kFrame - stepStart_);
    Write(&size, sizeof size);
    // The closing frame may itself need a block and so give the step up; only a step with both
    // frames is counted.
    if (recording_) {
      Overwrite(stepStart_, &size, sizeof size);
      ++steps_;
    }
  }
  open_ = recording_ = false;
}

void StepHistory::KeepString(std::string& s) {
  if (!recording_) return;
  std::string* const address = &s;
  const auto length = static_cast<uint32_t>(s.size());
  Write(&address, sizeof address);
  Write(s.data(), s.size());
  Write(&length, sizeof length);
  Write(&kString, 1);
}

void StepHistory::KeepAction(uint8_t op, std::string_view data) {
  if (!recording_) return;
  const auto length = static_cast<uint32_t>(data.size());
  Write(data.data(), data.size());
  Write(&length, sizeof length);
  Write(&op, 1);
  Write(&kAction, 1);
}

void StepHistory::KeepObject(uint8_t op, std::unique_ptr<KeptObject> object) {
  if (!recording_) return;
  const std::size_t bytes = object->Bytes();
  // Entered before room is made, so that its bytes weigh in MakeRoom; if the step is given up
  // there, DropObjects destroys the object again and no record is written.
  objects_.push_back({OpenStep(), bytes, std::move(object)});
  objectBytes_ += bytes;
  MakeRoom(false);
  if (!recording_) return;
  Write(&op, 1);
  Write(&kObject, 1);
}

std::size_t StepHistory::Bytes() const {
  return (blocks_.size() + (spare_ ? 1 : 0)) * blockSize_ + blocks_.capacity() * sizeof(blocks_[0]) +
         objects_.capacity() * sizeof(Owned) + objectBytes_;
}

void StepHistory::WriteAcross(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  while (size > 0 && recording_) {
    const Offset at = end_ - base_;
    const auto block = static_cast<std::size_t>(at >> blockShift_);
    // AddBlock may drop old steps and move base_, or give the step up, so the position and
    // recording_ are looked at afresh.
    if (block == blocks_.size()) {
      AddBlock();
      continue;
    }
    const auto offset = static_cast<std::size_t>(at & (blockSize_ - 1));
    const std::size_t part = std::min(size, blockSize_ - offset);
    std::memcpy(blocks_[block].get() + offset, bytes, part);
    end_ += part;
    bytes += part;
    size -= part;
  }
}

void StepHistory::Read(Offset at, void* data, std::size_t size) const {
  auto* bytes = static_cast<std::byte*>(data);
  while (size > 0) {
    const Offset from = at - base_;
    const auto offset = static_cast<std::size_t>(from & (blockSize_ - 1));
    const std::size_t part = std::min(size, blockSize_ - offset);
    std::memcpy(bytes, blocks_[static_cast<std::size_t>(from >> blockShift_)].get() + offset, part);
    at += part;
    bytes += part;
    size -= part;
  }
}

void StepHistory::Overwrite(Offset at, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  while (size > 0) {
    const Offset from = at - base_;
    const auto offset = static_cast<std::size_t>(from & (blockSize_ - 1));
    const std::size_t part = std::min(size, blockSize_ - offset);
    std::memcpy(blocks_[static_cast<std::size_t>(from >> blockShift_)].get() + offset, bytes, part);
    at += part;
    bytes += part;
    size -= part;
  }
}

// Works from the record's last byte to its start. With 8-byte pointers, a four-byte value whose
// record ends at 117 has its kind at 116, its bytes at 112 and its address at 104, where the
// record before ends. Values and strings are restored here and leave action.op 0, so UndoStep does
// not call undo for them.
StepHistory::Offset StepHistory::UndoRecord(Offset at, std::string& data, std::size_t& object, Undone& action) {
  const auto code = ReadAt<uint8_t>(at - 1);
  if (code <= kMaxValue) {
    const Offset bytesAt = at - 1 - code;
    const Offset addressAt = bytesAt - sizeof(void*);
    Read(bytesAt, ReadAt<void*>(addressAt), code);
    return addressAt;
  }
  if (code == kString) {
    const auto length = ReadAt<uint32_t>(at - 1 - sizeof(uint32_t));
    const Offset textAt = at - 1 - sizeof(uint32_t) - length;
    const Offset addressAt = textAt - sizeof(std::string*);
    std::string& s = *ReadAt<std::string*>(addressAt);
    s.resize(length);
    Read(textAt, s.data(), length);
    return addressAt;
  }
  action.op = ReadAt<uint8_t>(at - 2);
  if (code == kObject) {
    // The record holds no index: objects were entered in record order, so walking both backwards
    // pairs them.
    action.object = objects_[--object].object.get();
    return at - 2;
  }
  const auto length = ReadAt<uint32_t>(at - 2 - sizeof(uint32_t));
  const Offset dataAt = at - 2 - sizeof(uint32_t) - length;
  data.resize(length);
  Read(dataAt, data.data(), length);
  action.data = data;
  return dataAt;
}

void StepHistory::MakeRoom(bool forBlock) {
  const auto fits = [&] { return Bytes() + (forBlock && !spare_ ? blockSize_ : 0) <= limit_; };
  while (steps_ > 0 && !fits()) DropOldest();
  if (!fits()) GiveUpStep();
}

void StepHistory::AddBlock() {
  MakeRoom(true);
  if (!recording_) return;
  blocks_.push_back(spare_ ? std::move(spare_) : std::make_unique<std::byte[]>(blockSize_));
}

void StepHistory::DropOldest() {
  begin_ += ReadAt<uint32_t>(begin_);
  --steps_;
  ++firstStep_;
  forgot_ = true;
  DropObjects(firstStep_, false);
  ReleaseFront();
}

void StepHistory::DropNewest(Offset start) {
  end_ = start;
  // Counting down first makes OpenStep() the number of the step being removed.
  --steps_;
  DropObjects(OpenStep(), true);
  ReleaseBack();
}

void StepHistory::GiveUpStep() {
  if (!open_) return;
  end_ = stepStart_;
  // open_ stays set, so until EndStep further Keep calls do nothing and UndoStep refuses to run.
  recording_ = false;
  forgot_ = true;
  DropObjects(OpenStep(), true);
  ReleaseBack();
}

void StepHistory::DropObjects(uint64_t step, bool newest) {
  // The oldest step's objects lead the table, the newest's close it.
  const auto split = std::find_if(objects_.begin(), objects_.end(), [&](const Owned& o) { return o.step >= step; });
  // With steps 3, 3, 4, 6 and step 4, the oldest side loses both 3s, the newest side 4 and 6.
  const auto first = newest ? split : objects_.begin();
  const auto last = newest ? objects_.end() : split;
  for (auto o = first; o != last; ++o) objectBytes_ -= o->bytes;
  objects_.erase(first, last);
}

void StepHistory::ReleaseFront() {
  std::size_t released = 0;
  while (released < blocks_.size() && base_ + blockSize_ <= begin_) {
    Recycle(std::move(blocks_[released++]));
    base_ += blockSize_;
  }
  blocks_.erase(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(released));
}

void StepHistory::ReleaseBack() {
  // Rounded up: with 256-byte blocks, 513 bytes need 3 blocks and 512 need 2.
  const auto needed = static_cast<std::size_t>((end_ - base_ + blockSize_ - 1) >> blockShift_);
  while (blocks_.size() > needed) {
    Recycle(std::move(blocks_.back()));
    blocks_.pop_back();
  }
}

void StepHistory::Recycle(std::unique_ptr<std::byte[]> block) {
  if (!spare_) spare_ = std::move(block);
}

}  // namespace zendolo
