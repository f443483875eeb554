#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Owns the tree of objects and takes its components through the frame.
class World final {
 public:
  /// A dormant object can be built on without any component under it noticing, until wake().
  enum class Birth { Awake, Dormant };

  World();

  Object& root() { return *root_; }
  ObjectRef persistentRoot() const { return persistentRoot_; }
  /// Throws if `parent` is gone.
  Object& parentOrScene(ObjectRef parent);

  ObjectRef create(std::string name, ObjectRef parent, Birth birth);
  static void wake(Object& object);

  /// The root of the scene that new top-level objects join.
  ObjectRef activeScene;

  void doom(Object& object) { doomedObjects_.emplace_back(object); }
  void doom(Component& component) { doomedComponents_.emplace_back(component); }
  void destroyDoomed();
  /// Only while none of its components' code is running.
  static void destroyNow(Object& object);

  /// Takes note of a component that has become live.
  void enlist(Component& component);
  void runStarts();
  void runFixedUpdates() { run(Component::Phase::FixedUpdate, &Component::fixedUpdate); }
  void runUpdates() { run(Component::Phase::Update, &Component::update); }
  void runLateUpdates() { run(Component::Phase::LateUpdate, &Component::lateUpdate); }

  void tellPaused(bool paused);
  void tellFocused(bool focused);
  void tellQuitting();

 private:
  void run(Component::Phase phase, void (Component::*hook)());
  void tellAll(const std::function<void(Component&)>& tell);

  std::unique_ptr<Object> root_;
  ObjectRef persistentRoot_;

  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, 3> byPhase_;
  std::vector<ObjectRef> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
