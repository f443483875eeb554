#pragma once

#include "data/Prelude.h"
#include "data/StaticKeyEnum.h"
#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace scenes {

/// How a tower set, or one tower of it, looks. Whatever is built on the board asks the nearest one
/// above it, so that one template serves both sets.
class Theme final : public engine::Component {
 public:
  /// The hero's own tower, or any of those that he has to take.
  enum class Side { Home, Rival };

  Theme(game::StaticKeyEnum::TowerType type, Side side) : type_(type), side_(side) {}

  /// Throws for an object that is not in a tower set.
  static const Theme& of(engine::ObjectRef object) { return *object->getInParents<Theme>(); }

  bool isNight() const { return type_ == game::StaticKeyEnum::TowerType::Castle; }

  /// The name of one of the set's pictures.
  std::string picture(std::string_view name) const;
  /// The name of the side's "floor" or "roof".
  std::string towerPicture(std::string_view part) const;

  engine::Color flag() const;
  engine::Color wall() const;
  engine::Color roof() const;
  engine::Color rock() const;

 private:
  game::StaticKeyEnum::TowerType type_;
  Side side_;
};

}  // namespace scenes
