/*
 * Defines the game's particle effects and the pools that hand out copies of them. A pool is a node
 * named after its prefab, with a PoolingScript that holds the prefab and the number of copies.
 * Splashes, box bursts and seeds are pooled and drawn in the world, at world sizes and with a
 * drawing order. Confetti is built once on a panel, in the panel's much larger units, and bypasses
 * both the pools and that order.
 */
#include "scenes/board/Effects.h"

#include "scenes/board/Geometry.h"
#include "scenes/cast/Cast.h"
#include "level/PoolingScript.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Prefab.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color enemyRed = Color::hex(0xff5560);
constexpr float giantSplashScale = 3;

// The node takes its name from the copy before the copy is moved into the script. Moving it first
// could leave the pool without its name.
Node addPool(Node parent, Prefab copy, int amount) {
  const Node pool = parent.child(copy.name);
  auto& pooling = pool.add<game::PoolingScript>();
  pooling.objectToPool = std::move(copy);
  pooling.amountToPool = amount;
  return pool;
}

// For effects in the world. The confetti adds its particles directly, so it does not get this
// order.
Particles& addParticles(Node node, ParticleDef def) {
  Particles& particles = node.add<Particles>(std::move(def));
  particles.order = order::effect;
  return particles;
}

/// One picture that swells and fades where it is.
ParticleDef pop(std::string picture, Color color, float size, float life) {
  // Sizes vary by a tenth either way, so 0.62 gives 0.558 to 0.682 before the picture swells to
  // twice that. Both ends of the life are equal, so it lasts exactly as long as asked.
  return {.pictures = {std::move(picture)},
          .colors = {color},
          .count = 1,
          .life = Vec2(life),
          .speed = {0, 0},
          .size = {size * 0.9f, size * 1.1f},
          .spin = {-120, 120},
          .endScale = 2,
          .fadeOut = 0.45f};
}

// The drops are on the splash's own node and the flash and splat on children, so the splash is
// switched on, off and scaled as one.
void buildSplash(Node splash, Color color) {
  Particles& drops = addParticles(splash, {.pictures = {"effects/bits/drop"},
                                           .colors = {color},
                                           .count = 12,
                                           .life = {0.35f, 0.6f},
                                           .direction = {-20, 200},
                                           .speed = {1.8f, 4.2f},
                                           .size = {0.09f, 0.2f},
                                           .gravity = {0, -9},
                                           .drag = 2,
                                           .endScale = 0.4f});
  // Even the shortest-lived drop, at 0.35, outlasts the splat's 0.24, so switching off the root
  // cuts neither child short.
  drops.deactivateWhenDone = true;  // the drops outlast the rest
  // The flash sets the splat off from the victim, whose colour it has.
  addParticles(splash.child("Flash"), pop("effects/bits/flash", {}, 0.62f, 0.18f));
  addParticles(splash.child("Splat"), pop("effects/bits/splat", color, 0.34f, 0.24f));
}

// Pool names are put together from the colour's name: "Red" gives "RedBlood" with two copies and
// "RedBloodBoss" with one. Renaming a skin material therefore renames its pools.
void addSplashPools(Node effects, const std::string& colorName, Color color) {
  addPool(effects, {colorName + "Blood", [color](Node splash) { buildSplash(splash, color); }}, 2);
  // The pool keeps this builder after the function has returned, so the colour is captured by
  // value.
  const auto buildGiant = [color](Node splash) {
    buildSplash(splash.scaled(giantSplashScale), color);
  };
  addPool(effects, {colorName + "BloodBoss", buildGiant}, 1);
}

void buildBoxBurst(Node burst) {
  Particles& splinters =
      addParticles(burst, {.pictures = {"world/rubble/shard", "world/rubble/chunk"},
                           .colors = {enemyRed},
                           .count = 10,
                           .area = {0.3f, 0.3f},
                           .life = {0.6f, 0.8f},
                           .direction = {10, 170},
                           .speed = {2, 4},
                           .size = {0.12f, 0.24f},
                           .spin = {-400, 400},
                           .gravity = {0, -9}});
  // Set on the root's splinters, which live at least 0.6, while the dust below them is gone after
  // 0.5 at most.
  splinters.deactivateWhenDone = true;
  addParticles(burst.child("Dust"), {.pictures = {"effects/bits/puff"},
                                     .count = 6,
                                     .life = {0.3f, 0.5f},
                                     .speed = {0.8f, 1.6f},
                                     .size = {0.25f, 0.4f},
                                     .drag = 3,
                                     .endScale = 1.6f,
                                     .fadeOut = 0.6f});
}

ParticleDef confetti() {
  // Confetti is listed twice, so that an even pick among the three entries gives two pieces of it
  // for each streamer.
  return {.pictures = {"effects/bits/confetti", "effects/bits/confetti", "effects/bits/streamer"},
          .colors = {Color::hex(0xffd23f), Color::hex(0xff5560), Color::hex(0x4cc3ff),
                     Color::hex(0x8be35c), Color::hex(0xff5fc1), Color::hex(0xfff6e3)},
          .size = {10, 16},
          .spin = {-320, 320},
          .fadeOut = 0.2f};
}

// `aim` is the middle of a fan 40 degrees wide, counted anticlockwise from the right: 66 covers 46
// to 86, up and inwards from the left side.
ParticleDef confettiBurst(float aim) {
  ParticleDef burst = confetti();
  burst.count = 36;
  burst.emitTime = 0.15f;
  burst.life = {1.8f, 2.8f};
  burst.direction = {aim - 20, aim + 20};
  burst.speed = {600, 1700};
  burst.gravity = {0, -520};
  burst.drag = 2.4f;
  return burst;
}

ParticleDef confettiFall() {
  ParticleDef fall = confetti();
  fall.count = 44;
  fall.emitTime = 6;
  fall.loop = true;
  fall.area = {720, 0};
  fall.life = {5, 7};
  fall.direction = {255, 285};
  fall.speed = {120, 190};
  return fall;
}

}  // namespace

Node buildEffectPools(Node parent) {
  const Node effects = parent.child("Effects");
  addSplashPools(effects, "Red", enemyRed);
  // Each skin gets splashes in its own colour, on top of the red ones, so a new skin material
  // needs no change here.
  for (const Material& skin : skinMaterials()) addSplashPools(effects, skin.name, skin.color);
  addPool(effects, {"RedBoxDestroyEffect", buildBoxBurst}, 1);
  return effects;
}

Node buildSeedPool(Node parent, std::string name, std::string_view picture) {
  // Copies the characters into a string, because the pool keeps the builder and a view could
  // outlive the text it points to.
  const auto buildSeed = [picture = std::string(picture)](Node seed) {
    Image& icon = seed.add<Image>(picture);
    icon.size = Vec2(0.42f);
    icon.keepAspect = true;
    icon.order = order::seed;
  };
  return addPool(parent, {std::move(name), buildSeed}, 30);
}

Node addConfetti(Node panel) {
  const Node root = panel.child("Confetti");
  // The aims 66 and 114 mirror each other about 90, as the positions -280 and 280 do about the
  // middle, so the two bursts cross over the panel.
  root.child("Left").at(-280, -120).add<Particles>(confettiBurst(66));
  root.child("Right").at(280, -120).add<Particles>(confettiBurst(114));
  root.child("Fall").at(0, 640).add<Particles>(confettiFall());
  return root;
}

}  // namespace scenes
