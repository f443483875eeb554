#pragma once

#include "data/Prelude.h"

/// One frame of each curved flight. Progress runs from 0 and the flight ends once it has passed 1.
namespace game::Arcs {

struct Path {
  Vec3 start;
  Vec3 destination;
  float maxOffset = 0;  ///< The bulge in world units; for a throw, the extra scale at the middle.

  /// The point on the straight line.
  Vec3 at(float progress) const;
  /// The bulge at that progress. It has the sign of `maxOffset` until the flight is over.
  float bulge(float progress) const;
};

/// The progress a frame later. The pace doubles on the way, so the flight lasts 0.61 × `time`.
float advanceJump(float progress, float time);
float advanceThrow(float progress, float time);

/// Where a jump is: type 0 bulges vertically, any other horizontally.
Vec3 jumpPosition(const Path& path, float progress, int type);
/// The factor on a thrown object's scale, largest at the middle.
float throwScale(const Path& path, float progress);

/// Moves the object and turns its top the way it went.
void moveFacingForward(Object& object, Vec3 position);

}  // namespace game::Arcs
