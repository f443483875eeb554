#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace engine {

class Rect;

/// The root of an interface. It sizes the Rect of its object (adding one if need be) to the screen
/// and keeps the object over the main camera's view, in world space, whatever its parent is.
class Canvas final : public Component {
 public:
  int sortingOrder = 100;
  Vec2 referenceSize{540, 960};
  /// 0 keeps the reference width, 1 the reference height.
  float matchWidthOrHeight = 0;

  /// The object whose graphic takes a press at this screen position, on any canvas, or none.
  /// It looks through the `ignored` objects.
  static ObjectRef hitTest(Vec2 screenPosition, std::span<const ObjectRef> ignored = {});

  /// Catches every live canvas up with the screen and the main camera. The engine does so in each
  /// frame, and again before it draws or tests the pointer.
  static void fitAll();

 private:
  /// In world space, but for the size.
  struct Fit {
    Vec2 size;
    Vec3 position;
    Quat rotation;
    float scale = 0;
    bool operator==(const Fit&) const = default;
  };

  void whenAttached() override;
  void whenEnabled() override;
  void whenDisabled() override;
  void lateUpdate() override { fit(); }
  void describe(Appearance& appearance) const override;

  void fit();

  Ref<Rect> rect_;
  Fit fit_;
  Mat4 fittedMatrix_{1};
};

/// Fades everything under it, and can let the pointer through it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksPointer = true;

 private:
  void describe(Appearance& appearance) const override;
};

/// Nothing under it is drawn or pressed outside its Rect.
class Clip final : public Component {
 private:
  void describe(Appearance& appearance) const override;
};

}  // namespace engine
