#pragma once

#include "support/EngineTest.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"

#include <cmath>
#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& stream, const Color& color) {
  return stream << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace engine

namespace support {

inline constexpr engine::Color black{0, 0, 0};
inline constexpr engine::Color white{1, 1, 1};
inline constexpr engine::Color red{1, 0, 0};
inline constexpr engine::Color green{0, 1, 0};
inline constexpr engine::Color blue{0, 0, 1};

MATCHER_P(Looks, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

/// An engine that is drawn off screen, by a camera to which a world unit is a pixel and the origin
/// is the bottom left corner.
class PixelTest : public EngineTest {
 protected:
  PixelTest() {
    camera = spawn<engine::Camera>([](engine::Camera& each) { each.orthographicSize = 480; });
    camera->object().setPosition({270, 480, -10});
  }

  static engine::Node root() { return engine::Object::create("Root"); }

  /// A plain square around a point.
  static engine::Image& square(engine::Node parent, engine::Vec3 centre, engine::Color color,
                               float side = 100) {
    auto& image = parent.child("Square").at(centre).add<engine::Image>("", color);
    image.size = engine::Vec2(side);
    return image;
  }

  void draw() {
    display.draw();
    shot = display.capture();
  }

  /// Of the last drawing, from the bottom left.
  engine::Color pixel(int x, int y) const { return shot.at(x, shot.height - 1 - y); }

  engine::Ref<engine::Camera> camera;
  engine::Display display{{}};
  engine::Screenshot shot;
};

}  // namespace support
