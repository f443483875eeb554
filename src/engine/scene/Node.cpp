/*
 * Chainable setters that change the one object behind the handle and return a copy of the handle,
 * not of the object; rotated() replaces all three angles, setting x and y to zero.
 */
#include "engine/scene/Node.h"

namespace engine {

Node Node::at(Vec3 localPosition) const {
  object_->setLocalPosition(localPosition);
  return *this;
}

Node Node::scaled(Vec3 scale) const {
  object_->setLocalScale(scale);
  return *this;
}

Node Node::rotated(float degrees) const {
  object_->setLocalEulerAngles({0, 0, degrees});
  return *this;
}

Node Node::hidden() const {
  object_->setActive(false);
  return *this;
}

Node Node::tagged(std::string tag) const {
  object_->tag = std::move(tag);
  return *this;
}

Node Node::onLayer(int layer) const {
  object_->layer = layer;
  return *this;
}

}  // namespace engine
