#include "Sheet.h"

#include <algorithm>

namespace sheets {

void Sheet::save(const std::filesystem::path& file) const {
  constexpr int channels = 4;
  const int width = frames_.at(0).width;
  const int height = frames_.at(0).height;
  const int count = static_cast<int>(frames_.size());

  engine::Screenshot sheet{width * columns_, height * ((count + columns_ - 1) / columns_)};
  sheet.rgba.resize(sheet.width * sheet.height * channels);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      const int corner = (i / columns_ * height + y) * sheet.width + i % columns_ * width;
      std::copy_n(&frames_[i].rgba[y * width * channels], width * channels,
                  &sheet.rgba[corner * channels]);
    }
  }
  sheet.savePng(file);
}

}  // namespace sheets
