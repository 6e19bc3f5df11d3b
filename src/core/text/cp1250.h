#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The Windows-1250 code page: the one byte encoding of every text the core holds.
namespace zendolo::cp1250 {

/// Unicode code point of each byte from 0x80 to 0xFF. The five bytes the code
/// page leaves unassigned map to the C1 control of the same value, so every
/// byte survives a round trip.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

/// Code point of one Windows-1250 byte.
constexpr char32_t ToCodePoint(unsigned char byte) noexcept {
  return byte < 0x80 ? char32_t{byte} : kHighHalf[byte - 0x80];
}

/// The Windows-1250 byte of a code point; returns false when the code page lacks it.
constexpr bool FromCodePoint(char32_t cp, unsigned char& byte) noexcept {
  if (cp < 0x80) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == cp) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

/// Decodes one UTF-8 sequence at `pos`, advancing it; malformed input yields U+FFFD.
constexpr char32_t DecodeUtf8(std::u8string_view s, std::size_t& pos) noexcept {
  const auto lead = static_cast<unsigned char>(s[pos++]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else return 0xFFFD;
  for (int k = 0; k < extra; ++k) {
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  return cp;
}

/// A Windows-1250 text made at compile time from a UTF-8 literal, so the
/// source shows the Hungarian words while the program holds single bytes.
template <std::size_t N>
struct Text {
  std::array<char, N> bytes{};
  std::size_t length = 0;

  consteval explicit Text(const char8_t (&utf8)[N]) {
    const std::u8string_view src(utf8, N - 1);
    std::size_t pos = 0;
    while (pos < src.size()) {
      unsigned char byte = 0;
      if (!FromCodePoint(DecodeUtf8(src, pos), byte)) throw "character outside Windows-1250";
      bytes[length++] = static_cast<char>(byte);
    }
  }
  constexpr std::string_view view() const noexcept { return {bytes.data(), length}; }
  constexpr operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
};

/// Windows-1250 bytes to UTF-8; every byte has a code point.
std::string ToUtf8(std::string_view bytes);

/// UTF-8 to Windows-1250 bytes; a character the code page lacks becomes '?'.
std::string FromUtf8(std::string_view utf8);

/// The lower-case form of a Windows-1250 letter; any other byte as it is.
char ToLower(char byte);

}  // namespace zendolo::cp1250
