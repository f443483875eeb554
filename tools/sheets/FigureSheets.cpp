#include "FigureSheets.h"

#include "scenes/cast/Cast.h"
#include "scenes/cast/Rigs.h"
#include "Studio.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/draw/Image.h"
#include "engine/physics/Body.h"

namespace sheets {

using namespace engine;
using namespace game::StaticKeyEnum;

namespace {

constexpr StudioDef portraits{.frame = {250, 270}, .zoom = 2};
constexpr int framesInRow = 11;

struct Outfit {
  WeaponsId weapon = WeaponsId::Null;
  HeadSkinId head = HeadSkinId::Default;
  CostumeSkinId costume = CostumeSkinId::Default;
  SkinId skin = SkinId::Blue;
};

template <class Id>
void show(const Animator& hero, std::string_view slot, Id id) {
  if (const ObjectRef item = hero.slot(slot)->findChild(enumName(id))) item->setActive(true);
}

Animator& addHero(Studio& studio, const Outfit& outfit, bool ragdoll = false) {
  Animator& hero = studio.add({.rig = scenes::heroRig,
                               .ragdoll = ragdoll,
                               .materials = {{"skin", {.color = scenes::skinColor(outfit.skin)}}}});
  for (const char* slot : scenes::weaponSlots) show(hero, slot, outfit.weapon);
  for (const char* slot : scenes::costumeSlots) show(hero, slot, outfit.costume);
  show(hero, scenes::headSlot, outfit.head);
  hero.slot(scenes::costumeSlots[0])->setActive(outfit.head == HeadSkinId::Default);
  hero.play(std::string(enumName(outfit.weapon)) + "_Idle");
  return hero;
}

template <class Id>
void addOutfits(Studio& studio, Sheet& sheet, Id Outfit::*choice) {
  for (const Id id : enumValues<Id>()) {
    Outfit outfit;
    outfit.*choice = id;
    studio.reset(std::string(enumName(id)));
    addHero(studio, outfit);
    studio.run(0.2f);
    sheet.add(studio.shoot());
  }
}

template <class Id>
void addIcons(Studio& studio, Sheet& sheet) {
  for (const Id id : enumValues<Id>()) {
    const Node icon = studio.reset(std::string(enumName(id))).child("Icon").at(0, 0.47f);
    Image& image = icon.add<Image>(scenes::itemIcon(id));
    if constexpr (std::is_same_v<Id, SkinId>) image.color = scenes::skinColor(id);
    sheet.add(studio.shoot());
  }
}

void addRow(Studio& studio, Sheet& sheet, float seconds) {
  for (int frame = 0; frame < framesInRow; ++frame) {
    sheet.add(studio.shoot());
    studio.run(seconds / (framesInRow - 1));
  }
}

void addFall(Studio& studio, Sheet& sheet, Animator& figure, Vec3 impulse) {
  studio.run(0.2f);
  figure.setEnabled(false);
  for (const Ref<Body> body : figure.object().getAllInChildren<Body>()) body->setKinematic(false);
  scenes::rootBody(figure)->addImpulse(impulse);
  addRow(studio, sheet, 2);
}

}  // namespace

Sheet cast() {
  std::vector<std::string> rigs{scenes::formRig};
  for (const EnemyCharacterId id : scenes::castEnemies()) rigs.push_back(scenes::enemyRig(id));
  rigs.insert(rigs.end(), scenes::captiveRigs.begin(), scenes::captiveRigs.end());
  rigs.insert(rigs.end(), scenes::dancerRigs.begin(), scenes::dancerRigs.end());

  Studio studio({.frame = {330, 400}, .zoom = 3});
  Sheet sheet(6);
  for (const std::string& rig : rigs) {
    studio.reset(rig);
    studio.add({.rig = rig, .mirrored = rig != scenes::formRig});
    studio.run(1.2f);
    sheet.add(studio.shoot());
  }
  return sheet;
}

Sheet outfits() {
  Studio studio(portraits);
  Sheet sheet(8);
  addOutfits(studio, sheet, &Outfit::weapon);
  addOutfits(studio, sheet, &Outfit::head);
  addOutfits(studio, sheet, &Outfit::costume);
  addOutfits(studio, sheet, &Outfit::skin);
  return sheet;
}

Sheet items() {
  Studio studio({.frame = {130, 144}, .zoom = 1.75f});
  Sheet sheet(10);
  addIcons<WeaponsId>(studio, sheet);
  addIcons<HeadSkinId>(studio, sheet);
  addIcons<CostumeSkinId>(studio, sheet);
  addIcons<SkinId>(studio, sheet);
  return sheet;
}

Sheet states(const std::string& rig, const std::string& filter) {
  Studio studio({.frame = {150, 146}});
  Sheet sheet(framesInRow);
  for (const AnimationClip& clip : loadRig(rig).clips) {
    if (clip.name.find(filter) == std::string::npos) continue;
    const auto weapon = enumFromName<WeaponsId>(clip.name.substr(0, clip.name.find('_')));
    studio.reset(clip.name);
    Animator& figure = rig == scenes::heroRig
                           ? addHero(studio, {.weapon = weapon.value_or(WeaponsId::Sword)})
                           : studio.add({.rig = rig});
    figure.play(clip.name);
    addRow(studio, sheet, clip.length);
  }
  return sheet;
}

Sheet deaths() {
  Studio studio({.frame = {190, 110}, .zoom = 0.7f});
  Sheet sheet(framesInRow);
  studio.reset("Hero");
  Animator& hero = addHero(studio, {}, true);
  hero.object().translate({1.4f, 0, 0});
  addFall(studio, sheet, hero, {-30, 10, 0});
  for (const EnemyCharacterId id : scenes::castEnemies()) {
    studio.reset(std::string(enumName(id)));
    const FigureDef enemy{.rig = scenes::enemyRig(id), .mirrored = true, .ragdoll = true};
    addFall(studio, sheet, studio.add(enemy, -1.2f), {20, 20, 0});
  }
  return sheet;
}

}  // namespace sheets
