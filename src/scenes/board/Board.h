#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

namespace game {
class PrefabsList;
}

namespace scenes {

/// What the rest of the gameplay scene binds to.
struct Board {
  engine::Ref<engine::Camera> camera;  // on the rig that `CameraFollow` moves
  engine::ObjectRef effects;           // a pool for each named effect
  engine::ObjectRef coinSeeds;         // the pools of flying coins and gems
  engine::ObjectRef gemSeeds;
};

/// Builds all that levels are played on: the camera rig, both tower sets in their lands, the level
/// and drag controllers and the pools. The captions, which are on the canvas, are left to bind.
Board buildBoard(engine::Node scene);

/// Fills in every object template and the skin materials, leaving the level lists alone.
void fillTemplates(game::PrefabsList& prefabs);

}  // namespace scenes
