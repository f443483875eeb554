#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// One picture of a sheet, in SVG units. docs/pictures.md describes the attributes.
struct View {
  std::string name;
  /// "file:line", for errors.
  std::string place;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  std::array<float, 2> pivot{};
  std::array<float, 4> border{};
  float density = 1;
};

/// The pictures that an SVG file declares.
struct Sheet {
  float width = 0;
  float height = 0;
  std::vector<View> views;

  /// `name` is the name of the file's picture, and the prefix of its views' names.
  static Sheet read(const std::filesystem::path& file, const std::string& name);
};

}  // namespace art
