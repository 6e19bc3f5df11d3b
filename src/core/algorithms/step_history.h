#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zendolo {

/// Something a step handed whole to its history, such as the arc lists it
/// replaced; it tells the bytes it owns.
class KeptObject {
 public:
  virtual ~KeptObject() = default;
  virtual std::size_t Bytes() const = 0;
};

/// The steps of a run kept to undo them, oldest first, as small records of
/// what each step overwrote (a field's old bytes, a string's old text, an
/// action of the owner's with its data, an object handed over) in one buffer
/// of fixed-size blocks. The history owns at most Limit() bytes: past it the
/// oldest steps are forgotten, and a step that alone would not fit is not kept.
/// The fields and strings kept must outlive the steps that keep them.
class StepHistory {
 public:
  static constexpr std::size_t kDefaultLimit = std::size_t{64} << 20;

  explicit StepHistory(std::size_t limit = kDefaultLimit) { SetLimit(limit); }
  StepHistory(const StepHistory&) = delete;
  StepHistory& operator=(const StepHistory&) = delete;

  /// Forgets every step and keeps later ones within bytes; 0 keeps none.
  void SetLimit(std::size_t bytes);
  std::size_t Limit() const { return limit_; }
  /// Forgets every step, and that any were forgotten.
  void Clear();

  /// Opens the next step; the Keep calls up to EndStep belong to it.
  void BeginStep();
  /// Closes the open step, which then counts among Steps() unless it was given up.
  void EndStep();
  /// A step is open and still being kept; outside one every Keep does nothing.
  bool Recording() const { return recording_; }

  /// Keeps old as the value field had before the open step changed it.
  template <class T>
  void KeepValue(T& field, const T& old) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kMaxValue);
    if (!recording_) return;
    std::byte record[sizeof(void*) + sizeof(T) + 1];
    T* const address = &field;
    std::memcpy(record, &address, sizeof address);
    std::memcpy(record + sizeof address, &old, sizeof(T));
    record[sizeof record - 1] = static_cast<std::byte>(sizeof(T));
    Write(record, sizeof record);
  }
  /// Keeps old for field when the open step left it another value.
  template <class T>
  void KeepIfChanged(T& field, const T& old) {
    if (!(field == old)) KeepValue(field, old);
  }
  /// Keeps the text s has now, before the open step changes it.
  void KeepString(std::string& s);
  /// Keeps an action of the owner's, op (from 1) with its data, for UndoStep to hand back.
  void KeepAction(uint8_t op, std::string_view data);
  /// Takes object over, for UndoStep to hand back with op (from 1).
  void KeepObject(uint8_t op, std::unique_ptr<KeptObject> object);
  /// The same with the owner's own enumeration of its ops.
  template <class Op>
    requires std::is_same_v<std::underlying_type_t<Op>, uint8_t>
  void KeepAction(Op op, std::string_view data) {
    KeepAction(static_cast<uint8_t>(op), data);
  }
  template <class Op>
    requires std::is_same_v<std::underlying_type_t<Op>, uint8_t>
  void KeepObject(Op op, std::unique_ptr<KeptObject> object) {
    KeepObject(static_cast<uint8_t>(op), std::move(object));
  }

  /// The bytes of trivially copyable fields one after another, as an action's data.
  template <class... T>
  static std::string Data(const T&... fields) {
    std::string data;
    (data.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
    return data;
  }
  /// Takes a field off the front of an action's data.
  template <class T>
  static T Take(std::string_view& data) {
    T field{};
    std::memcpy(&field, data.data(), sizeof field);
    data.remove_prefix(sizeof field);
    return field;
  }

  /// An action or object kept by the step being undone.
  struct Undone {
    uint8_t op = 0;
    std::string_view data;
    /// The object handed over, null for an action; the receiver may empty it.
    KeptObject* object = nullptr;
  };
  /// Undoes the newest step: puts back every value and string it kept and
  /// hands each action and object to undo, all in the reverse order of their
  /// keeping, then forgets the step. Nothing when no step is kept or one is open.
  template <class F>
  void UndoStep(F&& undo) {
    if (steps_ == 0 || open_) return;
    const Offset start = end_ - ReadAt<uint32_t>(end_ - kFrame);
    std::size_t object = objects_.size();
    std::string data;
    for (Offset at = end_ - kFrame; at > start + kFrame;) {
      Undone action;
      at = UndoRecord(at, data, object, action);
      if (action.op != 0) undo(static_cast<const Undone&>(action));
    }
    DropNewest(start);
  }

  /// The steps kept.
  std::size_t Steps() const { return steps_; }
  /// Older steps of the run were forgotten, or one was too big to keep, since the last Clear.
  bool Forgot() const { return forgot_; }
  /// The bytes the history owns: its blocks, the table of them, and the objects with their table.
  std::size_t Bytes() const;

 private:
  using Offset = uint64_t;
  /// The last byte of each record tells its kind: 1 to kMaxValue a value of
  /// that many bytes behind its address, or one of the codes below.
  static constexpr std::size_t kMaxValue = 64;
  /// Address, text, its length.
  static constexpr uint8_t kString = 0xFD;
  /// Data, its length, op.
  static constexpr uint8_t kAction = 0xFE;
  /// Op.
  static constexpr uint8_t kObject = 0xFF;
  /// A step's size stands at its start and at its end.
  static constexpr Offset kFrame = sizeof(uint32_t);

  struct Owned {
    uint64_t step = 0;
    std::size_t bytes = 0;
    std::unique_ptr<KeptObject> object;
  };

  /// Appends to the open step; nothing once it is given up, also within a record.
  void Write(const void* data, std::size_t size) {
    if (!recording_) return;
    const Offset at = end_ - base_;
    const std::size_t block = static_cast<std::size_t>(at >> blockShift_);
    const std::size_t offset = static_cast<std::size_t>(at & (blockSize_ - 1));
    if (block < blocks_.size() && offset + size <= blockSize_) {
      std::memcpy(blocks_[block].get() + offset, data, size);
      end_ += size;
      return;
    }
    WriteAcross(data, size);
  }
  /// Write when the bytes reach into a block not yet there.
  void WriteAcross(const void* data, std::size_t size);
  void Read(Offset at, void* data, std::size_t size) const;
  void Overwrite(Offset at, const void* data, std::size_t size);
  template <class T>
  T ReadAt(Offset at) const {
    T value;
    Read(at, &value, sizeof value);
    return value;
  }
  /// Undoes the record that ends at `at` and returns where it starts; an
  /// action or object goes to action (its data held in data), objects taken
  /// from the back down from object.
  Offset UndoRecord(Offset at, std::string& data, std::size_t& object, Undone& action);
  /// Forgets the oldest steps until the history, with a new block when
  /// forBlock, fits within the limit; gives the open step up when it does not
  /// fit alone.
  void MakeRoom(bool forBlock);
  void AddBlock();
  void DropOldest();
  void DropNewest(Offset start);
  /// Drops the open step with all it kept; it is not kept.
  void GiveUpStep();
  void ReleaseFront();
  void ReleaseBack();
  void Recycle(std::unique_ptr<std::byte[]> block);
  /// The objects of the steps before step, or of step and after when newest.
  void DropObjects(uint64_t step, bool newest);
  uint64_t OpenStep() const { return firstStep_ + steps_; }

  std::size_t limit_ = 0;
  std::size_t blockShift_ = 0;
  std::size_t blockSize_ = 1;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  /// A block given back, kept for the next one needed.
  std::unique_ptr<std::byte[]> spare_;
  /// Offsets counted from the first step since Clear: blocks_[0] begins at
  /// base_, the oldest step at begin_, the open step at stepStart_; end_
  /// follows the last byte.
  Offset base_ = 0;
  Offset begin_ = 0;
  Offset stepStart_ = 0;
  Offset end_ = 0;
  std::size_t steps_ = 0;
  /// The number of the oldest kept step, counted since Clear.
  uint64_t firstStep_ = 0;
  bool open_ = false;
  bool recording_ = false;
  bool forgot_ = false;
  /// The objects of the kept steps and the open one, oldest first.
  std::vector<Owned> objects_;
  std::size_t objectBytes_ = 0;
};

}  // namespace zendolo
