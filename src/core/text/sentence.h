#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zendolo {

/// The sentence with each place holder %1 .. %9 replaced by that value (the
/// first value is %1); a place holder without a value and any other '%' stay
/// as they stand, so a test can find them. Windows-1250 in, Windows-1250 out.
std::string FillSentence(std::string_view sentence, std::initializer_list<std::string_view> values);

}  // namespace zendolo
