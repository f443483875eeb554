#include "scenes/cast/Cast.h"

#include "scenes/board/Badges.h"
#include "scenes/board/Geometry.h"
#include "scenes/cast/Rigs.h"
#include "data/PrefabsList.h"
#include "level/EnemyCharacterScript.h"
#include "level/NumberValue.h"
#include "level/PhysicsLayers.h"
#include "level/PlayerCharacterController.h"
#include "level/PlayerUICharacter.h"
#include "level/RagdollHelper.h"
#include "level/ScriptEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

namespace scenes {

using namespace game;
using namespace game::StaticKeyEnum;

namespace {

constexpr float heroHeight = 1.15f;
/// From the top of a figure to the middle of its number.
constexpr float badgeLift = 0.2f;
constexpr float getUpBlendSeconds = 0.3f;
/// People have small heads on the common body, and are enlarged to stand as tall as the rest.
constexpr float personScale = 1.1f;

/// The hero's rigs start in the first skin's material, which is how a later choice finds them.
FigureDef inHeroSkin(FigureDef figure) {
  figure.materials.emplace("skin", skinMaterials().front());
  return figure;
}

std::string templateName(EnemyCharacterId id) {
  return fmt::format("EnemyCharacter_{}", enumName(id));
}

/// What the hero and the enemies have alike. The root's children are the model and the number; the
/// model's are the body, the border and the hit points, so that all three grow with a giant.
template <class Fighter>
Fighter& addFighter(Node root, FigureDef figure, BadgeShape badge) {
  figure.ragdoll = true;
  const Node model = root.child("Model");
  Animator& animator = addFigure(model.child("Body"), figure);
  animator.object().add<ScriptEvent>();

  const Node border = model.child("Border");
  border.child("Top").at(animator.point("crown"));
  border.child("Back").at(animator.point("back"));
  border.child("Front").at(animator.point("front"));

  const Node damage = model.child("Damage");
  for (const char* height : hitHeights) damage.child(height).at(animator.point(height));

  NumberValue& number = addBadge(root, badge, animator.point("crown").y + badgeLift);

  RagdollHelper& ragdoll = root.add<RagdollHelper>();
  ragdoll.anim = animator;
  ragdoll.ragdollToAnimBlendTime = getUpBlendSeconds;

  Fighter& fighter = root.add<Fighter>();
  fighter.anim = animator;
  fighter.numberValueScript = number;
  fighter.modelPos = model;
  fighter.borderPos = border;
  fighter.damagePos = damage;
  fighter.modelGameObject = animator.object();
  fighter.ragdollHelper = ragdoll;
  fighter.rootRigidbody = rootBody(animator);
  return fighter;
}

template <class Wearer>
void bindOutfit(Wearer& wearer) {
  const Animator& animator = *wearer.anim;
  for (const char* slot : weaponSlots) wearer.weaponsPos.push_back(animator.slot(slot));
  for (const char* slot : costumeSlots) wearer.costumePos.push_back(animator.slot(slot));
  wearer.headPos = animator.slot(headSlot);
}

/// The giant that the hero turns into, and the four effects of its attack, all hidden.
void addSecondForm(Node model) {
  const Node form = model.child("Form");
  addFigure(form.child("Body").hidden(), inHeroSkin({.rig = formRig}));

  const Node effects = form.child("Effects");
  for (const char* rig : formEffectRigs) {
    const Node effect = effects.child(rig).hidden();
    addFigure(effect, {.rig = rig});
    effect->get<SortingGroup>()->order = order::effect;
  }
}

/// Lets each weapon tumble and land once it is dropped. Until then it is no part of the ragdoll,
/// and its shape lies nearer the camera so that the two never push each other.
void weighWeapons(const Outfit& outfit) {
  for (const ObjectRef slot : outfit.weaponsPos) {
    for (const Node weapon : slot->children()) {
      Body& body = weapon.onLayer(PhysicsLayer::kUnswitched).add<Body>();
      body.mass = 8;  // heavy enough that the flick it is dropped with does not make it a blur
      body.setKinematic(true);
      weapon.add<Collider>(Vec3(0.65f, 0.16f, 0.2f), Vec3(0.2f, 0, -1));
    }
  }
}

void buildHero(Node root) {
  auto& hero =
      addFighter<PlayerCharacterController>(root, inHeroSkin({.rig = heroRig}), BadgeShape::Shield);
  bindOutfit(hero);
  weighWeapons(hero);
  addSecondForm(hero.modelPos);
  // In front of whoever shares his floor.
  Node(hero.modelPos).at(0, 0, -0.1f);
}

void buildEnemy(Node root, EnemyCharacterId id) {
  const FigureDef figure{.rig = enemyRig(id), .mirrored = true};
  addFighter<EnemyCharacterScript>(root, figure, BadgeShape::Hexagon).enemyCharacterId = id;
}

/// Facing left, where the hero comes from.
void addActor(Node root, const std::string& rig, float scale) {
  Animator& animator = addFigure(root.child("Body").scaled(scale), {.rig = rig, .mirrored = true});
  root.add<AnimScript>().anim = animator;
}

/// Three in a row, starting with the dancer `lead`.
void buildDancers(Node root, std::size_t lead) {
  constexpr std::array places{-0.82f, -0.26f, 0.3f};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const char* rig = dancerRigs[(lead + i) % dancerRigs.size()];
    addActor(root.child("Dancer").at(places[i], 0), rig, personScale);
  }
}

}  // namespace

void fillCast(PrefabsList& prefabs) {
  checkCast();
  prefabs.colorCharacterMaterial = skinMaterials();
  prefabs.playerChracterPrefab = {"PlayerCharacter", buildHero};
  for (const EnemyCharacterId id : namedEnemies()) {
    prefabs.enemyChracterPrefab.push_back(
        {templateName(id), [id](Node root) { buildEnemy(root, id); }});
  }
  for (const char* rig : captiveRigs) {
    prefabs.girlSaveTargetPrefab.push_back(
        {"Captive", [rig](Node root) { addActor(root, rig, personScale); }});
  }
  for (std::size_t lead = 0; lead < dancerRigs.size(); ++lead) {
    prefabs.girlBonusTargetPrefab.push_back(
        {"Dancers", [lead](Node root) { buildDancers(root, lead); }});
  }
}

PlayerUICharacter& addHeroPreview(Node parent, float height) {
  const Node root = parent.child("HeroPreview");
  const Node model = root.child("Model").scaled(height / heroHeight);
  Animator& animator = addFigure(model.child("Body"), inHeroSkin({.rig = heroRig}));

  PlayerUICharacter& preview = root.add<PlayerUICharacter>();
  preview.anim = animator;
  preview.modelPos = model;
  preview.modelGameObject = animator.object();
  bindOutfit(preview);
  preview.eventEnable.add(preview, [&preview] { preview.resetSkinCharacter(); });
  return preview;
}

Node addEnemyPreview(Node parent, EnemyCharacterId id, float height) {
  const Node root = parent.child(templateName(id));
  addActor(root, enemyRig(id), height / heroHeight);
  return root;
}

}  // namespace scenes
