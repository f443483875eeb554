/*
 * Builds objects from templates and keeps templates by name in one shared map. instantiate() makes
 * the copy dormant, lets the template fill it in, then wakes it. If building throws, the half-made
 * copy is destroyed at once and the error passed on.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Services.h"
#include "engine/scene/World.h"

#include <map>

namespace engine {

namespace {

struct NamedPrefabs {
  std::map<std::string, Prefab, std::less<>> byName;
};

}  // namespace

ObjectRef instantiate(const Prefab& prefab, ObjectRef parent) {
  if (!prefab) throw std::logic_error("instantiated the empty template \"" + prefab.name + '"');
  const ObjectRef copy = service<World>().create(prefab.name, parent, World::Birth::Dormant);
  try {
    prefab.build(copy);
  } catch (...) {
    World::destroyNow(*copy);
    throw;
  }
  World::wake(*copy);
  return copy;
}

void Prefabs::define(Prefab prefab) {
  // A second template of the same name replaces the first.
  Prefab& slot = service<NamedPrefabs>().byName[prefab.name];
  slot = std::move(prefab);
}

Prefab Prefabs::find(std::string_view name) {
  const auto& byName = service<NamedPrefabs>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? Prefab() : found->second;
}

}  // namespace engine
