#pragma once

#include "engine/draw/Graphic.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace engine {

class Animator;

struct FigureDef {
  std::string rig;        // its name under assets/animation
  bool mirrored = false;  // faces left
  bool ragdoll = false;   // with the rig's bodies and joints, kinematic until they are let go
  /// Used in place of the rig's tints of these names.
  std::map<std::string, Material> materials;
};

/// Builds a rig's bones and pictures under `node`, in world units and drawn as one SortingGroup,
/// and gives `node` the animator that moves them. Throws AssetError if the rig is broken.
Animator& addFigure(Node node, const FigureDef& def);

}  // namespace engine
