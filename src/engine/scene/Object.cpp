/*
 * Keeps the tree of scene objects consistent: who owns whom, what is active and where things
 * stand. Parents own their children, so re-parenting detaches an object from one list and adopts
 * it into another. Activity is pushed down the tree first and components are told afterwards,
 * while world matrices are only marked stale on a change and rebuilt when read. children_ and
 * childrenActive_ run in parallel, so an edit to the order or length of one must be made to the
 * other.
 */
#include "engine/scene/Object.h"

#include "engine/core/Services.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace {

// The starting object is taken even if it is inactive. Below it, an inactive child hides its whole
// subtree from an Active search.
void gather(Object& object, Include include, std::vector<ObjectRef>& found) {
  found.emplace_back(object);
  for (const auto& child : object.childSpan()) {
    if (child->isActive() || include == Include::All) gather(*child, include, found);
  }
}

}  // namespace

ObjectRef Object::create(std::string name, ObjectRef parent) {
  return service<World>().create(std::move(name), parent, World::Birth::Awake);
}

void Object::destroy() {
  if (!std::exchange(doomed_, true)) service<World>().doom(*this);
}

bool Object::isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }

void Object::makePersistent() { setParent(service<World>().persistentRoot()); }

// Activity

void Object::setActive(bool active) {
  active_ = active;
  refreshActivity();
}

void Object::refreshActivity() {
  std::vector<Ref<Component>> affected;
  if (spreadActivity(affected) && parent_) {
    parent_->childrenActive_[siblingIndex()] = activeInHierarchy_;
  }
  // Hooks run only now that the flags are settled. They may switch things off again, so create()
  // and refreshLiveness() read the state afresh. Two passes put these creations before the first
  // enabling.
  for (const Ref<Component> component : affected) {
    if (component) component->create();
  }
  for (const Ref<Component> component : affected) {
    if (component) component->refreshLiveness();
  }
}

bool Object::spreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on what lies above only through this flag, so if it stands, nothing below
  // needs a visit. Under a child that is itself switched off, the walk ends at once.
  if (active == activeInHierarchy_) return false;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->stopSequences();
    affected.emplace_back(*component);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->spreadActivity(affected))
      childrenActive_[i] = children_[i]->activeInHierarchy_;
  }
  return true;
}

// Hierarchy

void Object::setParent(ObjectRef parent, Keep keep) {
  Object& target = service<World>().parentOrScene(parent);
  if (&target == parent_) return;
  if (target.isInside(*this)) throw std::logic_error(name + " cannot be put inside itself");

  // Read before detach(), which cuts the link to the old parent that these values depend on.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();
  target.adopt(detach());
  if (keep == Keep::World) {
    setPosition(oldPosition);
    setRotation(oldRotation);
    const Vec3 inherited = target.worldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's scale is
      // 0, no local value could restore the old size, so the local scale stays as it was.
      if (inherited[axis] != 0) localScale_[axis] = oldScale[axis] / inherited[axis];
    }
    markMoved();
  }
  // adopt() noted the activity the object had in its old place; the new parent may call for
  // another.
  refreshActivity();
}

void Object::adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->markMoved();
  childrenActive_.push_back(child->activeInHierarchy_);
  children_.push_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
  const int index = siblingIndex();
  const auto place = parent_->children_.begin() + index;
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_->childrenActive_.erase(parent_->childrenActive_.begin() + index);
  parent_ = nullptr;
  return self;
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  // From the end, where the newest are.
  const auto& siblings = parent_->children_;
  const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  // With five siblings, the last one gives a distance of 5 and so the index 4.
  return static_cast<int>(siblings.rend() - found) - 1;
}

void Object::setSiblingIndex(int index) {
  const int fromIndex = siblingIndex();
  const int toIndex = std::clamp(index, 0, parent_->childCount() - 1);
  const auto move = [&](auto& siblings) {
    const auto from = siblings.begin() + fromIndex;
    const auto to = siblings.begin() + toIndex;
    // Those in between shift by one: moving 0 to 2 turns A B C D into B C A D, and moving 3 to 1
    // turns it into A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  };
  move(parent_->children_);
  move(parent_->childrenActive_);
}

bool Object::isInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

ObjectRef Object::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", name, index));
  }
  return *children_[index];
}

ObjectRef Object::childAt(std::initializer_list<int> path) {
  ObjectRef reached = this;
  for (const int index : path) reached = reached->child(index);
  return reached;
}

ObjectRef Object::findChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return *child;
  }
  return nullptr;
}

// Depth first, so a match deep under the first child wins over a later direct child.
ObjectRef Object::findDescendant(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return *child;
    if (const ObjectRef found = child->findDescendant(descendantName)) return found;
  }
  return nullptr;
}

std::vector<ObjectRef> Object::children() const {
  std::vector<ObjectRef> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.emplace_back(*child);
  return all;
}

std::vector<ObjectRef> Object::hierarchy(Include include) {
  std::vector<ObjectRef> all;
  gather(*this, include, all);
  return all;
}

// Transform

void Object::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markMoved();
}

void Object::setLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  markMoved();
}

void Object::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markMoved();
}

Quat Object::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::worldScale() const {
  return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse.
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

// Undone level by level, since a matrix with an axis scaled to nothing has no inverse.
Vec3 Object::toLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
  Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
  // At top level with position 1, scale 2 and no rotation, world 5 becomes (5 - 1) / 2 = 2. An
  // axis scaled to 0 gives 0.
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale_[axis] != 0 ? local[axis] / localScale_[axis] : 0;
  }
  return local;
}

// Everything under a stale object is stale already.
void Object::markMoved() {
  if (std::exchange(matrixIsStale_, true)) return;
  for (const auto& child : children_) child->markMoved();
}

void Object::refreshMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                   Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
  // Reading the parent's matrix refreshes it first, so a fresh object never sits under a stale
  // one. That is what lets markMoved() stop early.
  worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
  matrixIsStale_ = false;
}

// Components

Component& Object::attach(std::unique_ptr<Component> component) {
  // The reference stays good if a hook adds more components and the vector grows, because the
  // component itself does not move. object_ is set before the first hook, which may call object().
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  attached.whenAttached();
  attached.create();
  attached.refreshLiveness();
  return attached;
}

}  // namespace engine
