#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zendolo {

/// Text to a 32-bit integer: optional leading spaces, an optional sign, then
/// decimal digits or a hexadecimal form after '$', 'x', 'X', '0x' or '0X'; the
/// value must fit in int32. Anything else, the empty text included, raises
/// EConvertError "'text' is not a valid integer value".
int32_t StrToInt(std::string_view text);

/// True when every character is a decimal digit, except that the first may
/// be '-'; the empty text is true. A weight text must pass this.
bool IsIntegerText(std::string_view s);

/// The items of both windows' delay lists, in milliseconds.
inline constexpr std::array<std::string_view, 14> kDelayItems = {
    "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1500", "2000", "2500", "3000"};
/// The delay of a window as created and of an empty delay text.
inline constexpr int32_t kDefaultDelay = 1000;

/// The animation delay in milliseconds for the delay combo's text:
/// kDefaultDelay when empty, otherwise StrToInt of it.
int32_t DelayFromText(std::string_view s);

/// Decimal text of an integer, with a leading minus sign when negative.
std::string IntToStr(int64_t value);

}  // namespace zendolo
