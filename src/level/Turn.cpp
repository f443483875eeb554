// From the drop to the interaction that it sets off, and from there back to the player.

#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "level/JoystickNumberController.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"

namespace game {
namespace {

using namespace rules;

// Only the first entry of the lowest floor of tower 0 is looked at, and an empty floor counts as
// no weapon.
bool isWeaponWaitingAtHome() {
  const std::vector<FloorPosData>& slots = floorAt({0, 0}).floorPosDatas;
  return !slots.empty() && is(slots.front(), ObjectType::WeaponsItem);
}

/// The tutorial's hint for where the hero stands now, or none.
ObjectRef dueHint(const GameplayController& game, FloorId standing) {
  // Challenges come first because they can have the same level number as a level with hints.
  if (game.isPlayChallenge) return nullptr;
  if (game.levelCurrent == 0 && standing == FloorId{1, 0} &&
      !SaveGame::instance->checkKey(StaticVar::keySaveGame::IsDoneTutorial)) {
    return game.hintLv1_1;
  }
  if (game.levelCurrent == 2 && isWeaponWaitingAtHome()) {
    if (standing == FloorId{1, 0}) return game.hintLv3_0;
    if (standing == FloorId{0, 1}) return game.hintLv3_1;
  }
  return nullptr;
}

}  // namespace

void LoadMapController::startMove() { start(checkFloorObject(hero()->floorCurrent), boardScope); }

// Plays one turn after a drop: input goes off, emptied floors are moved, and then either the first
// resolvable entry is acted on or the turn ends. Input stays off until continueJoystick.
Sequence LoadMapController::checkFloorObject(ObjectRef floorCurrentTransform) {
  JoystickNumberController::instance->isJoystick = false;
  co_await physicsStep();
  co_await seconds(0.1f);
  const std::optional<float> transferTime = checkMoveFloorEmpty();
  // The wait outlasts the transfer: one of 0.4 s is given 0.45 s, and no transfer 0.3 s.
  co_await seconds(transferTime ? *transferTime + 0.05f : 0.3f);

  // Only now, for the transfer may have renumbered the floor.
  const FloorId floor = getFloorByTransform(floorCurrentTransform);
  setNativeAdsIngame();
  const std::vector<FloorPosData>& slots = floorAt(floor).floorPosDatas;
  // The order is that of the list, not of the places on the floor.
  if (const auto first = std::ranges::find_if(slots, isResolvable); first != slots.end()) {
    co_return actionObject(floor, static_cast<int>(first - slots.begin()));
  }
  co_await physicsStep();
  doneActionObject();
}

// The index must be current, since at() throws beyond the list. An entry that can't be resolved
// ends the turn, so that the player is not left without input.
void LoadMapController::actionObject(FloorId floorCurrentId, int posIndex) {
  const FloorPosData& slot = floorAt(floorCurrentId).floorPosDatas.at(posIndex);
  if (!isResolvable(slot)) return doneActionObject();
  actionObjectCoroutine = start(interactionWith(floorCurrentId, slot), boardScope);
}

// Not a coroutine itself: it runs at once and returns the sequence that fits the entry, so the
// slot is read here before any wait.
Sequence LoadMapController::interactionWith(FloorId floor, const FloorPosData& slot) {
  const Hero player = hero();
  const PosDataObject& data = slot.posDataObject;
  const ObjectRef standing = getPosParent(player->floorCurrent, FloorPosType::PosLeft);
  // The sideways way from the hero's own anchor to the entry's. With the anchors at x 1.2 and 2,
  // it is 0.8.
  const Vec2 offset(data.posRootTransform->position().x - standing->position().x, 0);
  switch (data.objectType) {
    case ObjectType::EnemyCharacter:
      return attackEnemyCounterVailingAttack(player, floor, slot);
    case ObjectType::WeaponsItem:
      return weaponsItemGet(player, floor, slot, offset);
    case ObjectType::WeaponsItemReward:
      return weaponsItemGetReward(player, floor, slot, offset);
    case ObjectType::ObstacleObject:
      return ObstacleObjectDamage(player, floor, slot, offset);
    case ObjectType::SeduceGirls:
      return seduceGirlsGet(player, floor, slot);
    case ObjectType::TreasureBonus:
      return treasureBonusGet(player, floor, slot);
    // Only buff items get here, because actionObject lets no other type through, and gates are
    // ruled out there as well.
    default:
      if (data.buffItemId == BuffItemId::KeyBox) return keyBoxGet(player, floor, slot, offset);
      if (data.buffItemId == BuffItemId::GateKey) return gateKeyGet(player, floor, slot, offset);
      return buffItemGet(player, floor, slot, offset);
  }
}

void LoadMapController::doneActionObject() { start(checkEmptyEnemyTowerInteractive(), boardScope); }

// Ends the turn: the player can drag again, and a hint that is due for the hero's new floor
// appears.
void LoadMapController::continueJoystick() {
  JoystickNumberController::instance->isJoystick = true;
  JoystickNumberController::instance->isAttacking = false;
  if (const ObjectRef hint = dueHint(*GameplayController::instance, heroFloorId())) {
    hint->setActive(true);
  }
}

}  // namespace game
