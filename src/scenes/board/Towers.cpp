#include "scenes/board/Towers.h"

#include "scenes/board/BadgeLayout.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Land.h"
#include "scenes/board/Props.h"
#include "scenes/board/Sway.h"
#include "scenes/board/Theme.h"

namespace scenes {

using namespace engine;
using namespace geometry;
namespace StaticKeyEnum = game::StaticKeyEnum;

namespace {

void addTower(Node towers, StaticKeyEnum::TowerType type, int index) {
  const Node tower = towers.child("Tower_" + std::to_string(index))
                         .at(firstTowerX + towerSpacing * static_cast<float>(index), 0);
  tower.add<Theme>(type, index == 0 ? Theme::Side::Home : Theme::Side::Rival);
  for (int floor = 0; floor < floorsPerTower; ++floor) {
    tower.child("FloorRoot_" + std::to_string(floor))
        .at(0, floorHeight * static_cast<float>(floor));
  }
}

void addRoof(Node look, const Theme& theme) {
  const Node roof = look.child("Roof").at(0, floorHeight);
  addPicture(roof, "world/fittings/pennant", order::roof, theme.flag())
      .at(pixels(1), pixels(71))
      .add<Sway>(Sway::Def{.period = 1.1f, .tilt = 4, .swell = {0.07f, -0.04f}});
  addPicture(roof, theme.towerPicture("roof"), order::roof);
}

/// Keeps the fallen and their weapons in the room. The walls are thicker than they look, so that
/// nothing thrown hard passes through them.
void addShell(Node looks) {
  const float inside = roomWidth / 2;
  const float outside = towerSpacing - inside;
  addSolid(looks, {-inside, -0.1f}, {inside, slabHeight});
  addSolid(looks, {-inside, floorHeight - 0.1f}, {inside, floorHeight + slabHeight});
  addSolid(looks, {-outside, 0}, {-inside, floorHeight});
  addSolid(looks, {inside, 0}, {outside, floorHeight});
}

void buildFloor(Node floor) {
  const Theme& theme = Theme::of(floor);

  const Node highlights = floor.child("Highlights");
  addPicture(highlights, "world/fittings/reachable", order::highlight).hidden();
  addPicture(highlights, "world/fittings/aimed", order::highlight).hidden();

  // A giant's floor has its looks switched off, and its shell goes with them.
  const Node looks = floor.child("Looks");
  looks.child("Middle");
  addRoof(looks.child("Top").hidden(), theme);
  // The room belongs to neither look: both are off while the floor above sinks onto this one.
  addPicture(looks, theme.towerPicture("floor"), order::room);
  addShell(looks);

  const Node anchors = floor.child("Anchors");
  for (const auto position : enumValues<StaticKeyEnum::FloorPosType>()) {
    anchors.child(std::string(enumName(position)))
        .at(anchorX[enumIndex(position)], slabHeight)
        .tagged(BadgeLayout::anchorTag);
  }
}

}  // namespace

Node buildTowerSet(Node map, StaticKeyEnum::TowerType type, ObjectRef camera) {
  const Node set = map.child(std::string(enumName(type)));
  set.add<Theme>(type, Theme::Side::Rival);
  buildBackdrop(set.child("Backdrop"), camera);
  const Node towers = set.child("Towers");
  for (int index = 0; index < towerCount; ++index) addTower(towers, type, index);
  set.child("Parking");
  const Node border = set.child("GroundBorder");
  border.child("CrashSite");
  buildGround(border.child("Ground"), camera);
  return set;
}

Prefab floorTemplate() { return {"Floor", buildFloor}; }

}  // namespace scenes
