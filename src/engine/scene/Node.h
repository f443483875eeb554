#pragma once

#include "engine/scene/Object.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// The builder that scenes and templates are written with: a handle with chainable setters.
///
///     Node door = gate.child("Door").at(0.4f, 0).hidden();
///     door.add<Image>("objects/door").order = 2;
class Node final {
 public:
  Node(ObjectRef object) : object_(object) {}
  Node(Object& object) : object_(object) {}

  /// Adds a last child.
  Node child(std::string name) const { return Object::create(std::move(name), object_); }

  Node at(Vec3 localPosition) const;
  Node at(float x, float y, float z = 0) const { return at({x, y, z}); }
  Node scaled(Vec3 scale) const;
  Node scaled(float scale) const { return scaled(Vec3(scale)); }
  /// Anticlockwise in the picture's plane.
  Node rotated(float degrees) const;
  Node hidden() const;
  Node tagged(std::string tag) const;
  Node onLayer(int layer) const;

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) const {
    return object_->add<T>(std::forward<Arguments>(arguments)...);
  }

  /// The first `T` built so far on or under this node. Throws if there is none.
  template <class T>
  T& find() const {
    if (const Ref<T> found = object_->getInChildren<T>(Include::All)) return *found;
    throw std::logic_error(object_->name + " holds no " + typeid(T).name());
  }

  ObjectRef ref() const { return object_; }
  operator ObjectRef() const { return object_; }
  Object* operator->() const { return &*object_; }

 private:
  ObjectRef object_;
};

}  // namespace engine
