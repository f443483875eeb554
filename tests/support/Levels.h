#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

/// Level files in a few lines. A tower is a list of floors from the bottom up:
///
///     levelOf("KillAllEnemies", {{floorOf({hero(5)})}, {floorOf({gain("x", 2), enemy(9)})}})
namespace support::levels {

using Json = nlohmann::ordered_json;

/// Everything but the hero and a gate stands at `PosRight` unless it is put elsewhere.
struct Slot {
  Json object;
  std::string position = "PosRight";

  Slot at(std::string other) const { return {object, std::move(other)}; }
  Slot centered() const { return at("PosCenter"); }
};

struct Floor {
  Json data;
};

Slot hero(int number);
Slot enemy(int number, const std::string& id = "Stick_Sword");
Slot giant(int number);
Slot gain(const std::string& prefix, int value);
Slot weapon(const std::string& id, int value);
Slot weaponForVideo(const std::string& id, int value);
Slot trap(int damage);
/// "GateKey" or "KeyBox".
Slot key(const std::string& id);
Slot gate();
/// Something that has only its `ObjectType`, such as "Treasure".
Slot thing(const std::string& type);

Floor floorOf(const std::vector<Slot>& slots);
Floor hiddenFloor(const std::vector<Slot>& slots);
Json levelOf(const std::string& goal, const std::vector<std::vector<Floor>>& towers);

}  // namespace support::levels
