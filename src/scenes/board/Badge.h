#pragma once

#include "data/Prelude.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace scenes {

/// The plate behind a number, as wide as the number needs. Its object is the child of the label,
/// which is the child of whoever owns the number.
class Badge final : public engine::Component {
 public:
  static constexpr float height = 0.41f;

  struct Def {
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Text> number;
    float margin = 0;  // the plate's two ends together
  };

  explicit Badge(Def def) : def_(def) {}

  engine::ObjectRef owner() const { return object().parent()->parent(); }
  /// Where the middle of the number is when nothing is in its way.
  engine::Vec2 home() const;
  /// In world units, for the number as it reads now.
  engine::Vec2 size();
  bool isGiant() const { return object().worldScale().x > 1.05f; }

  /// Glides towards a place in the world, or jumps there if it has only just appeared.
  void moveTo(engine::Vec2 place);

 private:
  void whenStarted() override;
  void lateUpdate() override { fitPlate(); }
  void fitPlate();

  Def def_;
  std::string fittedText_;
  float width_ = 0;
  bool isPlaced_ = false;
};

}  // namespace scenes
