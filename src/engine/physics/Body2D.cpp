/*
 * Runs debris in a Box2D world apart from the 3D one, where a component gets a body at its first
 * impulse and not before. From then on simulate steps the world and records each body's pose, and
 * animate shows a blend of the last two on the object. A piece points back at its component, so
 * whenDisabled has to take the piece out.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/Services.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Object.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// Holds the pieces that have been pushed.
class DebrisWorld final : public System {
 public:
  b2Body* find(const Body2D& owner) const {
    const auto found = std::ranges::find(pieces_, &owner, &Piece::owner);
    return found == pieces_.end() ? nullptr : found->body;
  }

  b2Body& findOrAdd(const Body2D& owner) {
    if (b2Body* known = find(owner)) return *known;
    const Pose pose = Pose::of(owner.object());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {pose.position.x, pose.position.y};
    def.angularDamping = owner.angularDamping;
    b2Body* body = world_.CreateBody(&def);

    const Vec2 size = owner.size * Vec2(owner.object().worldScale());
    // The body has no fixture to derive a mass from, so it is given that of a solid box: mass 1
    // and sides of 0.5 make an inertia of (0.25 + 0.25) / 12, about 0.042.
    const b2MassData mass{owner.mass, {0, 0}, owner.mass * glm::dot(size, size) / 12};
    body->SetMassData(&mass);
    pieces_.push_back({&owner, body, pose, PoseTrack(pose)});
    return *body;
  }

  void remove(const Body2D& owner) {
    if (b2Body* body = find(owner)) world_.DestroyBody(body);
    std::erase_if(pieces_, [&](const Piece& piece) { return piece.owner == &owner; });
  }

  void simulate(float seconds) override {
    if (pieces_.empty()) return;
    // Read anew at each step, so a change reaches a piece already in flight; mass and damping are
    // read once, in findOrAdd.
    for (const Piece& piece : pieces_) piece.body->SetGravityScale(piece.owner->gravityScale);
    world_.Step(seconds, 1, 1);
    for (Piece& piece : pieces_) {
      const b2Vec2 position = piece.body->GetPosition();
      // The body starts at angle 0 whatever the object's rotation, so its angle is a turn on top
      // of the starting one. The starting z is kept as well.
      const Quat turn = glm::angleAxis(piece.body->GetAngle(), Vec3(0, 0, 1));
      piece.track.record(
          {{position.x, position.y, piece.start.position.z}, turn * piece.start.rotation});
    }
  }

  void animate(float /*scaledSeconds*/) override {
    for (Piece& piece : pieces_) piece.track.show(piece.owner->object());
  }

 private:
  struct Piece {
    const Body2D* owner;  // signs out when it is disabled
    b2Body* body;
    Pose start;
    PoseTrack track;
  };

  b2World world_{{0, -9.81f}};
  std::vector<Piece> pieces_;
};

}  // namespace

void Body2D::addImpulseAt(Vec2 impulse, Vec2 worldPoint) {
  // Without this, a disabled component could sign in again after whenDisabled had removed its
  // piece.
  if (!isLive()) return;
  service<DebrisWorld>().findOrAdd(*this).ApplyLinearImpulse({impulse.x, impulse.y},
                                                             {worldPoint.x, worldPoint.y}, true);
}

Vec2 Body2D::velocity() const {
  const b2Body* body = service<DebrisWorld>().find(*this);
  return body ? Vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : Vec2();
}

void Body2D::whenDisabled() { service<DebrisWorld>().remove(*this); }

}  // namespace engine
