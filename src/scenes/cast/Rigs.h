#pragma once

#include "data/StaticKeyEnum.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Body;
struct Rig;
}  // namespace engine

/// Which rig plays which character, and what the game needs of each.
namespace scenes {

inline constexpr const char* heroRig = "figures/hero";
inline constexpr const char* formRig = "giant/form";
/// In the order in which the boss fight shows them.
inline constexpr std::array formEffectRigs{"giant/storm", "giant/orb", "giant/beam",
                                           "giant/impact"};
inline constexpr std::array captiveRigs{"people/queen", "people/baker", "people/gardener",
                                        "people/stargazer"};
inline constexpr std::array dancerRigs{"people/disco", "people/cheer", "people/fiesta"};

std::string enemyRig(game::StaticKeyEnum::EnemyCharacterId id);

inline constexpr std::array weaponSlots{"weapon", "offWeapon"};
inline constexpr const char* headSlot = "hat";
/// The first is the one that gives way to a head item.
inline constexpr std::array costumeSlots{"helmet",   "clothes",  "back",
                                         "shoulder", "nearBoot", "farBoot"};

/// The points at which a fighter can be hit, as attacks name them.
inline constexpr std::array hitHeights{"Top", "Middle", "Bottom"};

/// The body of a ragdoll that takes the killing blow.
engine::Ref<engine::Body> rootBody(engine::Animator& figure);

/// These throw AssetError, naming the file, if a rig lacks a state, an event, an item, a point or a
/// ragdoll that the game relies on. The sequences have no way to recover from that in mid fight.
void checkCast();
void checkEnemy(const engine::Rig& rig, game::StaticKeyEnum::EnemyCharacterId id);

}  // namespace scenes
