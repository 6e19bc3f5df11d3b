#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zendolo {

/// Hash of an ordered pair of pointers, for the constant-time look-ups of
/// vertex pairs and arcs.
struct PointerPairHash {
  template <class T>
  std::size_t operator()(const std::pair<T*, T*>& p) const noexcept {
    const auto a = reinterpret_cast<std::uintptr_t>(p.first);
    const auto b = reinterpret_cast<std::uintptr_t>(p.second);
    uint64_t x = (a * 0x9E3779B97F4A7C15ULL) ^ (b + 0x7F4A7C159E3779B9ULL + (a << 6) + (a >> 2));
    x ^= x >> 29;
    return static_cast<std::size_t>(x * 0xBF58476D1CE4E5B9ULL);
  }
};

}  // namespace zendolo
