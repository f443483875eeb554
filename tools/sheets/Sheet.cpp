#include "Sheet.h"

#include <algorithm>

namespace sheets {

void Sheet::save(const std::filesystem::path& file) const {
  constexpr int channels = 4;
  const int width = frames_.at(0).width;
  const int height = frames_.at(0).height;
  const int count = static_cast<int>(frames_.size());

  engine::Screenshot sheet{width * columns_, height * ((count + columns_ - 1) / columns_)};
  sheet.rgba.resize(std::size_t{channels} * sheet.width * sheet.height);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      const int corner = (i / columns_ * height + y) * sheet.width + i % columns_ * width;
      std::copy_n(&frames_[i].rgba[std::size_t{channels} * y * width], width * channels,
                  &sheet.rgba[std::size_t{channels} * corner]);
    }
  }
  sheet.savePng(file);
}

}  // namespace sheets
