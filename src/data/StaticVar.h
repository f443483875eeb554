#pragma once

#include "data/Prelude.h"
#include "engine/core/Enum.h"

#include <span>
#include <string>

/// The names under which things are stored and played, a few fixed settings, and small helpers.
namespace game::StaticVar {

/// Entries of the preferences.
NAMED_ENUM(keySaveGame, Coin, DataSave, Sound, Music, Vibration, Tutorial, IsDoneTutorial,
           IsRateGame, VersionDate);
/// Nodes of the save document. Coin, Diamond, Head, Skin, Costume and Weapon are the kinds of gift.
NAMED_ENUM(keyDataSave, Level, Coin, SessionOpen, Score, TotalAds_TotalCount, Inter_TotalCount,
           Reward_TotalCount, Diamond, LuckySpinDate, HeadChoose, HeadUnlock, SkinChoose,
           SkinUnlock, CostumeChoose, CostumeUnlock, WeaponChoose, WeaponUnlock, Head, Skin,
           Costume, Weapon, DailyRewardDate, DailyRewardDayCount, KeyBox);
NAMED_ENUM(keyMusic, BGMenu, InGame, EndGameBG, LoseBG, MusicGiantBoss, MusicSeduceGirl);
NAMED_ENUM(keySound, Button, BreakWall, Buff_Stick, BuyClaim, CoinFly, CollectCoin, EnemiesDie,
           GetItem, Hit, Hold, Lose, SpinEnd, SpinWheel, StickDie, TouchGround, TrapHit,
           Weapon_Blade_2, Weapon_Blade_3, Weapon_Blade_4, Weapon_Blade_5, Weapon_Gun,
           Weapon_Hammer, Win, GirlWin, GirlLose, Slap, Ahhh, BeamBlast, Thunder);
NAMED_ENUM(PlatformType, VantorEditor, Android, IOS);

inline constexpr std::string_view versionDate = "2023/01/14 08:00";
/// Enemies strike back during a fight that they will lose.
inline constexpr bool isCounterVailingAttack = true;
/// The level indices after which the rate prompt may show.
inline constexpr std::array levelShowRate{3, 8, 14, 19, 24, 29};
/// One flag for each tutorial step, none of them done.
inline constexpr std::string_view tutorialKey =
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
inline constexpr int maxTutorialStep = 22;

PlatformType GetPlatform();

/// Whether all of the text, but for white space around it, is a 32-bit decimal integer.
bool IsInt(std::string_view text);
std::string_view trim(std::string_view text);
/// Always gives at least one part.
std::vector<std::string> split(std::string_view text, char separator);
/// The number with at least two characters, for a clock.
std::string convertTimeLength(int value);
/// The text of an asset of JSON, named without its extension.
std::string loadText(std::string_view path);

/// The sum, wrapping around at 32 bits.
int totalArrayValue(std::span<const int> values);
/// From 0 to `count` - 1. A count of 0 leaves the draw, 0 to 9999, as it is.
int getRandom(int count);
/// Turns `v` anticlockwise.
Vec2 Rotate(Vec2 v, float degrees);

/// Shows the children that have this name and hides the others.
void setActiveChildTransform(ObjectRef parent, std::string_view childName);

}  // namespace game::StaticVar
