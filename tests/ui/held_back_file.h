#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace zendolo::ui::test_support {

/// A file served through a named pipe: the first half of its bytes at once,
/// the rest only once Release is called, so that a load of it is still
/// running for as long as a test needs, however fast the machine.
class HeldBackFile {
 public:
  HeldBackFile(std::filesystem::path path, std::string bytes);
  HeldBackFile(const HeldBackFile&) = delete;
  HeldBackFile& operator=(const HeldBackFile&) = delete;
  ~HeldBackFile();

  const std::filesystem::path& Path() const { return path_; }
  void Release();

 private:
  void Write();
  /// Reads whatever a reader left, so the writer can end.
  void Drain();

  std::filesystem::path path_;
  std::string bytes_;
  std::atomic<bool> released_{false};
  std::atomic<bool> opened_{false};
  std::thread writer_;
};

}  // namespace zendolo::ui::test_support
