/*
 * Builds the scenery that breaks up around a boss fight: the masonry of a bursting floor, and the
 * crash site with its watchtower and crag. Loose pieces are pictures with a Body2D, made by
 * addPiece in both cases. Triggers and solids carry the level's collision components, which react
 * to the giant. The builders run when a template is copied, and take their colours from a tower's
 * theme at that moment.
 */
#include "scenes/board/BossScenery.h"

#include "scenes/board/Backstop.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Props.h"
#include "scenes/board/Theme.h"
#include "level/BossBoxCollision.h"
#include "level/LoadMapController.h"
#include "level/TowerBossBoxCollision.h"
#include "engine/draw/Image.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"

#include <string_view>

namespace scenes {

using namespace engine;
using namespace geometry;

namespace {

/// Both triggers reach this high, which no giant flies over.
constexpr float triggerHeight = 25;
constexpr float cragDistance = 12;

// Masonry is laid out as text, from the top course down. A letter is a stone that takes two
// columns; the column after it is left blank.
constexpr Vec2 stoneSize{pixels(59), pixels(43)};

// Odd rows of the text start in column 0 with five stones, the others in column 1 with four, which
// shifts them by half a stone.
constexpr std::string_view watchtower[] = {
    "m m m m m ",  //
    "b b c b b ",  //
    " b b b c  ",  //
    " b w w b  ",  //
    " c b b b  ",  //
    " b b c b  ",  //
    " b w w b  ",  //
    " b b b c  ",  //
    " c b b b  ",  //
    " b w w b  ",  //
    " b b c b  ",  //
    "b c b b b ",  //
    "b b w c b ",
};

// Any letter other than m, w and c gives a plain block. Blanks never get here, because addCourse
// skips them.
std::string stonePicture(char letter) {
  const char* name = letter == 'm'   ? "merlon"
                     : letter == 'w' ? "window"
                     : letter == 'c' ? "cracked"
                                     : "block";
  return std::string("world/rubble/") + name;
}

Node addPiece(Node parent, const std::string& picture, Color tint, float mass) {
  const Node piece = addPicture(parent, picture, order::debris, tint);
  Body2D& body = piece.add<Body2D>();
  // The body takes its size from the picture, so swapping a picture changes how the piece collides
  // as well.
  body.size = Pictures::size(picture) / pixelsPerUnit;
  body.mass = mass;
  return piece;
}

void buildBreakableFloor(Node floor) {
  // Read when the floor is built, not when the template is defined. By then the controller must
  // exist, and its tower transform must have a child at towerInteractive_1.
  const Ref<game::LoadMapController> map = game::LoadMapController::instance;
  const Theme& theme = Theme::of(map->mapTowerTransform->child(map->towerInteractive_1));
  const Color plaster = Color::hex(0x57457f);
  constexpr float mass = 1.1f;

  const Node pieces = floor.child("Pieces");
  for (const float y : {0.55f, 1.4f}) {
    for (const float x : {-1.05f, -0.35f, 0.35f, 1.05f}) {
      // Multiplying the coordinates gives the shards unlike angles without a random source: about
      // 33 at (0.35, 0.55) and 250 at (1.05, 1.4), with the left half turned the opposite way.
      addPiece(pieces, "world/rubble/shard", plaster, mass).at(x, y).rotated(x * y * 170);
    }
  }
  for (const float y : {0.3f, 0.8f, 1.3f, 1.8f}) {
    for (const float x : {-1.5f, 1.5f}) {
      addPiece(pieces, "world/rubble/chunk", theme.wall(), mass).at(x, y);
    }
  }
  for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f}) {
    addPiece(pieces, "world/rubble/cracked", theme.roof(), mass).at(x, floorHeight + 0.25f);
  }
}

void addCourse(Node tower, std::string_view letters, float y, Color tint) {
  const Node course = tower.child("Course");
  // The last stone starts two columns before the end, hence the 2. With 10 letters the middle is
  // 4, so columns 0, 4 and 8 land at -2, 0 and 2 stone widths. All rows need the same length, or
  // their centres would not line up.
  const float middle = static_cast<float>(letters.size() - 2) / 2;
  for (std::size_t column = 0; column < letters.size(); ++column) {
    if (letters[column] == ' ') continue;
    const float x = (static_cast<float>(column) - middle) * stoneSize.x / 2;
    // Lighter than the 1.1 of the floor's pieces, so the same impulse throws a stone 2.75 times as
    // fast.
    addPiece(course, stonePicture(letters[column]), tint, 0.4f).at(x, y);
  }
}

void buildWatchtower(Node tower, const Theme& theme) {
  const Vec3 size(4 * stoneSize.x, triggerHeight, colliderDepth);
  // Raised by half its height so that it starts at the ground. It is four stones wide, like the
  // tower's shaft, and its top and foot stick out by half a stone on each side.
  tower.add<Collider>(size, Vec3(0, triggerHeight / 2, 0)).isTrigger = true;
  tower.add<game::TowerBossBoxCollision>();
  // The middle of the top course. With 13 courses it is 12.5 stones up, and the last one ends at
  // 0.5, so its underside rests on the ground.
  float y = (static_cast<float>(std::size(watchtower)) - 0.5f) * stoneSize.y;
  for (const std::string_view letters : watchtower) {
    addCourse(tower, letters, y, theme.wall());
    y -= stoneSize.y;
  }
}

void buildCrashSite(Node site) {
  const Theme& theme = Theme::of(site);
  // The site is put at the height of the giant's feet, which are a slab above the ground.
  const Node ground = site.child("Ground").at(0, -slabHeight);
  buildWatchtower(ground.child("Watchtower"), theme);
  const Node crag = ground.child("Crag").at(cragDistance, 0);
  addPicture(crag, "world/cliff", order::room, theme.rock());
  const Node face = addSolid(crag, {0.2f, -1}, {12, triggerHeight});
  face.add<game::BossBoxCollision>();
  // Measured from the crag, which stands at 12, the wall fills 0 to 5 of the site and the crag's
  // face begins at 12.2. Once raised, it keeps the giant between 5 and 12.2. It starts hidden
  // because the giant has to pass through that space first.
  face.add<Backstop>(addSolid(crag, {-12, -1}, {-7, triggerHeight}).hidden());
}

}  // namespace

Prefab breakableFloorTemplate() { return {"BreakableFloor", buildBreakableFloor}; }

Prefab crashSiteTemplate() { return {"CrashSite", buildCrashSite}; }

}  // namespace scenes
