#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw/canvas.h"

namespace zendolo::test_support {

/// One call made on a RecordingCanvas, with the attributes in force at the time.
struct CanvasCall {
  std::string op;
  std::vector<int32_t> args;
  std::vector<TPoint> points;
  std::string text;
  CanvasState state;
};

/// A canvas that keeps every drawing call, for exact geometry checks. Text
/// metrics are a function of the text and the font size, chosen by the test.
class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas(int32_t width = 700, int32_t height = 350) : width_(width), height_(height) {}

  std::function<int32_t(std::string_view, int32_t)> textWidth = [](std::string_view t, int32_t size) {
    return static_cast<int32_t>(t.size()) * size / 2;
  };
  std::function<int32_t(std::string_view, int32_t)> textHeight = [](std::string_view, int32_t size) {
    return size + size / 3;
  };

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Record("Rectangle", {x1, y1, x2, y2}); }
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Record("Ellipse", {x1, y1, x2, y2}); }
  void MoveTo(int32_t x, int32_t y) override { Record("MoveTo", {x, y}); }
  void LineTo(int32_t x, int32_t y) override { Record("LineTo", {x, y}); }
  void Polygon(std::span<const TPoint> points) override {
    Record("Polygon", {});
    calls.back().points.assign(points.begin(), points.end());
  }
  void TextOut(int32_t x, int32_t y, std::string_view text) override {
    Record("TextOut", {x, y});
    calls.back().text = std::string(text);
  }
  int32_t TextWidth(std::string_view text) override { return textWidth(text, State().fontSize); }
  int32_t TextHeight(std::string_view text) override { return textHeight(text, State().fontSize); }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  bool KeepsPicture() const override { return keepsPicture; }
  void ClipTo(std::span<const TRect> rects) override {
    Record("ClipTo", {});
    for (const TRect& r : rects) {
      for (const int32_t v : {r.left, r.top, r.right, r.bottom}) calls.back().args.push_back(v);
    }
  }
  void Unclip() override { Record("Unclip", {}); }
  /// As a canvas does on a new size or scale.
  void Lose() { LosePicture(); }

  /// The calls of one kind, in order.
  std::vector<CanvasCall> Of(const std::string& op) const {
    std::vector<CanvasCall> result;
    for (const auto& c : calls) if (c.op == op) result.push_back(c);
    return result;
  }

  std::vector<CanvasCall> calls;
  /// Whether a drawing may change only what moved; a whole drawing every time unless set.
  bool keepsPicture = false;

 private:
  void Record(std::string op, std::vector<int32_t> args) {
    calls.push_back({std::move(op), std::move(args), {}, {}, State()});
  }
  int32_t width_;
  int32_t height_;
};

}  // namespace zendolo::test_support
