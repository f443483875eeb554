#pragma once

namespace ZepToolKit {

/// The ad networks measure text in 16-bit units. This is how many of them the character that a
/// UTF-8 byte begins would take: 0 for a byte in the middle of a character.
constexpr int utf16UnitsBegunBy(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (value >= 0xf0) return 2;
  return (value & 0xc0) == 0x80 ? 0 : 1;
}

}  // namespace ZepToolKit
