#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace zendolo {

/// Hash of an ordered pair of pointers.
struct PointerPairHash {
  template <class T>
  uint64_t operator()(const std::pair<T*, T*>& p) const noexcept {
    const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(p.first));
    const auto b = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(p.second));
    return (a * 0x9E3779B97F4A7C15ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL) ^ (b >> 17);
  }
};

struct TextHash {
  uint64_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

/// A hash map in one array with linear probing, for the look-ups that must
/// stay constant-time on graphs of hundreds of thousands of vertices. A value
/// equal to V{} marks a free slot: a key whose value is V{} is absent.
template <class K, class V, class Hash>
class FlatMap {
 public:
  std::size_t Size() const { return size_; }

  /// The key's value, or V{} when absent.
  V Find(const K& key) const {
    if (slots_.empty()) return V{};
    for (std::size_t i = Home(key);; i = Next(i)) {
      const Slot& s = slots_[i];
      if (s.value == V{}) return V{};
      if (s.key == key) return s.value;
    }
  }

  /// The key's value, to be set to something other than V{} at once when it was absent.
  V& operator[](const K& key) {
    if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
    std::size_t i = Home(key);
    for (; slots_[i].value != V{}; i = Next(i)) {
      if (slots_[i].key == key) return slots_[i].value;
    }
    ++size_;
    slots_[i].key = key;
    return slots_[i].value;
  }

  /// Frees the key's slot, moving later members of its run back so none is lost.
  void Erase(const K& key) {
    if (slots_.empty()) return;
    std::size_t hole = Home(key);
    for (; slots_[hole].value != V{}; hole = Next(hole)) {
      if (slots_[hole].key == key) break;
    }
    if (slots_[hole].value == V{}) return;
    --size_;
    for (std::size_t i = Next(hole); slots_[i].value != V{}; i = Next(i)) {
      const std::size_t home = Home(slots_[i].key);
      if (((i - home) & Mask()) >= ((i - hole) & Mask())) {
        slots_[hole] = std::move(slots_[i]);
        hole = i;
      }
    }
    slots_[hole] = Slot{};
  }

  void Clear() {
    slots_.clear();
    size_ = 0;
  }

  void Reserve(std::size_t count) {
    std::size_t capacity = slots_.empty() && count > 0 ? 16 : slots_.size();
    while (count * 4 > capacity * 3) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
  }

  /// Starts fetching the memory the key's look-up reads first, for callers
  /// that insert many keys and know the next ones ahead.
  void Prefetch(const K& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Home(key)]);
  }

 private:
  struct Slot {
    K key{};
    V value{};
  };

  std::size_t Mask() const { return slots_.size() - 1; }
  std::size_t Home(const K& key) const {
    return static_cast<std::size_t>((Hash()(key) * 0x9E3779B97F4A7C15ULL) >> shift_);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & Mask(); }

  void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }

  /// Moves every member into a new array of capacity slots, a power of two.
  void Rehash(std::size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    shift_ = 64 - std::countr_zero(capacity);
    size_ = 0;
    for (Slot& s : old) {
      if (s.value != V{}) (*this)[s.key] = std::move(s.value);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace zendolo
