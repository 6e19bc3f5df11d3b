/*
 * Writes a looping animated GIF into memory with giflib, whose output arrives in bytes_ through
 * AppendBytes. The GifWriter constructor writes the header and the loop extension, AddFrame
 * appends one frame, and Finish closes the file and hands over the bytes, after which no frame can
 * be added. Each frame gets its own colour table: a first pass over its pixels counts the colours,
 * Palette chooses the entries, and a second pass writes each pixel's entry. Failures reported by
 * the checked giflib calls are thrown as Error.
 */
#include "export_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "text/errors.h"

namespace zendolo::ui {

namespace {

constexpr int kMaxColours = 256;

// Giflib takes any return value other than length as a failed write. UserData is the address of
// bytes_, which must therefore not move while the file is open.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

/// A frame's colour table and each pixel's entry in it.
struct IndexedFrame {
  std::vector<QRgb> colours;
  std::vector<GifByteType> pixels;
};

// The squared distance is enough for comparing; it is at most 3 × 255² = 195075, which fits an
// int.
int Distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b);
  const int g = qGreen(a) - qGreen(b);
  const int bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

/// The most frequent colours, at most 256, and for every colour its entry.
std::unordered_map<QRgb, int> Palette(const std::unordered_map<QRgb, int>& counts, std::vector<QRgb>& colours) {
  std::vector<std::pair<int, QRgb>> byCount;
  byCount.reserve(counts.size());
  // Negated counts make the ascending sort put frequent colours first: 900 and 5 become -900 and
  // -5. Equal counts are ordered by colour, so the result does not depend on the hash map's order.
  for (const auto& [colour, count] : counts) byCount.emplace_back(-count, colour);
  std::sort(byCount.begin(), byCount.end());
  const std::size_t kept = std::min<std::size_t>(byCount.size(), kMaxColours);
  std::unordered_map<QRgb, int> entry;
  for (std::size_t k = 0; k < kept; ++k) {
    colours.push_back(byCount[k].second);
    entry[byCount[k].second] = static_cast<int>(k);
  }
  // Colours beyond the table take the nearest kept one: of 300 colours, 256 get entries and the
  // other 44 share them.
  for (std::size_t k = kept; k < byCount.size(); ++k) {
    const QRgb c = byCount[k].second;
    const auto nearest = std::min_element(colours.begin(), colours.end(),
                                          [c](QRgb a, QRgb b) { return Distance(a, c) < Distance(b, c); });
    entry[c] = static_cast<int>(nearest - colours.begin());
  }
  return entry;
}

/// Calls each(colour, count) for every run of one colour along the rows:
/// a sheet is mostly long runs, so this saves most look-ups.
template <class Each>
void ForEachRun(const QImage& rgb, Each each) {
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    int x = 0;
    while (x < rgb.width()) {
      // The top byte of an RGB32 pixel carries no colour, so it is forced to one value; otherwise
      // equal colours could count as different.
      const QRgb colour = line[x] | 0xFF000000U;
      int run = 1;
      while (x + run < rgb.width() && (line[x + run] | 0xFF000000U) == colour) ++run;
      each(colour, run);
      x += run;
    }
  }
}

IndexedFrame Indexed(const QImage& frame) {
  const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, int> counts;
  ForEachRun(rgb, [&counts](QRgb colour, int run) { counts[colour] += run; });
  IndexedFrame indexed;
  const std::unordered_map<QRgb, int> entry = Palette(counts, indexed.colours);
  indexed.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
  // Both passes read the same image, so at() finds each colour the first one counted.
  ForEachRun(rgb, [&](QRgb colour, int run) {
    indexed.pixels.insert(indexed.pixels.end(), static_cast<std::size_t>(run),
                          static_cast<GifByteType>(entry.at(colour)));
  });
  return indexed;
}

/// A colour map of a power of two entries, the first ones the frame's colours.
ColorMapObject* ColourMap(const std::vector<QRgb>& colours) {
  // Giflib accepts only powers of two as a map's size: 5 colours give 8 entries, the last 3 black,
  // and a single colour gives 2.
  int size = 2;
  while (size < static_cast<int>(colours.size())) size *= 2;
  std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  for (std::size_t k = 0; k < colours.size(); ++k) {
    entries[k] = {static_cast<GifByteType>(qRed(colours[k])), static_cast<GifByteType>(qGreen(colours[k])),
                  static_cast<GifByteType>(qBlue(colours[k]))};
  }
  return GifMakeMapObject(size, entries.data());
}

}  // namespace

// A deleter must not throw, so the result is dropped here; Finish closes the file itself in order
// to report it.
void GifWriter::Closer::operator()(GifFileType* gif) const {
  int ignored = 0;
  EGifCloseFile(gif, &ignored);
}

GifWriter::GifWriter(int width, int height) : width_(width), height_(height) {
  int error = 0;
  // Closing still writes the end of the file through AppendBytes, so bytes_ must exist for as long
  // as gif_ does.
  gif_.reset(EGifOpen(&bytes_, AppendBytes, &error));
  if (!gif_) throw Error(GifErrorString(error));
  // Has to precede the screen descriptor, with which the version is written; extensions belong to
  // GIF89.
  EGifSetGifVersion(gif_.get(), true);
  Check(EGifPutScreenDesc(gif_.get(), width_, height_, 8, 0, nullptr));
  // The Netscape extension: loop for ever.
  static constexpr GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType kLoop[] = {1, 0, 0};
  Check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(gif_.get(), sizeof kApplication, kApplication));
  Check(EGifPutExtensionBlock(gif_.get(), sizeof kLoop, kLoop));
  Check(EGifPutExtensionTrailer(gif_.get()));
}

GifWriter::~GifWriter() = default;

void GifWriter::Check(int result) const {
  if (result != GIF_OK) throw Error(GifErrorString(gif_ ? gif_->Error : 0));
}

void GifWriter::AddFrame(const QImage& frame, int delay) {
  // The copy crops a larger frame and pads a smaller one, so there are exactly width_ × height_
  // pixels for the rows below.
  const IndexedFrame indexed = Indexed(frame.copy(0, 0, width_, height_));
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  // A graphics control extension applies to the image after it, so it goes before the image
  // descriptor.
  Check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()));
  // Giflib makes its own copy of the map, so this one is freed here, also when a call below
  // throws.
  const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(ColourMap(indexed.colours), GifFreeMapObject);
  Check(EGifPutImageDesc(gif_.get(), 0, 0, width_, height_, false, map.get()));
  for (int y = 0; y < height_; ++y) {
    // The cast comes before the multiplication so that the offset is not computed in int.
    auto* row = const_cast<GifByteType*>(indexed.pixels.data() + static_cast<std::size_t>(y) * width_);
    Check(EGifPutLine(gif_.get(), row, width_));
  }
}

QByteArray GifWriter::Finish() {
  int error = 0;
  // EGifCloseFile frees the structure, so gif_ gives it up first; otherwise the destructor would
  // close it again.
  const int result = EGifCloseFile(gif_.release(), &error);
  if (result != GIF_OK) throw Error(GifErrorString(error));
  return std::move(bytes_);
}

// Rounds to the nearest hundredth of a second, GIF's unit: 14 ms gives 1 and 15 ms gives 2. A
// delay of 3 ms would round to 0 and is raised to 1; the upper bound is the most the 16-bit field
// holds.
int GifDelay(int milliseconds) { return std::clamp((milliseconds + 5) / 10, 1, 65535); }

}  // namespace zendolo::ui
