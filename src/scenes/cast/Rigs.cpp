/*
 * Checks the rigs before a fight depends on them, and finds out which enemies have one.
 * checkCast() loads the rigs and hands the hero's to checkHero() and each enemy's to checkEnemy().
 * Both go through checkFighter() and checkWeaponStates(), and the latter runs checkAttack() on
 * every attack that it finds. A gap ends in require(), which throws at once, so a rig with several
 * gaps reports just the first.
 */
#include "scenes/cast/Rigs.h"

#include "scenes/cast/Cast.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace scenes {

using namespace engine;
using namespace game::StaticKeyEnum;

namespace {

using Names = std::initializer_list<std::string_view>;

void require(bool holds, const Rig& rig, std::string_view place, std::string_view problem) {
  if (!holds) throw AssetError(fmt::format("animation/{}.json: {}: {}", rig.name, place, problem));
}

// The prefix goes before each key: with "Null_", the key "Idle" is looked up, and reported if
// missing, as "Null_Idle".
void requireStates(const Rig& rig, Names keys, const std::string& prefix = "") {
  for (const std::string_view key : keys) {
    const std::string name = prefix + std::string(key);
    require(indexByName(rig.clips, name) != noIndex, rig, "states." + name, "is missing");
  }
}

// Returns copies of the clips whose names begin with `prefix`. One is enough, whatever follows the
// prefix, so a rig can gain variants without a change here.
std::vector<AnimationClip> requireVariants(const Rig& rig, const std::string& prefix) {
  std::vector<AnimationClip> variants;
  std::ranges::copy_if(rig.clips, std::back_inserter(variants),
                       [&](const AnimationClip& clip) { return clip.name.starts_with(prefix); });
  require(!variants.empty(), rig, "states", "none begins with " + prefix);
  return variants;
}

// Each event must name a member of `eventAnimationKey` and carry one of the `hitHeights`, so an
// empty height fails as well.
void checkAttack(const Rig& rig, const AnimationClip& attack) {
  const std::string place = "states." + attack.name;
  for (const ClipEvent& event : attack.events) {
    require(enumFromName<eventAnimationKey>(event.functionName).has_value(), rig, place,
            "unknown event " + event.functionName);
    require(std::ranges::count(hitHeights, event.stringParameter) > 0, rig, place,
            "unknown height " + event.stringParameter);
  }
  const std::string_view finalBlow = enumName(eventAnimationKey::eventEndDamage);
  // The test for emptiness has to come first, since back() is undefined on an empty list.
  require(!attack.events.empty() && attack.events.back().functionName == finalBlow, rig, place,
          "does not end with an eventEndDamage");
}

void checkWeaponStates(const Rig& rig, const std::string& prefix) {
  requireStates(rig, {"Idle"}, prefix);
  for (const AnimationClip& attack : requireVariants(rig, prefix + "Attack")) {
    checkAttack(rig, attack);
  }
}

void checkFighter(const Rig& rig) {
  require(!rig.ragdoll.empty(), rig, "ragdoll", "is missing");
  // The first three repeat `hitHeights`, by which attacks name these points, so a new height
  // belongs in both lists.
  for (const std::string point : {"Top", "Middle", "Bottom", "crown", "front", "back"}) {
    require(rig.points.contains(point), rig, "points." + point, "is missing");
  }
}

/// Every member of `Id` after the first, which stands for wearing nothing.
template <class Id>
void requireItems(const Rig& rig, const std::string& slotName) {
  const int slot = indexByName(rig.pieces, slotName);
  // A missing slot shows up as its first missing item. The comparison with `noIndex` must stay in
  // front, because it keeps `slot` from being used as an index when there is no such slot.
  for (const std::string_view item : std::span(enumNames<Id>).subspan(1)) {
    require(slot != noIndex && indexByName(rig.pieces[slot].items, item) != noIndex, rig,
            fmt::format("items.{}.{}", slotName, item), "is missing");
  }
}

void checkHero(const Rig& rig) {
  checkFighter(rig);
  // The first weapon stands for none. It is included here, though requireItems() skips it, because
  // bare hands need an idle state and an attack too.
  for (const std::string_view weapon : enumNames<WeaponsId>) {
    checkWeaponStates(rig, fmt::format("{}_", weapon));
  }
  requireStates(rig, {"Hit_Top", "Hit_Middle", "Hit_Bottom", "StartLanding", "EndLanding", "Dash",
                      "Get", "Run", "OpenChest", "Charge", "RagePower", "StartTranform", "Cry_Loop",
                      "GetUpFromBack", "GetUpFromBelly"});
  requireVariants(rig, "Win");
  requireItems<WeaponsId>(rig, weaponSlots[0]);
  requireItems<HeadSkinId>(rig, headSlot);
  requireItems<CostumeSkinId>(rig, costumeSlots[0]);
}

}  // namespace

std::string enemyRig(EnemyCharacterId id) { return fmt::format("enemies/{}", enumName(id)); }

std::vector<EnemyCharacterId> castEnemies() {
  std::vector<EnemyCharacterId> ids;
  for (const EnemyCharacterId id : enumValues<EnemyCharacterId>()) {
    // An enemy without a file is left out and not reported, so checkCast() checks just those whose
    // file exists.
    if (Assets::exists(fmt::format("animation/{}.json", enemyRig(id)))) ids.push_back(id);
  }
  return ids;
}

std::vector<EnemyCharacterId> namedEnemies() {
  std::vector<EnemyCharacterId> ids;
  std::ranges::remove_copy(enumValues<EnemyCharacterId>(), std::back_inserter(ids),
                           EnemyCharacterId::Null);
  return ids;
}

Ref<Body> rootBody(Animator& figure) {
  const Rig& rig = figure.rig();
  // The first ragdoll entry holds an index into `rig.bones`, and that bone's name leads to the
  // object in the scene. at(0) throws if the ragdoll is empty, which checkFighter() rules out for
  // a checked rig.
  return figure.bone(rig.bones[rig.ragdoll.at(0).bone].name)->get<Body>();
}

void checkEnemy(const Rig& rig, EnemyCharacterId id) {
  // The underscore closes the name, so the clips of another enemy whose name merely begins the
  // same do not match.
  const std::string prefix = fmt::format("{}_", enumName(id));
  checkFighter(rig);
  checkWeaponStates(rig, prefix);
  requireStates(rig, {"Hit", "Win"}, prefix);
}

void checkCast() {
  checkHero(loadRig(heroRig));
  requireStates(loadRig(formRig), {"ATK_Beam"});
  // No particular state is asked of these, so loading them is the whole check.
  for (const char* effect : formEffectRigs) loadRig(effect);
  for (const EnemyCharacterId id : castEnemies()) checkEnemy(loadRig(enemyRig(id)), id);
  for (const char* captive : captiveRigs) {
    requireStates(loadRig(captive), {"Crying"});
    requireVariants(loadRig(captive), "Dance");
  }
  for (const char* dancer : dancerRigs) {
    requireStates(loadRig(dancer), {"Girl_Show_Ass", "Girl_Slap_Ass", "Girl_Secude_Dance"});
  }
}

}  // namespace scenes
