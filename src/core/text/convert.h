#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zendolo {

/// Text to a 32-bit integer: optional leading spaces, an optional sign, then
/// decimal digits or a hexadecimal form after '$', 'x', 'X', '0x' or '0X'; the
/// value must fit in int32. Anything else, the empty text included, raises
/// EConvertError "'text' is not a valid integer value".
int32_t StrToInt(std::string_view text);

/// Decimal text of an integer, with a leading minus sign when negative.
std::string IntToStr(int64_t value);

}  // namespace zendolo
