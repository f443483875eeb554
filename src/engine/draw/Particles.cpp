/*
 * Plays effects whose particles are never stored. The state of a run is a seed and a start time;
 * `particle` recomputes any one of them from these, its index and the clock, and painting, listing
 * and the check for the end all go through it. `play` has to come first, as until then there are
 * no particles. Calling it again restarts the effect with a new seed.
 */
#include "engine/draw/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "engine/draw/atlas/Atlas.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Seeds of their own, so that adding an effect changes none of the game's dice.
struct ParticleSeeds {
  RandomStream stream{0x9e3779b97f4a7c15};
};

float within(RandomStream& random, Vec2 range) { return random.range(range.x, range.y); }

Vec2 heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Flight {
  Vec2 offset;
  Vec2 velocity;
};

Flight fly(const ParticleDef& def, Vec2 launch, float age) {
  // Tiny drags take the plain formula, since the other divides by drag.
  if (def.drag < 0.01f) {
    return {launch * age + def.gravity * (age * age / 2), launch + def.gravity * age};
  }
  // Solves for a pull towards the terminal velocity. From rest with gravity -10 and drag 2, that
  // is -5; after a second the speed is about -4.32 and the offset about -2.84.
  const Vec2 terminal = def.gravity / def.drag;
  const float left = std::exp(-def.drag * age);
  return {terminal * age + (launch - terminal) * ((1 - left) / def.drag),
          terminal + (launch - terminal) * left};
}

}  // namespace

struct Particles::Particle {
  const Picture* picture = nullptr;
  Color color;
  Vec2 position;
  Vec2 facing;
  float width = 0;
};

Particles::Particles(ParticleDef def) : def_(std::move(def)) {
  auto& atlas = service<Atlas>();
  for (const std::string& name : def_.pictures) pictures_.push_back(&atlas.picture(name));
  // The fallbacks keep both lists filled, because a pick takes a remainder by the list's size.
  if (pictures_.empty()) pictures_.push_back(&atlas.white());
  if (def_.colors.empty()) def_.colors.emplace_back();
}

void Particles::play() {
  seed_ = service<ParticleSeeds>().stream.next();
  startedAt_ = Time::now();
}

std::vector<Vec3> Particles::positions() const {
  std::vector<Vec3> positions;
  for (int index = 0; index < def_.count; ++index) {
    if (const auto living = particle(index)) positions.emplace_back(living->position, 0);
  }
  return positions;
}

void Particles::paint(Painter& painter, const std::optional<Box>& /*area*/) const {
  // Copied before the loop overwrites the brush, so that each particle is placed and tinted from
  // the emitter and not from the one before it.
  const Placement emitter = painter.brush.placement;
  const Color tint = painter.brush.color;
  painter.brush.additive = def_.additive;
  for (int index = 0; index < def_.count; ++index) {
    const auto living = particle(index);
    if (!living) continue;
    const Picture& picture = *living->picture;
    // The length of one picture unit: a width of 0.2 over 50 units gives 0.004. The other axis is
    // this one turned by a quarter, which keeps the proportions.
    const Vec2 along = living->facing * (living->width / picture.size.x);
    painter.brush.placement = emitter * Placement{living->position, along, {-along.y, along.x}};
    painter.brush.color = tint * living->color;
    painter.whole(picture, {-picture.pivot, picture.size - picture.pivot});
  }
}

void Particles::update() {
  // Until emission ends, a moment without living particles may just lie between two births. Twelve
  // over 3 seconds are born 0.25 apart, the last at 2.75.
  if (!deactivateWhenDone || def_.loop || Time::now() - *startedAt_ < def_.emitTime) return;
  for (int index = 0; index < def_.count; ++index) {
    if (particle(index)) return;
  }
  object().setActive(false);
}

std::optional<Particles::Particle> Particles::particle(int index) const {
  if (!startedAt_) return std::nullopt;
  // The draws must come in the same order at every age, or a particle would jump between frames.
  RandomStream random(RandomStream(seed_ + index).next());
  const float life = within(random, def_.life);
  const double sinceBirth = Time::now() - *startedAt_ - double{def_.emitTime} * index / def_.count;
  if (life <= 0 || sinceBirth < 0 || (!def_.loop && sinceBirth >= life)) return std::nullopt;

  // Life is drawn before this and so stays the same through all rebirths, which lets a division
  // count them. With a life of 0.5, 1.2 seconds make two rebirths and an age of 0.2; the count
  // then reseeds the rest.
  const auto rebirths = static_cast<std::uint64_t>(sinceBirth / life);
  random = RandomStream(RandomStream(random.next() + rebirths).next());
  const auto age = static_cast<float>(std::fmod(sinceBirth, life));
  const auto pick = [&](const auto& list) { return list[random.next() % list.size()]; };

  const Vec2 birthplace = def_.area * Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
  const Vec2 direction = heading(within(random, def_.direction));
  const Flight flight = fly(def_, direction * within(random, def_.speed), age);
  // Those that spin start at any angle; the others stay upright.
  const float firstAngle = def_.spin == Vec2() ? 0 : random.range(0.f, 360.f);
  Particle living{.picture = pick(pictures_),
                  .color = pick(def_.colors),
                  .position = birthplace + flight.offset,
                  .facing = heading(firstAngle + within(random, def_.spin) * age),
                  .width = within(random, def_.size) * std::lerp(1.f, def_.endScale, age / life)};
  if (def_.alignToMotion) {
    const Vec2 motion = normalizedOrZero(flight.velocity);
    living.facing = motion == Vec2() ? direction : motion;
  }
  // With a fadeOut of 0.3, a particle at 85% of its life has half its alpha.
  if (def_.fadeOut > 0) living.color.a *= std::min((1 - age / life) / def_.fadeOut, 1.f);
  return living;
}

}  // namespace engine
