#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/line_buffer.h"

namespace zendolo {

/// A one-line text display (an edit): read and replace its whole text.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

/// A list of text lines (a list box): the core appends, replaces the last line,
/// reads, clears and truncates.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual int Count() const = 0;
  /// Line i, counted from 0; i must be below Count().
  virtual std::string Line(int i) const = 0;
  /// Replaces the last line; the list must not be empty.
  virtual void ReplaceLast(std::string_view line) = 0;
  virtual void Append(std::string_view line) = 0;
  /// A literal, as a view of its characters.
  void Append(const char* line) { Append(std::string_view(line)); }
  virtual void Clear() = 0;
  /// Keeps the first count lines; nothing when the list holds no more.
  virtual void Truncate(int count) = 0;
};

/// A text held in memory, for tests and for models used without a window.
class MemoryTextSink final : public TextSink {
 public:
  explicit MemoryTextSink(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

/// Lines held in memory, for tests and for models used without a window.
class MemoryLineSink final : public LineSink {
 public:
  using LineSink::Append;
  int Count() const override { return static_cast<int>(lines_.Count()); }
  std::string Line(int i) const override;
  void ReplaceLast(std::string_view line) override { lines_.ReplaceLast(line); }
  void Append(std::string_view line) override { lines_.Append(line); }
  void Clear() override { lines_.Clear(); }
  void Truncate(int count) override { lines_.Truncate(count < 0 ? 0 : static_cast<std::size_t>(count)); }
  /// A copy of every line, first to last.
  std::vector<std::string> Lines() const;
  const LineBuffer& Buffer() const { return lines_; }

 private:
  LineBuffer lines_;
};

}  // namespace zendolo
