/*
 * Decodes one sequence per call, and the whole-text check walks the string with that same decoder,
 * so both agree on what is well-formed.
 */
#include "engine/Utf8.h"

std::size_t DecodeUtf8(const std::string& text, std::size_t at, std::uint32_t& code) {
  if (at >= text.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
  const std::size_t left = text.size() - at;
  const unsigned char c = *p;
  if (c < 0x80) {
    code = c;
    return 1;
  }
  // Lead byte: sequence length, smallest code point that needs it, and its payload bits.
  std::size_t length = 0;
  std::uint32_t min = 0;
  if ((c & 0xe0) == 0xc0) {
    length = 2;
    min = 0x80;
  } else if ((c & 0xf0) == 0xe0) {
    length = 3;
    min = 0x800;
  } else if ((c & 0xf8) == 0xf0) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  // Checked before any continuation byte is read, so a sequence cut off by the text's end is
  // refused.
  if (left < length) return 0;
  // Keeps the lead byte's payload: for 0xc3 0xa9 the mask is 0x1f, value starts at 3 and ends as
  // 0xe9.
  std::uint32_t value = c & (0x7fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xc0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3f);
  }
  // Overlong forms fail here: 0xc0 0x80 gives 0, below min 0x80. A refused sequence leaves code
  // unchanged.
  if (value < min || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  code = value;
  return length;
}

bool IsUtf8(const std::string& text) {
  std::size_t at = 0;
  std::uint32_t code = 0;
  while (at < text.size()) {
    const std::size_t length = DecodeUtf8(text, at, code);
    if (length == 0) return false;
    at += length;
  }
  return true;
}
