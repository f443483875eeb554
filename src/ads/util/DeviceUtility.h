#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZepToolKit {

struct DeviceUtility {
  /// The form in which the ad networks list test devices: the device id's MD5, in upper case.
  static std::string GetTestDeviceId();
  static std::string GetAndroidId();
  /// One byte for each 16-bit unit of the text: '?' for those outside ASCII.
  static std::vector<std::uint8_t> GetASCIIBytes(std::string_view str);
  /// In lower-case hexadecimal.
  static std::string CalculateMD5Hash(std::span<const std::uint8_t> input);
  static std::string CalculateMD5Hash(std::string_view input);
};

}  // namespace ZepToolKit
