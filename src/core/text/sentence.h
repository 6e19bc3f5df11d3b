#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zendolo {

/// A sentence of a line table with its place holders filled, all in
/// Windows-1250: "%1" to "%9" the value as it stands, "%a1" the value after
/// its article ("az 1", "a 2", "az (1, 3)"), "%A1" the same opening a
/// sentence ("Az 1"). A place holder without a value is left as it stands,
/// so a test can find it with HasPlaceHolder.
std::string FillSentence(std::string_view sentence, std::initializer_list<std::string_view> values);

/// Items as a Hungarian sentence lists them: "x", "x és y", "x, y és z".
std::string JoinedList(const std::vector<std::string>& items);

/// The text still holds a place holder ("%1", "%a1", "%A1").
bool HasPlaceHolder(std::string_view text);

}  // namespace zendolo
