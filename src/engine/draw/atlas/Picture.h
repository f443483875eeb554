#pragma once

#include "engine/draw/Box.h"

#include <string>
#include <vector>

namespace engine {

/// A rectangle of texels on a page of the atlas.
struct Patch {
  int page = 0;
  /// The texture coordinates of its bottom left and top right corners.
  Box uv;
};

/// Lengths are in SVG units from the picture's bottom left.
struct Picture {
  /// The picture at one density.
  struct Level {
    Patch patch;
    Box area;            // what is left of the picture once its empty margins are trimmed
    float density = 1;   // texels to a unit
    bool sharp = false;  // only for screens with many more pixels than the usual one
  };

  std::string name;
  Vec2 size;
  Vec2 pivot;
  /// What stretches, inside the borders that keep their size.
  Box middle;
  bool opaque = false;
  std::vector<Level> levels;  // densest first

  Box box() const { return {{}, size}; }
  bool hasBorders() const { return middle != box(); }
};

}  // namespace engine
