/*
 * Converts whole texts between Windows-1250 and UTF-8 and lowers the case of single Windows-1250
 * bytes. Both conversions go through Unicode code points, using the table and decoder of the
 * header.
 */
#include "text/cp1250.h"

namespace zendolo::cp1250 {

namespace {
// Three bytes are enough, as no code point in the table exceeds 0xFFFF. For example 0x151 becomes
// C5 91.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  const std::u8string_view src(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
  std::string out;
  out.reserve(src.size());
  std::size_t pos = 0;
  while (pos < src.size()) {
    unsigned char byte = '?';
    // Malformed input decodes to U+FFFD, which the table lacks, so it becomes '?' too. DecodeUtf8
    // moves pos on by at least one byte, so the loop ends.
    if (!FromCodePoint(DecodeUtf8(src, pos), byte)) byte = '?';
    out += static_cast<char>(byte);
  }
  return out;
}

char ToLower(char byte) {
  // Where char is signed, bytes from 0x80 up would be negative and miss the range tests.
  const auto b = static_cast<unsigned char>(byte);
  // The code page keeps most capitals 0x20 below their small letters, a few 0x10 and some elsewhere.
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
  // 0x8B is a quotation mark, not a capital, so the range skips it.
  if (b == 0x8A || (b >= 0x8C && b <= 0x8F)) return static_cast<char>(b + 0x10);
  switch (b) {
    case 0xA3: return static_cast<char>(0xB3);
    case 0xA5: return static_cast<char>(0xB9);
    case 0xAA: return static_cast<char>(0xBA);
    case 0xAF: return static_cast<char>(0xBF);
    case 0xBC: return static_cast<char>(0xBE);
    default: return byte;
  }
}

}  // namespace zendolo::cp1250
