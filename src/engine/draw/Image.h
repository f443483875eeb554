#pragma once

#include "engine/draw/Graphic.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture;

/// The pictures that the build made from assets/art. Asking needs no GL.
struct Pictures {
  static bool exists(std::string_view name);
  /// In SVG units. Throws AssetError for an unknown name.
  static Vec2 size(std::string_view name);
  static std::vector<std::string> names();
};

/// A picture, or a plain colour without one. It fills its object's Rect if there is one; otherwise
/// it stands on its pivot at `size`. A picture with borders is stretched as nine slices.
class Image final : public Graphic {
 public:
  enum class Fill { Horizontal, Vertical, Radial };  // from the left, the bottom, the top clockwise

  Image() = default;
  /// Throws AssetError for an unknown name.
  explicit Image(std::string_view picture, Color tint = {});

  const std::string& picture() const;
  /// The override while there is one, else the picture.
  const std::string& shownPicture() const;
  void setPicture(std::string_view name);
  /// Shown in place of the picture until it is set to the empty name.
  void setOverridePicture(std::string_view name);

  /// In local units, without a Rect; by default the picture's size over pixelsPerUnit.
  std::optional<Vec2> size;
  /// Fits inside the area instead of stretching over it.
  bool keepAspect = false;
  /// Repeats at its own size instead of stretching.
  bool tiled = false;
  /// Adds light instead of covering.
  bool additive = false;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;

  bool isTextured() const override { return shown() != nullptr; }
  void paint(Painter& painter, const std::optional<Box>& area) const override;
  Box solidPart(const std::optional<Box>& area) const override;

 private:
  const Picture* shown() const { return override_ ? override_ : picture_; }
  Box frame(const std::optional<Box>& area) const;

  const Picture* picture_ = nullptr;
  const Picture* override_ = nullptr;
};

}  // namespace engine
