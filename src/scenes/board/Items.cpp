/*
 * Supplies the build functions for the board's pick-ups, gate, obstacles and chests, and hands
 * them to the prefab lists under their names. A pick-up, gate or obstacle first gets its script
 * and model from addScript, then pictures under the model, and a number badge on the root where it
 * carries one. Idle motion comes from Sway, while the gate's leaves and the saw's carriage have
 * movers of their own.
 */
#include "scenes/board/Items.h"

#include "scenes/board/Badges.h"
#include "scenes/board/Geometry.h"
#include "scenes/board/Props.h"
#include "scenes/board/Sway.h"
#include "data/PrefabsList.h"
#include "level/BuffItemScript.h"
#include "level/NumberValue.h"
#include "level/ObstacleObjectScript.h"
#include "level/hazards/SawBladeMoveScript.h"
#include "ui/tween/TweenVector.h"
#include "engine/animation/Figure.h"
#include "engine/draw/Image.h"
#include "engine/physics/Collider.h"

namespace scenes {

using namespace engine;
using namespace geometry;
using BuffItemId = game::StaticKeyEnum::BuffItemId;
using ObstacleObjectId = game::StaticKeyEnum::ObstacleObjectId;
using WeaponsId = game::StaticKeyEnum::WeaponsId;

namespace {

// Measured from the item's origin. Badges hang on the root, not the model, so scaling the model
// leaves them alone.
constexpr float badgeHeight = 1.39f;
constexpr float hoverHeight = 0.6f;

constexpr Color gainGlow = Color::hex(0xb4ff8c);
constexpr Color keyGlow = Color::hex(0xffe27a);
constexpr Color weaponGlow = Color::hex(0xbfe6ff);

template <class Id>
std::string named(std::string_view prefix, Id id) {
  // The enumerator's name becomes part of picture and template names, so renaming an enumerator
  // also changes which picture is asked for.
  return std::string(prefix).append(enumName(id));
}

/// Gives an object its script and, as child 0, an empty model.
template <class Script>
Script& addScript(Node object) {
  Script& script = object.add<Script>();
  // This has to come before anything else adds a child, or the model would not be child 0. Both
  // fields refer to the same node.
  script.modelPos = script.modelGameObject = object.child("Model");
  return script;
}

/// Something to pick up, hovering in a halo.
game::BuffItemScript& buildPickUp(Node item, const std::string& picture, Color glow) {
  auto& script = addScript<game::BuffItemScript>(item);
  const Node model = script.modelPos;
  addPicture(model, "objects/items/shadow", order::halo).at(0, pixels(3));
  addPicture(model, "objects/items/halo", order::halo, glow)
      .at(0, hoverHeight)
      .scaled(1.15f)
      .add<Sway>(Sway::Def{.spin = -25});
  // The icon bobs between 0.55 and 0.65, while the shadow has no Sway and stays where it is.
  addPicture(model, picture)
      .at(0, hoverHeight)
      .add<Sway>(Sway::Def{.period = 1.8f, .rise = 0.05f, .tilt = 4});
  return script;
}

void addGain(Node item, game::BuffItemScript& script) {
  script.numberValueScript = addBadge(item, BadgeShape::Pill, badgeHeight);
  script.numberValueScript->prefixChar = "+";
}

void buildBuff(Node item, BuffItemId id) {
  auto& script = buildPickUp(item, named("objects/items/", id), gainGlow);
  script.buffItemId = id;
  addGain(item, script);
}

void buildKey(Node item, BuffItemId id) {
  buildPickUp(item, named("objects/items/", id), keyGlow).buffItemId = id;
}

void buildWeapon(Node item, WeaponsId id) {
  auto& script = buildPickUp(item, named("figures/weapons/icon", id), weaponGlow);
  script.weaponsId = id;
  addGain(item, script);
  // Starts hidden. Once shown, it pulses between 0.94 and 1.06 of its size, once a second.
  const Node videoMark = addPicture(item, "ui/mark/video", order::gate).at(0.16f, 0.26f).hidden();
  videoMark.add<Sway>(Sway::Def{.period = 1, .swell = Vec2(0.06f)});
}

/// `side` is -1 for the left leaf and 1 for the right.
Node addGateLeaf(Node model, float side) {
  const Node hinge = model.child("Leaf").at(side * roomWidth / 2, 0);
  // Only the picture is mirrored, not the hinge, so whatever else hangs on the right hinge is not
  // flipped.
  addPicture(hinge, "objects/gate/leaf", order::gate).scaled({-side, 1, 1});
  auto& swing = hinge.add<game::TweenLocalRotationToNoneReset>();
  // Disabled at first, so that the leaf stays shut until something enables the tween.
  swing.setEnabled(false);
  swing.valueTo = {0, side * 84, 0};
  swing.tweenTime = 0.5f;
  swing.easeType = Ease::InOutSine;
  return hinge;
}

void buildGate(Node gate) {
  auto& script = addScript<game::BuffItemScript>(gate);
  script.buffItemId = BuffItemId::GateObject;
  // It spans the room, whose middle is a little off the anchor that it stands on.
  const float anchor = anchorX[enumIndex(game::StaticKeyEnum::FloorPosType::PosCenter)];
  const Node model = Node(script.modelPos).at(-anchor, 0);
  addGateLeaf(model, -1);
  // The right hinge is at 1.4, so -1.4 puts the lock at 0, where the leaves meet. As a child of
  // that hinge it swings away with the leaf, and the higher order draws it over both.
  addPicture(addGateLeaf(model, 1), "objects/gate/lock", order::gate + 1).at(-roomWidth / 2, 0.8f);
}

void buildSpikes(Node model) {
  // The axes work against each other: at the peak the spikes are 1.05 tall and 0.99 wide, at the
  // trough 0.95 and 1.01.
  addPicture(model, "objects/traps/spikes")
      .add<Sway>(Sway::Def{.period = 0.9f, .swell = {-0.01f, 0.05f}});
}

void buildSaw(Node model) {
  const Node track = model.child("Track").at(0, pixels(30));
  // The carriage slides and the blade spins as its child, one turn in 0.72 seconds, so the spin
  // never turns the collider on the carriage.
  const Node carriage = track.child("Carriage");
  addPicture(carriage, "objects/traps/blade").add<Sway>(Sway::Def{.spin = -500});
  Collider& edge = carriage.add<Collider>(Vec3(pixels(58)));
  edge.isTrigger = true;
  addPicture(model, "objects/traps/bed");

  auto& mover = model.add<game::SawBladeMoveScript>();
  mover.elipSize = {0.12f, 0};
  mover.timeMove = 1.6f;
  mover.animationCurve = {{{.outSlope = 1.5f}, {.time = 1, .value = 1}}};  // slows into each turn
  mover.objectMove = carriage;
  mover.blackHoleMove = addPicture(model, "objects/traps/groove").at(0, pixels(12));
  mover.boxCollider = edge;
  // Called last, when the settings and the nodes they refer to are in place.
  mover.renderStartPos();
}

Prefab obstacleTemplate(ObstacleObjectId id, void (*buildModel)(Node)) {
  // The id and the function pointer are captured by value, because the stored function outlives
  // this call. Only the model shrinks to 0.9; the badge is on the root.
  return {named("ObstacleObject_", id), [=](Node obstacle) {
            auto& script = addScript<game::ObstacleObjectScript>(obstacle);
            script.obstacleObjectId = id;
            buildModel(Node(script.modelPos).scaled(0.9f));
            script.numberValueScript = addBadge(obstacle, BadgeShape::Square, badgeHeight);
            script.numberValueScript->prefixChar = "-";
          }};
}

void buildChest(Node chest, float scale) {
  addFigure(chest.child("Model").scaled(scale), {.rig = "objects/chest"});
  chest.add<game::AnimScript>();
}

/// Placed from the room's middle, so that the row is indoors whichever anchor it stands on.
void buildChestRow(Node row) {
  // Needs a parent, and a row that sits at that parent's origin. On an anchor at 0.65 the first
  // chest goes to -0.77, which is -0.12 from the room's middle.
  const float anchor = row->parent()->localPosition().x;
  // All are behind the hero, who dashes past them, and the middle one is behind its neighbours.
  constexpr Vec3 places[] = {{-0.12f, 0, 0.1f}, {0.44f, 0.08f, 0.2f}, {1, 0, 0.1f}};
  for (const Vec3& place : places) {
    buildChest(row.child("Chest").at(place - Vec3(anchor, 0, 0)), 0.72f);
  }
}

}  // namespace

// Weapon and buff templates are appended, so a second call on the same lists would double them.
// The other entries are assigned afresh.
void fillItemTemplates(game::PrefabsList& prefabs) {
  using enum game::StaticKeyEnum::BuffItemIdEnum::BuffItemId;
  for (const WeaponsId id : enumValues<WeaponsId>()) {
    // Null gets no template, so an index into this list need not match the enumerator's.
    if (id == WeaponsId::Null) continue;
    prefabs.weaponsItemPrefab.push_back(
        {named("WeaponItem_", id), [id](Node item) { buildWeapon(item, id); }});
  }
  // Key is built as a buff and carries a number, while GateKey and KeyBox go through buildKey and
  // carry none.
  for (const BuffItemId id : {Key, Thunder, Shield, Health}) {
    prefabs.buffItemPrefab.push_back(
        {named("BuffItem_", id), [id](Node item) { buildBuff(item, id); }});
  }
  prefabs.gateObjectPrefab = {"GateObject", buildGate};
  prefabs.gateKeyPrefab = {"GateKey", [](Node item) { buildKey(item, GateKey); }};
  prefabs.keyBoxPrefab = {"KeyBox", [](Node item) { buildKey(item, KeyBox); }};
  prefabs.obstacleObjectPrefab = {obstacleTemplate(ObstacleObjectId::Trap, buildSpikes),
                                  obstacleTemplate(ObstacleObjectId::SawBlade, buildSaw)};
  prefabs.treasureTargetPrefab = {"Treasure", [](Node chest) { buildChest(chest, 0.82f); }};
  prefabs.treasureBonusTargetPrefab = {"TreasureBonus", buildChestRow};
}

}  // namespace scenes
