/*
 * Feeds a named pipe from a background thread, so that a reader gets half the bytes and then has
 * to wait. The constructor makes the pipe before it starts the thread, Release lets the second
 * half go, and the destructor releases, empties the pipe and joins.
 */
#include "held_back_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace zendolo::ui::test_support {

namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

HeldBackFile::HeldBackFile(std::filesystem::path path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {
  if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + path_.string());
  writer_ = std::thread([this] { Write(); });
}

HeldBackFile::~HeldBackFile() {
  // The order matters: unreleased, the writer waits before closing and Drain never ends;
  // undrained, it can block in open or on a full pipe, and join never returns.
  Release();
  Drain();
  writer_.join();
}

void HeldBackFile::Release() {
  released_.store(true);
  released_.notify_all();
}

void HeldBackFile::Write() {
  // Waits for a reader to open the pipe.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  // Set even when open fails, or Drain would loop forever.
  opened_.store(true);
  if (fd < 0) return;
  const std::string_view bytes = bytes_;
  // Five bytes split into two now and three after the release.
  WriteAll(fd, bytes.substr(0, bytes.size() / 2));
  released_.wait(false);
  WriteAll(fd, bytes.substr(bytes.size() / 2));
  ::close(fd);
}

void HeldBackFile::Drain() {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    // No writer and nothing left: done, once the writer has opened at all.
    if (n == 0 && opened_.load()) break;
    if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::close(fd);
}

}  // namespace zendolo::ui::test_support
