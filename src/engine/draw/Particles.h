#pragma once

#include "engine/draw/Graphic.h"

#include <string>
#include <vector>

namespace engine {

struct Picture;

/// Each Vec2 marked as a range is (lowest, highest). Lengths are in the object's local units.
struct ParticleDef {
  std::vector<std::string> pictures;  // one is picked for each particle
  std::vector<Color> colors;          // likewise; white without any
  int count = 12;
  float emitTime = 0;      // seconds over which they are born; 0 is one burst
  bool loop = false;       // each is born again when it dies
  Vec2 area;               // the box they are born in
  Vec2 life{0.5f, 0.5f};   // range, seconds
  Vec2 direction{0, 360};  // range, degrees anticlockwise from +x
  Vec2 speed{1, 1};        // range
  Vec2 size{0.2f, 0.2f};   // range, the picture's width
  Vec2 spin;               // range, degrees a second
  Vec2 gravity;
  float drag = 0;        // a second
  float endScale = 1;    // its size at death against its size at birth
  float fadeOut = 0.3f;  // the last share of its life, over which it fades
  bool alignToMotion = false;
  bool additive = false;
};

/// Particles in their object's local space. They play from the start each time it is enabled.
class Particles final : public Graphic {
 public:
  explicit Particles(ParticleDef def);

  /// Deactivates the object when the last particle has died, which hands it back to its pool.
  bool deactivateWhenDone = false;

  void play();
  /// Where the living particles are now, in local space.
  std::vector<Vec3> positions() const;

  void paint(Painter& painter, const std::optional<Box>& area) const override;

 private:
  struct Particle;

  void whenEnabled() override { play(); }
  void update() override;

  /// Worked out from the seed and the time alone, so particles cost nothing until they are drawn.
  std::optional<Particle> particle(int index) const;

  ParticleDef def_;
  std::vector<const Picture*> pictures_;
  std::uint64_t seed_ = 0;
  std::optional<double> startedAt_;
};

}  // namespace engine
