/*
 * Small builders for the nodes that scenery and items are made of: a drawn picture, and an unseen
 * box given by two corners.
 */
#include "scenes/board/Props.h"

#include "scenes/board/Geometry.h"
#include "engine/draw/Image.h"
#include "engine/physics/Collider.h"

namespace scenes {

using namespace engine;

Node addPicture(Node parent, std::string_view picture, int order, Color tint) {
  // The name is the part after the last slash. Without a slash, rfind gives npos, which plus 1
  // wraps to 0 and keeps the whole name.
  const Node node = parent.child(std::string(picture.substr(picture.rfind('/') + 1)));
  node.add<Image>(picture, tint).order = order;
  return node;
}

Node addSolid(Node parent, Vec2 lowCorner, Vec2 highCorner) {
  const Node solid = parent.child("Solid").at(Vec3((lowCorner + highCorner) / 2.f, 0));
  solid.add<Collider>(Vec3(highCorner - lowCorner, geometry::colliderDepth));
  return solid;
}

}  // namespace scenes
