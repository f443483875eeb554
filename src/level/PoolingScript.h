#pragma once

#include "data/Prelude.h"
#include "engine/scene/Prefab.h"

#include <span>
#include <vector>

namespace game {

/// Copies of one template, made ahead of need as children of its object. A copy is free while it is
/// inactive, so nothing has to be handed back.
class PoolingScript final : public Component {
 public:
  std::vector<ObjectRef> pooledObjects;
  Prefab objectToPool;
  int amountToPool = 0;
  float timedelayCreatPool = 0.5f;  ///< Seconds from the start.

  void createPool();
  /// None without a template.
  ObjectRef addNewPool();
  /// A free copy that is not among `taken`, made now if need be. The caller activates it.
  ObjectRef getPoolGameObject(std::span<const ObjectRef> taken = {});

 private:
  void whenStarted() override;
};

}  // namespace game
