#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "text/convert.h"

namespace zendolo {

/// The text one place holder of a step line is filled with: a number in
/// decimal, a letter, or a Windows-1250 text as it stands. It converts
/// implicitly, so that a call lists its values as they come: {j, letter, s}.
class LineValue {
 public:
  template <std::signed_integral T>
    requires(!std::same_as<T, char>)
  LineValue(T number) : text_(IntToStr(int64_t{number})) {}
  LineValue(char letter) : text_(1, letter) {}
  LineValue(std::string_view text) : text_(text) {}
  LineValue(const char* text) : text_(text) {}
  LineValue(const std::string& text) : text_(text) {}

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

/// Line `number` (from 1) of a table of step lines: one whole sentence a line,
/// '\n' between them, as the pseudocode tables are laid out. Empty beyond the
/// table.
std::string_view TableLine(std::string_view table, int32_t number);

/// The sentence with its place holders filled, the k-th value (from 1) for
/// each of them: "{k}" the value itself, "{ak}" the value after its article
/// ("az 1", "a 2", "az A"), "{Ak}" the same opening a sentence ("Az 1").
/// A place holder with no value stays as it stands.
std::string FillLine(std::string_view sentence, std::initializer_list<LineValue> values);

/// Items as a sentence lists them: "x", "x és y", "x, y és z".
std::string JoinedList(const std::vector<std::string>& items);

/// The line still holds a place holder of FillLine's form.
bool HasPlaceholder(std::string_view line);

}  // namespace zendolo
