// An emptied floor leaves the rival tower, and the player's tower grows by one from below.

#include "level/EnemyCharacterScript.h"
#include "level/FloorView.h"
#include "level/Rules.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using namespace rules;
using Look = FloorView::Look;

// The player's tower stops growing at this height, and the rival's emptied floors then stay where
// they are.
constexpr std::size_t kMostHomeFloors = 4;
constexpr float kTransferTime = 0.3f;

// A floor whose one remaining slot is an ad board counts as empty too, so the board does not hold
// it back.
bool isEmptied(const FloorData& floor) {
  const std::vector<FloorPosData>& slots = floor.floorPosDatas;
  return slots.empty() || (slots.size() == 1 && isAdBoard(slots.front()));
}

// A floor kept hidden since the start, which can be used before a new one is built. Once shown it
// no longer qualifies.
bool isSpare(const FloorData& floor) {
  return !floor.isShowStart && !floor.floorTransform->isActive();
}

/// The number of floors when none matches.
int lowest(const std::vector<FloorData>& floors, bool (*matches)(const FloorData&)) {
  return static_cast<int>(std::ranges::find_if(floors, matches) - floors.begin());
}

// Erasing shifts the floors above down by one index: after floor 1 is taken, the former floor 2 is
// found at 1. Ids held from before may then name another floor.
FloorData takeFloor(FloorId id) {
  FloorData floor = std::move(floorAt(id));
  floorsOf(id.tower).erase(floorsOf(id.tower).begin() + id.floor);
  return floor;
}

void slideTo(ObjectRef floor, ObjectRef place, float time) {
  Tween::moveTo(floor, place->position(), {.time = time, .ease = Ease::InQuad});
}

/// The fallen who still lie in the floor: they leave with it, and are not left behind in the floor
/// that sinks into its place.
std::vector<ObjectRef> fallenIn(ObjectRef floor, ObjectRef parking) {
  constexpr float kHalfWidth = 1.8f;
  constexpr float kBelowSlab = 0.5f;
  const Vec3 origin = floor->position();
  std::vector<ObjectRef> fallen;
  for (const ObjectRef object : parking->children()) {
    const Ref<EnemyCharacterScript> enemy = object->get<EnemyCharacterScript>();
    if (!enemy || !enemy->isDead || !object->isActive()) continue;
    // The body's own position counts, since a ragdoll falls away from the object it belongs to.
    const Vec3 at = enemy->rootRigidbody->object().position();
    if (std::abs(at.x - origin.x) < kHalfWidth && at.y > origin.y - kBelowSlab &&
        at.y < origin.y + FloorView::kHeight) {
      fallen.push_back(object);
    }
  }
  return fallen;
}

}  // namespace

// Gives the time the move takes, or nothing when no floor moves.
std::optional<float> LoadMapController::checkMoveFloorEmpty() {
  if (goal() == Goal::SeduceGirl || goal() == Goal::BonusLevel) return std::nullopt;
  const std::vector<FloorData>& home = floorsOf(towerInteractive_1);
  const std::vector<FloorData>& rival = floorsOf(towerInteractive_2);
  // The rival tower must keep at least one floor, even an empty one.
  if (home.size() >= kMostHomeFloors || rival.size() < 2) return std::nullopt;
  const int emptied = lowest(rival, isEmptied);
  if (emptied == std::ssize(rival)) return std::nullopt;

  // The two sequences change different towers, so neither upsets the index worked out for the
  // other.
  start(moveEmptyFloor({towerInteractive_2, emptied}, kTransferTime), boardScope);
  start(moveChangeFloor({towerInteractive_1, lowest(home, isSpare)}, kTransferTime), boardScope);
  return kTransferTime;
}

Sequence LoadMapController::moveEmptyFloor(FloorId floorEmpty, float timeMoveFloor) {
  const ObjectRef leaving = takeFloor(floorEmpty).floorTransform;
  // Must come before the floor moves, as the search goes by its present position.
  const std::vector<ObjectRef> fallen = fallenIn(leaving, draftPos);
  leaving->setParent(draftPos);
  const auto [tower, gap] = floorEmpty;
  const std::vector<FloorData>& floors = floorsOf(tower);
  // The floor is already out of the list, so gap now names the one that was above it. Of three
  // floors, taking index 2 leaves a size of 2 and means the top; hidden floors above do not count.
  const bool wasTop = gap == std::ssize(floors) || !floors[gap].floorTransform->isActive();

  if (wasTop && gap > 0) {
    // It sinks onto the floor below, which then takes over the roof.
    const ObjectRef below = floors[gap - 1].floorTransform;
    slideTo(leaving, below, timeMoveFloor);
    FloorView(below).sprite(Look::Middle)->setActive(false);
    co_await seconds(timeMoveFloor);
    FloorView(below).setLook(Look::Top);
  } else {
    // The floors above come down one place each. Nothing is waited for here, so the emptied floor
    // disappears as they set off.
    for (int index = gap; index < std::ssize(floors); ++index) {
      const FloorData& floor = seatFloor({tower, index});
      slideTo(floor.floorTransform, floor.floorRootTransform, timeMoveFloor);
    }
  }
  leaving->setActive(false);
  for (const ObjectRef body : fallen) body->setActive(false);
}

Sequence LoadMapController::moveChangeFloor(FloorId floorChange, float timeMoveFloor) {
  const int tower = floorChange.tower;
  insertGroundFloor(floorChange);
  for (int index = 0; index < std::ssize(floorsOf(tower)); ++index) {
    const FloorData& floor = seatFloor({tower, index});
    // After the insertion each old floor has moved up one index. Placed a storey below its new
    // root, it starts about where it stood, and the new floor starts under the tower. All then
    // rise together.
    const Vec3 storeyBelow = floor.floorRootTransform->position() - Vec3(0, FloorView::kHeight, 0);
    floor.floorTransform->setPosition(storeyBelow);
    FloorView(floor.floorTransform).setName(tower, index);
  }
  co_await physicsStep();
  for (const FloorData& floor : floorsOf(tower)) {
    slideTo(floor.floorTransform, floor.floorRootTransform, timeMoveFloor);
  }
}

void LoadMapController::insertGroundFloor(FloorId spare) {
  std::vector<FloorData>& floors = floorsOf(spare.tower);
  FloorData ground{.isShowStart = true};
  // An index equal to the size means that no spare was found, and a floor is built instead.
  if (spare.floor < std::ssize(floors)) {
    ground = takeFloor(spare);
    ground.floorTransform->setActive(true);
  } else {
    createFloor(ground, floorRoot({spare.tower, 0}));
  }
  FloorView(ground.floorTransform).setLook(Look::Middle);
  // This shifts the index of every other floor, so the caller has to seat them all again.
  floors.insert(floors.begin(), std::move(ground));
}

// Brings a floor's id, root and parent into line with its index, so the list must already be in
// its new order. The position is left to the caller, and the reference holds only until the list
// changes.
const FloorData& LoadMapController::seatFloor(FloorId id) {
  FloorData& floor = floorAt(id);
  floor.floorId = id.floor;
  floor.floorRootTransform = floorRoot(id);
  floor.floorTransform->setParent(floor.floorRootTransform);
  return floor;
}

}  // namespace game
