#pragma once

#include <string>
#include <string_view>

namespace zendolo {

/// Small string operations shared by the file reader and the help command.
/// Positions are 1-based, as in every text of the program.
struct TSeged {
  /// Characters from..to inclusive, cut at the end of s; empty when from < 1
  /// or from > to.
  static std::string CopyRange(std::string_view s, int from, int to);

  /// The path up to and including its last '/', or the whole path when it has none.
  static std::string FolderOf(std::string_view path);
};

}  // namespace zendolo
