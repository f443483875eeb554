/*
 * Builds level documents from the inside out: objects go into slots, slots into floors, floors
 * into towers, and towers into a level with its goal. Most slots come from one helper that sets
 * the shared members, and are then adjusted where a kind needs more. Types and ids are not checked
 * here, so a misspelt one shows only when the level is read.
 */
#include "support/Levels.h"

namespace support::levels {
namespace {

// The name of the id member varies with the kind of object: a trap of 3 becomes an `objectType` of
// "ObstacleObject", a `value` of 3 and an `obstacleObjectId` of "Trap".
Slot numbered(const char* type, int value, const char* idMember, const std::string& id) {
  return {{{"objectType", type}, {"value", value}, {idMember, id}}};
}

Floor makeFloor(const std::vector<Slot>& slots, bool isShown) {
  Json entries = Json::array();
  for (const Slot& slot : slots) {
    entries.push_back({{"posType", slot.position}, {"posDataObject", slot.object}});
  }
  return {{{"isShowStart", isShown}, {"floorPosDatas", entries}}};
}

}  // namespace

Slot hero(int number) {
  // The id is the text "Null", not a JSON null.
  return numbered("PlayerCharacter", number, "weaponsId", "Null").at("PosLeft");
}

Slot enemy(int number, const std::string& id) {
  return numbered("EnemyCharacter", number, "enemyCharacterId", id);
}

Slot giant(int number) {
  Slot slot = numbered("GIANT_BOSS", number, "enemyCharacterId", "Stick_Hammer");
  slot.object["sizeObject"] = 4;
  return slot;
}

Slot gain(const std::string& prefix, int value) {
  Slot slot = numbered("BuffItem", value, "buffItemId", "Thunder");
  slot.object["prefixChar"] = prefix;
  return slot;
}

Slot weapon(const std::string& id, int value) {
  return numbered("WeaponsItem", value, "weaponsId", id);
}

Slot weaponForVideo(const std::string& id, int value) {
  return numbered("WeaponsItemReward", value, "weaponsId", id);
}

Slot trap(int damage) { return numbered("ObstacleObject", damage, "obstacleObjectId", "Trap"); }

// A key shares its object type with a gain; it differs by its id, a value of 0 and the lack of a
// prefix.
Slot key(const std::string& id) { return numbered("BuffItem", 0, "buffItemId", id); }

Slot gate() { return key("GateObject").centered(); }

// Leaves the value and id members out altogether instead of setting them to zero or null.
Slot thing(const std::string& type) { return {{{"objectType", type}}}; }

Floor floorOf(const std::vector<Slot>& slots) { return makeFloor(slots, true); }

Floor hiddenFloor(const std::vector<Slot>& slots) { return makeFloor(slots, false); }

Json levelOf(const std::string& goal, const std::vector<std::vector<Floor>>& towers) {
  Json level{{"typeLevelTargetWin", goal}, {"towerDatas", Json::array()}};
  for (const std::vector<Floor>& tower : towers) {
    Json floors = Json::array();
    for (const Floor& floor : tower) floors.push_back(floor.data);
    // The order is kept, so tower 0 is the first in the list and its floor 0 the first given.
    level["towerDatas"].push_back({{"floorDatas", floors}});
  }
  return level;
}

}  // namespace support::levels
