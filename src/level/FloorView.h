#pragma once

#include "data/Prelude.h"
#include "data/StaticKeyEnum.h"

#include <vector>

namespace game {

/// A floor object, with names for its children.
class FloorView final {
 public:
  enum class Highlight { None, Reachable, Aimed };
  /// A floor under another, or the one that carries the roof.
  enum class Look { Middle, Top };

  static constexpr float kHeight = 2;  ///< World units.

  explicit FloorView(ObjectRef floor) : floor_(floor) {}

  /// The floor objects under a tower holder, tower by tower and from the bottom up.
  static std::vector<ObjectRef> allIn(ObjectRef towers);
  /// The floor that something stands on.
  static FloorView under(ObjectRef standing) {
    return FloorView(standing->parent()->parent()->parent());
  }

  ObjectRef anchor(StaticKeyEnum::FloorPosType position) const;
  /// The first object on that anchor, or none.
  ObjectRef occupant(StaticKeyEnum::FloorPosType position) const;
  ObjectRef sprites() const { return floor_->child(1); }
  ObjectRef sprite(Look look) const { return sprites()->child(static_cast<int>(look)); }
  bool hasWalls() const;

  void setLook(Look look) const;
  void setHighlight(Highlight highlight) const;
  void setName(int tower, int floor) const;

 private:
  ObjectRef floor_;
};

}  // namespace game
