#pragma once

#include "data/StaticKeyEnum.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace game {
class PlayerUICharacter;
class PrefabsList;
}  // namespace game

/// The characters: their templates for levels, their previews for panels, and the hero's items.
namespace scenes {

/// Fills in the hero, the enemies, the people to rescue, the dancers and the skin materials.
/// Throws AssetError if a rig is broken or lacks something that the game plays.
void fillCast(game::PrefabsList& prefabs);

/// The enemies that have a rig, in the order of their ids: every one but Null.
std::vector<game::StaticKeyEnum::EnemyCharacterId> castEnemies();
/// Every enemy that a level can name, each of which has a template: all ids but `Null`, which
/// stands for none, as it does for weapons.
std::vector<game::StaticKeyEnum::EnemyCharacterId> namedEnemies();

/// Adds the hero in the saved outfit as the next child of `parent`, which is on a canvas. His feet
/// are on the child's position, and he is `height` canvas units tall without hat or weapon.
game::PlayerUICharacter& addHeroPreview(engine::Node parent, float height);

/// The same for an enemy, in the figure that it wears: a child named "EnemyCharacter_" and the
/// id, with an `AnimScript`.
engine::Node addEnemyPreview(engine::Node parent, game::StaticKeyEnum::EnemyCharacterId id,
                             float height);

engine::Color skinColor(game::StaticKeyEnum::SkinId id);
/// By `SkinId`, and named after it.
std::vector<engine::Material> skinMaterials();

// The pictures of the items: 64 units square, and sharp up to 96.

std::string itemIcon(game::StaticKeyEnum::WeaponsId id);
std::string itemIcon(game::StaticKeyEnum::HeadSkinId id);
std::string itemIcon(game::StaticKeyEnum::CostumeSkinId id);
/// White, to be shown in skinColor().
std::string itemIcon(game::StaticKeyEnum::SkinId id);

}  // namespace scenes
