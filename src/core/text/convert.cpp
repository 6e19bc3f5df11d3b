/*
 * Turns decimal or hexadecimal text into int32, and integers back into text. Parse scans and
 * reports failure as nullopt, StrToInt turns that into EConvertError, and DelayFromText passes any
 * text that is not empty on to StrToInt. IsIntegerText is a separate character check that accepts
 * no '+', space or hexadecimal prefix and ignores the range.
 */
#include "text/convert.h"

#include <optional>

#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // The base test rejects 'a' in decimal text, since its value 10 is not below 10.
  return v < base ? v : -1;
}

std::optional<int32_t> Parse(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A lone sign or prefix, as in "+" or "0x", leaves no digits.
  if (i == s.size()) return std::nullopt;
  // A negative number may reach 2147483648, one more than a positive one. Checking after each
  // digit keeps magnitude well inside int64, however long the text.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const int digit = DigitValue(s[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

int32_t StrToInt(std::string_view text) {
  if (const auto value = Parse(text)) return *value;
  throw EConvertError(msg::NotAnInteger(text));
}

bool IsIntegerText(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool digit = s[i] >= '0' && s[i] <= '9';
    if (!digit && !(i == 0 && s[i] == '-')) return false;
  }
  return true;
}

int32_t DelayFromText(std::string_view s) { return s.empty() ? kDefaultDelay : StrToInt(s); }

std::string IntToStr(int64_t value) { return std::to_string(value); }

}  // namespace zendolo
