#pragma once

#include "engine/draw/Display.h"

#include <filesystem>
#include <vector>

namespace sheets {

/// Frames of one size, laid out in rows.
class Sheet final {
 public:
  explicit Sheet(int columns) : columns_(columns) {}

  void add(engine::Screenshot frame) { frames_.push_back(std::move(frame)); }
  void save(const std::filesystem::path& file) const;

 private:
  int columns_;
  std::vector<engine::Screenshot> frames_;
};

}  // namespace sheets
