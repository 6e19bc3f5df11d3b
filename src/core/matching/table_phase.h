#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The table phase of a matching run: with "Táblák lépésenként" ticked, a run
/// first builds its algorithm's preprocessing table one step at a time, on the
/// grid under the text, and only then starts the matcher as an unticked run does.
namespace zendolo::illesztes {

/// The table the next step of the table phase builds; kNone outside the phase.
enum class TableKind : uint8_t { kNone, kNext, kLastOccurrence, kGoodSuffix, kShift, kPatternHash };

/// Where the table phase stands. Knuth-Morris-Pratt: I and J are the prefix
/// function's i and j. The other tables: I counts the entries written.
struct TableBuild {
  TableKind Table = TableKind::kNone;
  int32_t I = 0;
  int32_t J = 0;
  friend bool operator==(const TableBuild&, const TableBuild&) = default;
};

/// The grid rows the table phase writes; the matcher's start empties them.
inline constexpr int32_t kFirstTableRow = 2;
inline constexpr int32_t kLastTableRow = 5;

/// The pseudocode the table phase of the algorithm follows, in Windows-1250;
/// empty for an algorithm without a table (Brute-Force) or beyond the list.
std::string_view TablePseudocode(uint8_t algorithm);

/// Boyer-Moore's good-suffix shift after a mismatch at pattern position j
/// (0 .. m) of the non-empty pattern: m minus the longest prefix length k < m
/// such that the pattern's suffix after position j and that prefix end one
/// with the other.
int32_t GoodSuffixShift(std::string_view pattern, std::size_t j);

/// The pattern's letters, each once, in the order of their first occurrence:
/// the letters Quick-search's shift table lists.
std::string DistinctLetters(std::string_view pattern);

/// Rabin-Karp's hash of a prefix followed by one more letter, from the hash
/// of the prefix: (hash · base + the letter's byte) mod modulus.
int32_t HashStep(int32_t hash, char letter);

}  // namespace zendolo::illesztes
