#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

/// Whole texels, from the top left.
struct Region {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Premultiplied RGBA texels, top row first.
class Bitmap final {
 public:
  Bitmap(int width, int height, std::uint32_t fill = 0);
  static Bitmap loadPng(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& texels() const { return texels_; }
  std::uint32_t& at(int x, int y) { return texels_[y * width_ + x]; }
  std::uint32_t at(int x, int y) const { return texels_[y * width_ + x]; }

  bool isOpaque() const;
  /// What is not transparent, with the one clear texel around it that filtering fades into.
  /// Empty when nothing is drawn.
  Region inkedRegion() const;

  /// Beyond the bitmap, its edge texels repeat.
  Bitmap cropped(Region region) const;
  Bitmap resized(int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> texels_;
};

}  // namespace art
