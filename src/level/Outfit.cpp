/*
 * Dresses a character from the save. A saved name becomes an id, the id's name picks which
 * children of a slot are shown, and the shown ones are gathered in the active lists. The skin
 * works differently: it is painted by swapping the materials of the pieces.
 */
#include "level/Outfit.h"

#include "data/PrefabsList.h"
#include "data/SaveGame.h"
#include "level/AnimScript.h"

#include <algorithm>

namespace game {
namespace {

using namespace StaticKeyEnum;
using StaticVar::keyDataSave;

template <NamedEnum Id>
Id saved(keyDataSave choice) {
  return enumFromName<Id>(SaveGame::instance->getValueNode<std::string>(choice)).value_or(Id{});
}

/// Shows the slot's items of that name, adding them to `shown`, and hides the others.
void showOnly(ObjectRef slot, std::string_view name, std::vector<ObjectRef>& shown) {
  if (!slot) return;
  for (const ObjectRef item : slot->children()) {
    item->setActive(item->name == name);
    if (item->isActive()) shown.push_back(item);
  }
}

bool isSkin(const Material& material) {
  const std::string_view name = StaticVar::trim(material.name);
  // The name is cut at its first space, so a skin with something added after its name still
  // counts. Without a space the whole name is compared.
  return enumFromName<SkinId>(name.substr(0, name.find(' '))).has_value();
}

}  // namespace

void Outfit::setWeapons() {
  weaponsActive.clear();
  for (const ObjectRef slot : weaponsPos) showOnly(slot, enumName(weaponsId), weaponsActive);
}

void Outfit::setHead() {
  headActive.clear();
  showOnly(headPos, enumName(saved<HeadSkinId>(keyDataSave::HeadChoose)), headActive);
}

void Outfit::setCostume() {
  // The costume depends on the head choice too, so a change of head item calls for this method as
  // well as `setHead`.
  const bool wearsHeadItem = saved<HeadSkinId>(keyDataSave::HeadChoose) != HeadSkinId::Default;
  const std::string_view costume = enumName(saved<CostumeSkinId>(keyDataSave::CostumeChoose));
  costumeActive.clear();
  for (std::size_t i = 0; i < costumePos.size(); ++i) {
    showOnly(costumePos[i], i == 0 && wearsHeadItem ? "" : costume, costumeActive);
  }
}

std::string Outfit::savedSkin() {
  return std::string(enumName(saved<SkinId>(keyDataSave::SkinChoose)));
}

void Outfit::wearSavedItems() {
  weaponsId = saved<WeaponsId>(keyDataSave::WeaponChoose);
  setWeapons();
  setCostume();
  setHead();
}

std::string Outfit::weaponIdleState() const {
  return stateName(weaponsId, animationKeyPlayerChracter::Idle);
}

std::optional<Color> Outfit::paintSkin(Object& wearer, std::string_view skinId) {
  const std::vector<Material>& skins = PrefabsList::instance->colorCharacterMaterial;
  // Searched from the end, so the last of several materials with the same name wins.
  const auto skin = std::ranges::find(skins.rbegin(), skins.rend(), skinId, &Material::name);
  if (skin == skins.rend()) return std::nullopt;
  for (const Ref<Graphic> piece : wearer.getAllInChildren<Graphic>(Include::All)) {
    // Only a piece that already has a skin material is repainted, so clothes and weapons with
    // other materials keep theirs.
    if (isSkin(piece->material)) piece->material = *skin;
  }
  return skin->color;
}

}  // namespace game
