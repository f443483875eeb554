/*
 * Builds a stock of inactive copies after a delay and hands out the first free one, growing the
 * stock when none is left.
 */
#include "level/PoolingScript.h"

#include <algorithm>

namespace game {

void PoolingScript::whenStarted() {
  if (amountToPool > 0) after(timedelayCreatPool, [this] { createPool(); });
}

void PoolingScript::createPool() {
  pooledObjects.clear();
  for (int i = 0; i < amountToPool; ++i) addNewPool();
}

ObjectRef PoolingScript::addNewPool() {
  if (!objectToPool) return nullptr;
  // Hidden before the template's parts are built, so a new copy counts as free from the start.
  const auto buildHidden = [this](Node copy) { objectToPool.build(copy.hidden()); };
  return pooledObjects.emplace_back(instantiate({objectToPool.name, buildHidden}, object()));
}

ObjectRef PoolingScript::getPoolGameObject(std::span<const ObjectRef> taken) {
  for (const ObjectRef copy : pooledObjects) {
    // A copy stays free until the caller activates it, so several requests in a row must pass the
    // earlier ones in `taken`.
    if (copy && !copy->isActive() && std::ranges::count(taken, copy) == 0) return copy;
  }
  return addNewPool();
}

}  // namespace game
