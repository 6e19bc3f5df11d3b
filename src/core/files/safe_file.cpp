#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

/// A file descriptor that is closed whenever its scope is left.
class Descriptor {
 public:
  explicit Descriptor(int fd) noexcept : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const noexcept { return fd_ >= 0; }
  int Get() const noexcept { return fd_; }
  /// Closes now; false when the close reports an error (a write the kernel failed late).
  bool Close() noexcept { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

/// Saving through a symbolic link replaces the file it points to, not the link.
fs::path ResolveLink(const fs::path& fileName) {
  std::error_code ec;
  if (!fs::is_symlink(fileName, ec)) return fileName;
  fs::path resolved = fs::weakly_canonical(fileName, ec);
  return ec ? fileName : resolved;
}

/// A file that did not exist before, in target's folder so the rename stays
/// on one file system; tempName receives its path.
Descriptor CreateBeside(const fs::path& target, fs::path& tempName) {
  // Part of the name only, so the temporary name stays within the name limit.
  std::string stem(1, '.');
  stem.append(target.filename().string().substr(0, 100)).append(1, '.');
  stem.append(std::to_string(::getpid())).append(1, '.');
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = target.parent_path() / (stem + std::to_string(attempt) + ".tmp");
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
  }
  return Descriptor(-1);
}

void KeepModeOf(const fs::path& target, int fd) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  }
}

/// Makes the rename itself durable; a folder that refuses costs only durability.
void SyncFolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

void ThrowFileError(std::string_view what, const fs::path& fileName) {
  throw EInOutError(msg::FileError(what, cp1250::FromUtf8(fileName.string())));
}

std::string ReadFileBytes(const fs::path& fileName) {
  const Descriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) ThrowFileError(msg::kFileCannotOpen, fileName);
  // Read straight into the text, sized to the file up front where its size is known.
  struct stat info {};
  const bool sized = ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode);
  std::string content(sized ? static_cast<std::size_t>(info.st_size) + 1 : kReadChunk, '\0');
  std::size_t length = 0;
  for (;;) {
    if (length == content.size()) content.resize(content.size() * 2);
    const ssize_t n = ::read(file.Get(), content.data() + length, content.size() - length);
    if (n == 0) break;
    if (n > 0) {
      length += static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      ThrowFileError(msg::kFileCannotRead, fileName);
    }
  }
  content.resize(length);
  return content;
}

void WriteFileSafely(const fs::path& fileName, std::string_view content) {
  const fs::path target = ResolveLink(fileName);
  fs::path tempName;
  Descriptor file = CreateBeside(target, tempName);
  if (!file.IsOpen()) ThrowFileError(msg::kFileCannotWrite, fileName);
  KeepModeOf(target, file.Get());
  const bool written = WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0;
  const bool closed = file.Close();
  if (!written || !closed || std::rename(tempName.c_str(), target.c_str()) != 0) {
    ::unlink(tempName.c_str());
    ThrowFileError(msg::kFileCannotWrite, fileName);
  }
  SyncFolderOf(target);
}

void WriteLinesSafely(const fs::path& fileName, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content.append(line).append("\r\n");
  WriteFileSafely(fileName, content);
}

}  // namespace zendolo
