/*
 * Keeps the object tree and calls the hooks of its components. A component that becomes live is
 * enlisted as unstarted; runStarts() starts it and enlists it again, this time in the phase lists
 * that run() goes through. Destruction asked for with doom() is queued until destroyDoomed(). The
 * lists hold handles, not owners, so each entry is checked before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Errors.h"

namespace engine {

// The root is made by hand because create() needs a parent. It is marked active before the first
// children refresh their activity under it.
World::World() : root_(new Object) {
  root_->name = "Root";
  root_->activeInHierarchy_ = true;
  persistentRoot_ = create("Persistent", *root_, Birth::Awake);
  activeScene = create("Untitled", *root_, Birth::Awake);
}

Object& World::parentOrScene(ObjectRef parent) {
  return parent == nullptr ? *activeScene : *parent;
}

ObjectRef World::create(std::string name, ObjectRef parent, Birth birth) {
  std::unique_ptr<Object> owned(new Object);
  Object& object = *owned;
  object.name = std::move(name);
  // Dormancy is set before the object joins the tree and refreshes its activity, or its components
  // could notice too early.
  object.dormant_ = birth == Birth::Dormant;
  parentOrScene(parent).adopt(std::move(owned));
  object.refreshActivity();
  return object;
}

void World::wake(Object& object) {
  object.dormant_ = false;
  object.refreshActivity();
}

void World::destroyDoomed() {
  // By index, since one destruction may ask for another.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
      Component* component = doomedComponents_[i].get();
      // Empty if an earlier entry already destroyed it, as when one component was doomed twice.
      if (!component) continue;
      component->retire();
      std::erase_if(component->object().components_,
                    [component](const auto& owned) { return owned.get() == component; });
    }
    doomedComponents_.clear();
    // A component doomed during these destructions is left for the next round of the outer loop.
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
      if (Object* object = doomedObjects_[i].get()) destroyNow(*object);
    }
    doomedObjects_.clear();
  }
}

void World::destroyNow(Object& object) {
  object.doomed_ = true;
  // The handles are gathered first, since retiring one component may destroy another.
  for (const Ref<Component> component : object.getAllInChildren<Component>(Include::All)) {
    if (component) component->retire();
  }
  object.detach();
}

void World::enlist(Component& component) {
  if (!component.started_) {
    unstarted_.emplace_back(component);
    return;
  }
  for (std::size_t phase = 0; phase < byPhase_.size(); ++phase) {
    const auto bit = Component::bit(static_cast<Component::Phase>(phase));
    // A component that goes off and on again between two passes is still listed. The bit keeps it
    // from being listed twice and called twice in a frame.
    if ((component.listedPhases_ | component.skippedPhases_) & bit) continue;
    component.listedPhases_ |= bit;
    byPhase_[phase].emplace_back(component);
  }
}

void World::runStarts() {
  // By index, so that what a start brings into being starts in this frame too.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // One that is not live is dropped here, and is enlisted again when it becomes live.
    if (!component || component->started_ || !component->live_) continue;
    if (component->doomed_ || component->object().isDoomed()) continue;
    // Set before enlist(), which would otherwise put the component back among the unstarted.
    component->started_ = true;
    enlist(*component);
    Errors::contain(component->object().name, [component] { component->whenStarted(); });
  }
  unstarted_.clear();
}

void World::run(Component::Phase phase, void (Component::*hook)()) {
  auto& listed = byPhase_[static_cast<std::size_t>(phase)];
  // The count is fixed, so a component listed during this pass is first called in the next one.
  const std::size_t count = listed.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = listed[i].get();
    if (!component || !component->live_) continue;
    try {
      (component->*hook)();
    } catch (...) {
      Errors::reportCurrent(component->object().name);
    }
  }

  const auto bit = Component::bit(phase);
  // Entries are removed only after the loop, which goes by index. Clearing the bit lets enlist()
  // list the component again later.
  std::erase_if(listed, [bit](Ref<Component> component) {
    if (!component) return true;
    if (component->live_ && !(component->skippedPhases_ & bit)) return false;
    component->listedPhases_ &= ~bit;
    return true;
  });
}

void World::tellPaused(bool paused) {
  tellAll([paused](Component& component) { component.whenPaused(paused); });
}

void World::tellFocused(bool focused) {
  tellAll([focused](Component& component) { component.whenFocused(focused); });
}

void World::tellQuitting() {
  tellAll([](Component& component) { component.whenQuitting(); });
}

void World::tellAll(const std::function<void(Component&)>& tell) {
  for (const Ref<Component> component : root_->getAllInChildren<Component>()) {
    // An earlier listener may have destroyed this one, and a component that is not yet created is
    // not told.
    if (!component || !component->created_) continue;
    Errors::contain(component->object().name, [&] { tell(*component); });
  }
}

}  // namespace engine
