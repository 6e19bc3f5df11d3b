#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zendolo {

/// Base of every error the core raises. The message is Windows-1250 text;
/// the user interface converts it when it shows it.
class Error : public std::runtime_error {
 public:
  explicit Error(std::string_view message)
      : std::runtime_error(std::string(message)),
        message_(std::make_shared<const std::string>(message)) {}

  /// The whole message, every byte of it; what() stops at the first NUL.
  const std::string& Message() const noexcept { return *message_; }

 private:
  // Shared, so copying the exception never throws.
  std::shared_ptr<const std::string> message_;
};

/// A check of the graph model or of the algorithm engine failed.
class HIBA : public Error {
 public:
  using Error::Error;
};

/// Taking from an empty queue.
class UresSor : public Error {
 public:
  UresSor();
};

/// Taking from an empty stack.
class UresVerem : public Error {
 public:
  UresVerem();
};

/// A text that is not an integer: "'%s' is not a valid integer value".
class EConvertError : public Error {
 public:
  using Error::Error;
};

/// A file could not be created, opened, read or written.
class EInOutError : public Error {
 public:
  using Error::Error;
};

}  // namespace zendolo
