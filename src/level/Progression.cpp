// What follows a move: the win, the next pair of towers, an automatic action, or the next drag.

#include "level/BuffItemScript.h"
#include "level/CameraFollow.h"
#include "level/EnemyCharacterScript.h"
#include "level/PlayerCharacterController.h"
#include "level/Rules.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using namespace rules;

// Both the camera's move and the wait for it use this, so control comes back as the pan ends.
constexpr float kPanTime = 0.5f;

/// What a bonus level has the player collect.
std::optional<ObjectType> bonusGroupOf(Goal levelGoal) {
  if (levelGoal == Goal::SeduceGirl) return ObjectType::SeduceGirls;
  if (levelGoal == Goal::BonusLevel) return ObjectType::TreasureBonus;
  return std::nullopt;
}

bool isOpenGate(const FloorPosData& slot) {
  return isGate(slot) && scriptOf<BuffItemScript>(slot)->isActiveItem;
}

/// The first thing that the hero would walk into, if it is of this type.
ObjectRef prizeInReach(ObjectType prize) {
  for (const FloorPosData& slot : floorAt(heroFloorId()).floorPosDatas) {
    // The left position and open gates do not stand in his way. The first slot after these decides
    // alone: a closed gate in front of a girl gives none, and once it is open the girl is found.
    if (slot.posType == FloorPosType::PosLeft || isOpenGate(slot)) continue;
    return is(slot, prize) ? slot.posDataObject.objectTransform : nullptr;
  }
  return nullptr;
}

/// The giant that is all there is of a tower, or none.
LoadMapController::Enemy loneGiantIn(int tower) {
  const std::vector<FloorData>& floors = floorsOf(tower);
  // Anything else in the tower, even a second slot on the same floor, means that the giant is not
  // alone.
  if (floors.size() != 1 || floors.front().floorPosDatas.size() != 1) return nullptr;
  const FloorPosData& slot = floors.front().floorPosDatas.front();
  return is(slot, ObjectType::GIANT_BOSS) ? scriptOf<EnemyCharacterScript>(slot) : nullptr;
}

}  // namespace

// Decides what follows once a move is over. Enemies left in the pair keep it in play. Otherwise
// the last pair leads to the win or the final action, an unfinished pair goes back to the player,
// and a finished one makes way for the next.
Sequence LoadMapController::checkEmptyEnemyTowerInteractive() {
  co_await physicsStep();
  if (countInPlay(ObjectType::EnemyCharacter) + countInPlay(ObjectType::GIANT_BOSS) > 0) {
    co_return handOver();
  }
  if (towerInteractive_2 == lastTower()) {
    // Only this goal is won by the empty towers alone. The others still need their last action,
    // which `handOver` looks for.
    if (goal() == Goal::KillAllEnemies) co_return startWin(true, 0);
    co_await seconds(0.1f);
    co_return handOver();
  }
  if (isPairUnfinished()) {
    co_await physicsStep();
    co_return continueJoystick();
  }
  if (bonusGroupOf(goal())) co_await seconds(1.2f);  // for the coins to land
  advanceTowers();
  co_await seconds(kPanTime);
  handOver();
}

int LoadMapController::countInPlay(ObjectType type) const {
  return static_cast<int>(entriesIn(towerInteractive_1, type).size() +
                          entriesIn(towerInteractive_2, type).size());
}

// With 3 as the last tower and 2 as the right one of the pair, a giant level stays here while
// tower 2 has two floors or more, and moves on to towers 2 and 3 once it has one.
bool LoadMapController::isPairUnfinished() const {
  if (const auto group = bonusGroupOf(goal())) return countInPlay(*group) > 0;
  // The hero faces a giant from a tower of one floor, which he is about to burst.
  return goal() == Goal::KillGiantBoss && towerInteractive_2 == lastTower() - 1 &&
         floorsOf(towerInteractive_2).size() >= 2;
}

void LoadMapController::advanceTowers() {
  // The right tower becomes the left one, so the pair 0 and 1 turns into 1 and 2. There must be a
  // tower after the pair, which the caller has checked.
  towerInteractive_1 = towerInteractive_2++;
  const auto xOf = [this](int tower) { return mapTowerTransform->child(tower)->position().x; };
  // The point midway between the two: towers at 4 and 10 put the camera's object at 7.
  const Vec3 between((xOf(towerInteractive_1) + xOf(towerInteractive_2)) / 2, 0, 0);
  Tween::moveTo(CameraFollow::instance->object(), between,
                {.time = kPanTime, .ease = Ease::OutQuad, .scope = levelScope});
}

void LoadMapController::handOver() {
  if (!autoLastAction()) continueJoystick();
}

// True means that an action or the win has been started, and the joystick must not be given back
// as well. The last enemy is looked at before the goal.
bool LoadMapController::autoLastAction() {
  if (facesLastEnemy()) {
    startMove();
    return true;
  }
  switch (goal()) {
    case Goal::SaveGirl:
      return claimPrize(ObjectType::SaveGirl, &LoadMapController::actionSaveGirl);
    case Goal::FindTreasure:
      return claimPrize(ObjectType::Treasure, &LoadMapController::actionTreasure);
    case Goal::KillGiantBoss:
      return challengeGiant();
    case Goal::SeduceGirl:
    case Goal::BonusLevel:
      // Both goals that lead here have a group, so the optional is never empty.
      return winIfNoneLeft(*bonusGroupOf(goal()));
    case Goal::KillAllEnemies:
      break;
  }
  return false;
}

bool LoadMapController::facesLastEnemy() const {
  const FloorId standing = heroFloorId();
  const bool isInPlay =
      standing.tower == towerInteractive_1 || standing.tower == towerInteractive_2;
  if (!isInPlay || countInPlay(ObjectType::EnemyCharacter) != 1) return false;
  // One that cannot be fought would have the move start over for ever.
  return std::ranges::any_of(floorAt(standing).floorPosDatas, [](const FloorPosData& slot) {
    // His number must be strictly higher: 10 against 10 is left to the player.
    return is(slot, ObjectType::EnemyCharacter) && isResolvable(slot) &&
           hero()->number() > slot.posDataObject.value;
  });
}

bool LoadMapController::claimPrize(ObjectType prize,
                                   Sequence (LoadMapController::*action)(ObjectRef)) {
  // Starts the action only if nothing stands before the prize. Otherwise the caller learns that
  // the player still has a move to make.
  const ObjectRef object = prizeInReach(prize);
  if (object) start((this->*action)(object), boardScope);
  return static_cast<bool>(object);
}

bool LoadMapController::challengeGiant() {
  const Enemy boss = towerInteractive_2 == lastTower() ? loneGiantIn(lastTower()) : nullptr;
  if (!boss) return false;
  const bool hasMoreToTake = floorAt(heroFloorId()).floorPosDatas.size() > 1;
  // A hero who is not stronger waits as long as his floor has more than one slot. With 20 against
  // 30 and nothing else to take, he attacks all the same.
  if (hero()->number() <= boss->number() && hasMoreToTake) return false;
  start(actionGiantBossCounterVailingAttack(hero(), boss), boardScope);
  return true;
}

bool LoadMapController::winIfNoneLeft(ObjectType group) {
  // Counts the whole level, not just the pair, so one left in any tower holds back the win.
  if (!entriesInLevel(group).empty()) return false;
  startWin(true, 0);
  return true;
}

}  // namespace game
