#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// A place and a turn in the world, as a simulation knows them. A mirrored object has no such turn,
/// so its pose is that of its mirror image in its own x axis.
struct Pose {
  Vec3 position;
  Quat rotation{1, 0, 0, 0};

  /// With its origin at a point of the object.
  static Pose of(const Object& object, Vec3 localOrigin = {});
  void applyTo(Object& object, Vec3 localOrigin = {}) const;

  bool operator==(const Pose&) const = default;
};

/// The poses of the last two physics steps. Frames fall between steps, and show a blend of them.
class PoseTrack final {
 public:
  explicit PoseTrack(Pose start = {}) : previous_(start), current_(start) {}

  void record(Pose pose);
  /// Does nothing once the object has been shown at rest.
  void show(Object& object, Vec3 localOrigin = {});

 private:
  Pose previous_;
  Pose current_;
  bool isSettled_ = true;
};

/// The directions of the object's axes in the world, mirroring included.
glm::mat3 axesOf(const Object& object);

}  // namespace engine
