#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zendolo {

/// Raises EInOutError with `what` followed by the file name in Windows-1250.
[[noreturn]] void ThrowFileError(std::string_view what, const std::filesystem::path& fileName);

/// The whole content of a file, byte for byte. Raises EInOutError naming the
/// file when it cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& fileName);

/// Creates or replaces fileName with exactly `content`, never leaving a
/// half-written file behind: the bytes go to a new temporary file in the same
/// folder, which is synced, closed and only then renamed over fileName (over
/// the file a symbolic link points to, when fileName is one). An existing
/// file keeps its permission bits. On any failure fileName is untouched, the
/// temporary file is removed and EInOutError naming fileName is raised.
void WriteFileSafely(const std::filesystem::path& fileName, std::string_view content);

/// WriteFileSafely with each line followed by CR LF.
void WriteLinesSafely(const std::filesystem::path& fileName, const std::vector<std::string>& lines);

}  // namespace zendolo
