#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which objects a search of the hierarchy visits.
enum class Include { Active, All };

/// What re-parenting leaves unchanged.
enum class Keep { World, Local };

/// A named node of the scene: a transform, its children and its components.
class Object final : public Tracked {
 public:
  /// A new active object, last among the children of `parent` or else of the active scene. To set
  /// fields before components hear of their creation, build with instantiate() instead.
  static ObjectRef create(std::string name, ObjectRef parent = nullptr);
  /// Destroys the object and everything under it, at the end of the frame.
  void destroy();
  /// It, or something above it, is waiting for that.
  bool isDoomed() const;
  /// Moves the object out of its scene, so that it survives scene changes.
  void makePersistent();

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31, for physics

  // Activity

  bool isActive() const { return active_; }
  bool isActiveInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy

  /// A top-level object's parent is its scene's root.
  ObjectRef parent() const { return parent_; }
  /// Makes the object the last child of `parent`, or of the active scene if that is empty.
  void setParent(ObjectRef parent, Keep keep = Keep::World);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isInside(const Object& ancestor) const;  // an object is inside itself

  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws std::out_of_range, naming the object.
  ObjectRef child(int index) const;
  /// `childAt({2, 0})` is child 0 of child 2.
  ObjectRef childAt(std::initializer_list<int> path);
  /// The first direct child of that name, or none.
  ObjectRef findChild(std::string_view childName) const;
  /// The first object of that name anywhere below, active or not, or none.
  ObjectRef findDescendant(std::string_view descendantName) const;
  /// A snapshot, safe to walk while the hierarchy changes.
  std::vector<ObjectRef> children() const;
  /// This object and those under it, parents first.
  std::vector<ObjectRef> hierarchy(Include include = Include::Active);
  /// For walks that change nothing and must not allocate.
  std::span<const std::unique_ptr<Object>> childSpan() const { return children_; }
  /// Whether each child is active in the hierarchy, in child order, so that a walk passes over
  /// those that are off without reaching into them.
  std::span<const std::uint8_t> childActivity() const { return childrenActive_; }

  // Transform. Angles are in degrees.

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  void setLocalEulerAngles(Vec3 angles) { setLocalRotation(fromEuler(angles)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  Quat rotation() const;
  /// The product of the local scales down to here.
  Vec3 worldScale() const;
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 angles) { setRotation(fromEuler(angles)); }
  void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }

  const Mat4& worldMatrix() const {
    if (matrixIsStale_) refreshMatrix();
    return worldMatrix_;
  }
  Vec3 toWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
  Vec3 toLocal(Vec3 worldPoint) const;

  // Components

  /// On an object that is active in the hierarchy, the component is created and enabled at once.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

  /// The first component that is a `T`, or none.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> getAll() const {
    std::vector<Ref<T>> all;
    collect(all);
    return all;
  }
  /// Looks on this object, then under it, depth first.
  template <class T>
  Ref<T> getInChildren(Include include = Include::Active) const {
    if (const Ref<T> own = get<T>()) return own;
    for (const auto& child : children_) {
      if (!child->isIncluded(include)) continue;
      if (const Ref<T> found = child->template getInChildren<T>(include)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> getAllInChildren(Include include = Include::Active) {
    std::vector<Ref<T>> all;
    for (const ObjectRef object : hierarchy(include)) object->collect(all);
    return all;
  }
  /// Looks on this object, then above it.
  template <class T>
  Ref<T> getInParents() const {
    if (const Ref<T> own = get<T>()) return own;
    return parent_ ? parent_->getInParents<T>() : nullptr;
  }
  std::span<const std::unique_ptr<Component>> componentSpan() const { return components_; }

 private:
  friend class Component;
  friend class World;

  Object() = default;

  template <class T>
  void collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
  }
  bool isIncluded(Include include) const { return active_ || include == Include::All; }

  Component& attach(std::unique_ptr<Component> component);
  void adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> detach();
  void refreshActivity();
  /// Returns whether this object's own activity in the hierarchy changed.
  bool spreadActivity(std::vector<Ref<Component>>& affected);
  void markMoved();
  void refreshMatrix() const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::uint8_t> childrenActive_;  // beside children_
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix_{1};
  mutable bool matrixIsStale_ = true;

  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // still being built: nothing under it has been told it exists
  bool doomed_ = false;
};

}  // namespace engine
