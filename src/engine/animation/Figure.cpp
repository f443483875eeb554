/*
 * Fetches the rig, puts the node's drawing in one group and hands a new Puppet to its Animator.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"

namespace engine {

Animator& addFigure(Node node, const FigureDef& def) {
  Rig& rig = loadRig(def.rig);
  node.add<SortingGroup>();
  return node.add<Animator>(rig, std::make_unique<Puppet>(node, rig, def));
}

}  // namespace engine
