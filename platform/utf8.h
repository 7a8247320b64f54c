// Strict decoding of UTF-8, one character at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

struct Character {
  char32_t code;
  std::size_t length;  // In bytes, 1 to 4.
};

// Decodes a sequence whose lead byte announces kLength bytes. Codes below kLeast are overlong.
template <std::size_t kLength, char32_t kLeast>
constexpr std::optional<Character> DecodeSequence(std::string_view text) {
  if (text.size() < kLength) return std::nullopt;
  char32_t code = static_cast<unsigned char>(text.front()) & (0x7FU >> kLength);
  for (const char byte : text.substr(1, kLength - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  const bool surrogate = 0xD800 <= code && code <= 0xDFFF;
  if (code < kLeast || surrogate || code > 0x10FFFF) return std::nullopt;
  return Character{code, kLength};
}

// The character that begins the text, which must not be empty. There is none at a stray byte, a
// cut-off sequence, an overlong form, a surrogate or a value above U+10FFFF.
constexpr std::optional<Character> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return Character{lead, 1};
  if (lead >> 5 == 0b110) return DecodeSequence<2, 0x80>(text);
  if (lead >> 4 == 0b1110) return DecodeSequence<3, 0x800>(text);
  if (lead >> 3 == 0b11110) return DecodeSequence<4, 0x10000>(text);
  return std::nullopt;
}

}  // namespace platform
