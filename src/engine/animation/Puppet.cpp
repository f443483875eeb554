/*
 * Builds a tree of scene objects from a rig and moves it to match a pose. The constructor makes
 * the bones first, then the layers of pictures, then the bodies, since the later steps look up
 * bones in the list filled before them. For a new pose, show() lets the Skeleton settle the angles
 * and then writes them to the bones. Facing is applied as places and angles leave the rig, so the
 * rig itself holds no mirrored values.
 */
#include "engine/animation/Puppet.h"

#include "engine/draw/Image.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Collider::Shape shapeOf(const Rig::Part& part) {
  if (part.isBox) return Collider::Shape::Box;
  // Only a part taller than it is wide becomes a capsule: 10 by 30 gives one, 30 by 30 a sphere.
  return part.size.y > part.size.x ? Collider::Shape::Capsule : Collider::Shape::Sphere;
}

}  // namespace

Puppet::Puppet(Node root, const Rig& rig, const FigureDef& def)
    : rig_(rig), facing_(def.mirrored ? -1 : 1), skeleton_(rig) {
  for (const Rig::Bone& bone : rig.bones) {
    const Node parent = bone.parent == noIndex ? root : Node(bones_[bone.parent]);
    bones_.push_back(parent.child(bone.name).at(toLocal(bone.at)));
  }
  for (const Rig::Piece& piece : rig.pieces) addPiece(piece, def);
  if (!def.ragdoll) return;
  for (const Rig::Part& part : rig.ragdoll) addPart(part);
}

void Puppet::show(RigPose& pose, double clock) {
  skeleton_.solve(pose);
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Object& bone = *bones_[i];
    bone.setLocalPosition(toLocal(rig_.bones[i].at + pose.bones[i].offset));
    bone.setLocalRotation(turn(skeleton_.localAngle(static_cast<int>(i))));
    bone.setLocalScale(Vec3(pose.bones[i].scale, 1));
  }
  for (const auto& [object, picture] : swaying_) {
    // With a period of 2 seconds, a clock of 0.5 gives a quarter circle and so the full sway.
    const double phase = 2 * std::numbers::pi * clock / picture->sway.period;
    const float sway = picture->sway.degrees * static_cast<float>(std::sin(phase));
    if (object) object->setLocalRotation(turn(picture->angle + sway));
  }
  showItems(pose);
}

void Puppet::goLimp() {
  for (const ObjectRef bone : bones_) bone->setLocalScale(Vec3(1));
  showItems(rig_.limp);
}

Vec3 Puppet::toLocal(Vec2 place) const {
  return Vec3(place.x * facing_, place.y, 0) / pixelsPerUnit;
}

Quat Puppet::turn(float degrees) const {
  return glm::angleAxis(glm::radians(degrees * facing_), Vec3(0, 0, 1));
}

void Puppet::addPiece(const Rig::Piece& piece, const FigureDef& def) {
  // The slot is added before its pictures because addPicture takes their order from the length of
  // this list, so the first piece draws at order 1.
  Slot& slot = slots_.emplace_back();
  const Node bone = bones_[piece.bone];
  for (const Rig::Picture& picture : piece.pictures) addPicture(bone, picture, def);
  if (piece.items.empty()) return;

  slot.object = bone.child(piece.name);
  for (const Rig::Item& item : piece.items) {
    slot.items.push_back(Node(slot.object).child(item.name).hidden());
    for (const Rig::Picture& picture : item.pictures) addPicture(slot.items.back(), picture, def);
  }
}

void Puppet::addPicture(Node parent, const Rig::Picture& picture, const FigureDef& def) {
  const Node node = parent.child(picture.name).at(toLocal(picture.at));
  node.scaled({picture.scale.x * facing_, picture.scale.y, 1}).rotated(picture.angle * facing_);
  // Keeps a pointer into the rig, whose picture lists must stay put while the puppet lives.
  if (picture.sway.degrees != 0) swaying_.push_back({node, &picture});

  Image& image = node.add<Image>(picture.name);
  image.order = static_cast<int>(slots_.size());
  if (picture.tint.empty()) return;
  const auto chosen = def.materials.find(picture.tint);
  image.material = chosen != def.materials.end()
                       ? chosen->second
                       : Material{picture.tint, rig_.tints.at(picture.tint)};
}

void Puppet::addPart(const Rig::Part& part) {
  const Node bone = bones_[part.bone];
  const Vec3 size = Vec3(part.size, part.size.x) / pixelsPerUnit;
  Body& body = bone.add<Body>();
  body.mass = part.mass;
  body.setKinematic(true);
  bone.add<Collider>(size, toLocal(part.center)).shape = shapeOf(part);
  if (part.joinedTo == noIndex) return;

  const Vec2 swing = part.swing * facing_;
  CharacterJoint& joint = bone.add<CharacterJoint>();
  joint.connectedBody = bones_[rig_.ragdoll[part.joinedTo].bone]->get<Body>();
  // Mirroring negates the limits and so swaps them: -30 to 60 becomes 30 and -60, which min and
  // max put in order again.
  joint.lowLimit = std::min(swing.x, swing.y);
  joint.highLimit = std::max(swing.x, swing.y);
}

void Puppet::showItems(const RigPose& pose) {
  for (std::size_t piece = 0; piece < slots_.size(); ++piece) {
    if (!rig_.pieces[piece].isPosed) continue;
    int index = 0;
    // An item of noIndex equals no position, so it hides all the items of the slot.
    for (const ObjectRef item : slots_[piece].items) item->setActive(index++ == pose.items[piece]);
  }
}

}  // namespace engine
