/*
 * Derives the test device id by reducing the device id to ASCII bytes, hashing them with MD5 and
 * upper-casing the digits.
 */
#include "ads/util/DeviceUtility.h"

#include "ads/util/Utf16Units.h"
#include "platform/Device.h"
#include "engine/core/Services.h"

#include <md5.h>

#include <algorithm>
#include <cctype>

namespace ZepToolKit {

std::string DeviceUtility::GetTestDeviceId() {
  std::string hash = CalculateMD5Hash(GetAndroidId());
  std::ranges::transform(hash, hash.begin(), [](unsigned char c) { return std::toupper(c); });
  return hash;
}

std::string DeviceUtility::GetAndroidId() { return engine::service<platform::Device>().deviceId(); }

std::vector<std::uint8_t> DeviceUtility::GetASCIIBytes(std::string_view str) {
  std::vector<std::uint8_t> bytes;
  for (const char byte : str) {
    const auto value = static_cast<std::uint8_t>(byte);
    // The count is in 16-bit units, not UTF-8 bytes: a two-byte "é" adds one '?', a four-byte
    // emoji two.
    bytes.insert(bytes.end(), utf16UnitsBegunBy(byte), value < 128 ? value : std::uint8_t{'?'});
  }
  return bytes;
}

std::string DeviceUtility::CalculateMD5Hash(std::span<const std::uint8_t> input) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  // MD5Data returns a pointer to the local buffer, which the std::string result copies before the
  // buffer goes.
  return MD5Data(input.data(), input.size(), digits);
}

std::string DeviceUtility::CalculateMD5Hash(std::string_view input) {
  return CalculateMD5Hash(GetASCIIBytes(input));
}

}  // namespace ZepToolKit
