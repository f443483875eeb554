/*
 * Holds texels as 32-bit words with alpha in the top byte and colour already multiplied by it.
 * Loading a PNG establishes that form, and the other methods rely on it: they inspect alpha, or
 * build a new bitmap and leave the source unchanged.
 */
#include "Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

constexpr int channels = 4;

std::uint32_t alphaOf(std::uint32_t texel) { return texel >> 24; }

std::uint32_t premultiplied(std::uint32_t texel) {
  const std::uint32_t alpha = alphaOf(texel);
  const auto scaled = [&](int shift) {
    // Adding 127 before the division rounds to nearest: 200 at alpha 128 becomes 25727 / 255 =
    // 100. At alpha 255 a channel keeps its value.
    return ((texel >> shift & 255) * alpha + 127) / 255 << shift;
  };
  return alpha << 24 | scaled(16) | scaled(8) | scaled(0);
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::loadPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &width, &height, nullptr, channels), stbi_image_free);
  if (!bytes) throw std::runtime_error(file.string() + ": " + stbi_failure_reason());

  Bitmap bitmap(width, height);
  // The loader gives bytes in the order red, green, blue, alpha, so on a little-endian machine
  // alpha lands in the top byte, where alphaOf looks.
  std::memcpy(bitmap.texels_.data(), bytes.get(), bitmap.texels_.size() * channels);
  std::ranges::transform(bitmap.texels_, bitmap.texels_.begin(), premultiplied);
  return bitmap;
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(texels_, [](std::uint32_t texel) { return alphaOf(texel) == 255; });
}

Region Bitmap::inkedRegion() const {
  // The bounds start inverted, so a bitmap without ink fails the final test and gives an empty
  // region. Right and bottom are exclusive: a lone texel at x = 5 gives left 4 and right 7, a
  // width of 3.
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alphaOf(at(x, y)) == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, width_));
      bottom = std::max(bottom, std::min(y + 2, height_));
    }
  }
  return right > left ? Region{left, top, right - left, bottom - top} : Region{};
}

Bitmap Bitmap::cropped(Region region) const {
  Bitmap result(region.width, region.height);
  for (int y = 0; y < region.height; ++y) {
    // Clamping lets a region start at -1 or run past the end. It needs a source with at least one
    // row and column.
    const int row = std::clamp(region.y + y, 0, height_ - 1);
    for (int x = 0; x < region.width; ++x) {
      result.at(x, y) = at(std::clamp(region.x + x, 0, width_ - 1), row);
    }
  }
  return result;
}

Bitmap Bitmap::resized(int width, int height) const {
  if (width == width_ && height == height_) return *this;
  // Averaging areas gives what drawing the shapes at the smaller size would have given.
  Bitmap result(width, height);
  // Premultiplied colour lets all four channels be averaged alike, so clear texels add no colour
  // of their own. Strides of 0 mean tightly packed rows.
  stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(texels_.data()), width_,
                             height_, 0, reinterpret_cast<unsigned char*>(result.texels_.data()),
                             width, height, 0, channels, STBIR_ALPHA_CHANNEL_NONE, 0,
                             STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
  return result;
}

}  // namespace art
