/*
 * Puts a number over an owner by building a label, a badge, a plate and a text inside one another,
 * then binding them to a Badge, which fits and moves the plate, and to a NumberValue on the owner.
 */
#include "scenes/board/Badges.h"

#include "scenes/board/Badge.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Props.h"
#include "level/NumberValue.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace scenes {

using namespace engine;
using geometry::pixels;

namespace {

struct Plate {
  const char* picture;
  float margin;
};

/// By `BadgeShape`.
constexpr Plate plates[] = {
    {"world/badges/shield", pixels(17)},
    {"world/badges/hexagon", pixels(21)},
    {"world/badges/pill", pixels(18)},
    {"world/badges/square", pixels(14)},
};

/// Two of the widest plates fit side by side on a floor.
constexpr float widestPlate = 1.72f;

}  // namespace

game::NumberValue& addBadge(Node owner, BadgeShape shape, float height) {
  // Indexed by the enum's value, so the table and BadgeShape must keep the same order.
  const Plate& plate = plates[static_cast<int>(shape)];
  // Each level has its own job: NumberValue holds the label, Badge glides its own object within
  // it, and Badge shrinks the face together with the text on it.
  const Node label = owner.child("Number").at(0, height);
  const Node badge = label.child("Badge");
  const Node face = addPicture(badge, plate.picture, order::badge);

  Text& number = face.child("Text").add<Text>("", pixels(27));
  number.order = order::badge + 1;
  // The margin is taken off first, so that plate and text together stay within widestPlate.
  number.maxWidth = widestPlate - plate.margin;
  number.outlineColor = Color::hex(0x241b3a);
  number.outlineWidth = 0.1f;
  badge.add<Badge>(
      Badge::Def{.plate = face.find<Image>(), .number = number, .margin = plate.margin});

  auto& value = owner.add<game::NumberValue>();
  value.numberPos = label;
  value.valueText = number;
  return value;
}

}  // namespace scenes
