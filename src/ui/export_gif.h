#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

struct GifFileType;

namespace zendolo::ui {

/// An animated GIF written frame by frame into memory, looping for ever.
/// Each frame has a colour table of its own: a picture of at most 256
/// colours keeps every pixel exactly; one of more keeps its 256 most frequent
/// colours and paints every other pixel with the nearest of them.
class GifWriter {
 public:
  /// Frames of width × height pixels.
  GifWriter(int width, int height);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  /// Appends a frame of the writer's size, shown for delay hundredths of a second.
  void AddFrame(const QImage& frame, int delay);
  /// Ends the file and hands its bytes over; the writer takes no more frames.
  QByteArray Finish();

 private:
  struct Closer {
    void operator()(GifFileType* gif) const;
  };
  void Check(int result) const;

  QByteArray bytes_;
  std::unique_ptr<GifFileType, Closer> gif_;
  int width_;
  int height_;
};

/// The GIF delay of a frame shown for a step's delay in milliseconds: in
/// hundredths of a second, at least one.
int GifDelay(int milliseconds);

}  // namespace zendolo::ui
