#pragma once

#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// The objects of one figure: its bones, pictures and ragdoll bodies.
///
/// A mirrored puppet has its places and angles negated and only its pictures flipped, because
/// rigid bodies cannot live under a negative scale.
class Puppet final {
 public:
  Puppet(Node root, const Rig& rig, const FigureDef& def);

  /// `clock` drives the pictures that sway by themselves, in seconds.
  void show(RigPose& pose, double clock);
  /// Leaves the limbs as they lie, but unsquashed and with the items of the rig's limp pose.
  void goLimp();

  ObjectRef bone(int index) const { return bones_[index]; }
  ObjectRef slot(int piece) const { return slots_[piece].object; }
  /// From picture units on the rig to local units on this puppet.
  Vec3 toLocal(Vec2 place) const;

 private:
  struct Slot {
    ObjectRef object;
    std::vector<ObjectRef> items;
  };
  struct Swaying {
    ObjectRef object;
    const Rig::Picture* picture;
  };

  Quat turn(float degrees) const;
  void addPiece(const Rig::Piece& piece, const FigureDef& def);
  void addPicture(Node parent, const Rig::Picture& picture, const FigureDef& def);
  void addPart(const Rig::Part& part);
  void showItems(const RigPose& pose);

  const Rig& rig_;
  float facing_;  // 1 to the right, -1 to the left
  Skeleton skeleton_;
  std::vector<ObjectRef> bones_;
  std::vector<Slot> slots_;  // one for each piece
  std::vector<Swaying> swaying_;
};

}  // namespace engine
