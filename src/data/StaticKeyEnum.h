/*
 * Fixes the ids that the game's data is written in, what the items cost, and the way between an id
 * and its text. A cost table holds one number for each member of its enum and is read by the
 * member's number, so both lists must keep the same order. EnumToList() gives the names of an
 * enum, and getEnumValue() turns a name back into its member.
 */
#pragma once

#include "engine/core/Enum.h"

#include <stdexcept>
#include <string>
#include <vector>

/// The game's ids. Their names are stored in saves, level files and assets, so a member is never
/// renamed, however it is spelled.
namespace game::StaticKeyEnum {

NAMED_ENUM(TowerType, Classic, Castle);
NAMED_ENUM(TypeLevelTargetWin, KillAllEnemies, SaveGirl, KillGiantBoss, FindTreasure, SeduceGirl,
           BonusLevel);
NAMED_ENUM(ObjectType, PlayerCharacter, EnemyCharacter, WeaponsItem, BuffItem, ObstacleObject,
           SaveGirl, SeduceGirls, Treasure, GIANT_BOSS, TreasureBonus, GadsmeVideoObject,
           GadsmeBannerObject, WeaponsItemReward);
// The order is shared with CostWeapons: Pistol is number 9, and so is its kCostPrize there. A
// member put in the middle needs its cost at the same place, or the weapons after it take their
// neighbours' costs.
NAMED_ENUM(WeaponsId, Null, Melee, Axe, Dual, GreatSword, Hammer, Katana, Mace, MiniGun, Pistol,
           Rapier, Scythe, Spear, Sword, Twinblade);
NAMED_ENUM(EnemyCharacterId, Null, A_Boss, Inkwell, Crate_Bot, Bunny, Ghost_Base, Green, Grobble,
           Rattle_Tattle, Spindle, Obbies, Purple, Yellow, Stick_Axe, Stick_Dual, Stick_GreatSword,
           Stick_Hammer, Stick_Mace, Stick_Rapier, Stick_Scythe, Stick_Sword);
NAMED_ENUM(BuffItemId, Null, Key, Thunder, Shield, Health, GateKey, GateObject, KeyBox);
NAMED_ENUM(ObstacleObjectId, Null, Trap, SawBlade);
NAMED_ENUM(FloorPosType, PosLeft, PosCenter, PosRight, PosLastRight);

NAMED_ENUM(eventAnimationKey, eventDamageCall, eventEndDamage);
NAMED_ENUM(animationKeyPlayerChracter, Idle, Attack, Hit, Win, Cry, Cry_Loop, Run, Charge, Get,
           OpenChest, PickUp, RagePower, StartLanding, EndLanding, Dash, StartTranform, ATK_Beam,
           ATK_Kick, Tranform, Stick_Trampling_A_Knockout, Stick_Trampling_B_Kick,
           Stick_Trampling_C_Kick, Stick_Smoke, Stick_Win_Boss);
NAMED_ENUM(animationKeyEnemyChracter, Idle, Attack, Hit, Win);
NAMED_ENUM(animationKeyGirl, Idle, Crying, Dance, Girl_Secude_Dance, Girl_Show_Ass, Girl_Slap_Ass);

NAMED_ENUM(HeadSkinId, Default, Blue, Pumpkin, WitchHat, Green, Fuzzle, Rosetta, Orage, Purple);
// Numbers do not carry over between enums that share a name: Green is 3 here and 4 in HeadSkinId.
// There is no Default, so Blue, as number 0, is the one that costs nothing.
NAMED_ENUM(SkinId, Blue, Grape, Gray, Green, Melon, Limon, LightGreen, Pink, Purple);
NAMED_ENUM(CostumeSkinId, Default, Armor_1, Armor_2, Armor_3, Armor_4, Demon_Wing);

/// The mission nodes of the save document.
NAMED_ENUM(MissionKey, DailyDateMission, ProcessDailyMission, ProcessMainMission,
           ProcessDailyMissionClaim, ProcessMainMissionClaim);
NAMED_ENUM(MissionGiftType, Coin, Diamond);

// A cost is one of these codes, else a price: in gems when negative, in coins when positive.
inline constexpr int kCostVideo = -1;
// The codes are negative like the gem prices, so compare a cost with them before going by its
// sign. Read as a price, this one would ask for 777777 gems.
inline constexpr int kCostDailyReward = -777777;
inline constexpr int kCostLuckySpin = -888888;
inline constexpr int kCostPrize = -999999;

/// One cost for each member of `Id`, by number.
template <class Id>
using CostTable = std::array<int, engine::enumCount<Id>>;

// An array fills what its list leaves out with zeros, so a member added at the end without a cost
// still compiles and costs 0.
inline constexpr CostTable<WeaponsId> CostWeapons{0,    -100,       -100, -200, -300,
                                                  -300, -300,       -300, -400, kCostPrize,
                                                  -300, kCostPrize, -400, -400, -400};
// WitchHat at -500 costs 500 gems, and Green at 1000 costs 1000 coins.
inline constexpr CostTable<HeadSkinId> CostHead{0,    -500,       kCostPrize, -500,      1000,
                                                2000, kCostVideo, kCostPrize, kCostVideo};
inline constexpr CostTable<SkinId> CostSkin{
    0, kCostLuckySpin, 1000, 1000, kCostVideo, kCostLuckySpin, -200, kCostVideo, kCostVideo};
inline constexpr CostTable<CostumeSkinId> CostCostume{0,    kCostDailyReward, kCostVideo,
                                                      -500, kCostPrize,       kCostPrize};

template <engine::NamedEnum E>
std::vector<std::string> EnumToList() {
  return {engine::enumNames<E>.begin(), engine::enumNames<E>.end()};
}

/// Throws std::invalid_argument when no member has exactly this name.
template <engine::NamedEnum E>
E getEnumValue(std::string_view name) {
  // Case counts: for WeaponsId, "Axe" gives a member and "axe" throws.
  if (const auto value = engine::enumFromName<E>(name)) return *value;
  throw std::invalid_argument("no member is named \"" + std::string(name) + "\"");
}

}  // namespace game::StaticKeyEnum
