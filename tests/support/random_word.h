#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace zendolo::test_support {

/// A word of the given length, each letter drawn from letters (not empty).
inline std::string RandomWord(std::mt19937& random, std::size_t length, std::string_view letters) {
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string word;
  for (std::size_t k = 0; k < length; ++k) word += letters[pick(random)];
  return word;
}

}  // namespace zendolo::test_support
