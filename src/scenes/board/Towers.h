#pragma once

#include "data/StaticKeyEnum.h"
#include "engine/scene/Prefab.h"

namespace scenes {

/// A tower set, standing on its origin. Its children are the backdrop, the towers with their empty
/// floor roots, the parking area and the ground border.
engine::Node buildTowerSet(engine::Node map, game::StaticKeyEnum::TowerType type,
                           engine::ObjectRef camera);

/// A floor, in the theme of the tower it is built in. Its children hold its two highlights, its two
/// looks (without and with the roof) and its four anchors.
engine::Prefab floorTemplate();

}  // namespace scenes
