/*
 * Collects the graphics once, at creation, and hands the outliner the same pointer on enabling and
 * disabling, because removal matches by pointer; without an outliner both do nothing.
 */
#include "ui/OutlinerObject.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Scenes.h"

namespace game {

void OutlinerObject::whenCreated() {
  outliner = Scenes::find<Outliner>();
  outlinedObject = std::make_shared<Outliner::OutlinedObject>(
      Outliner::OutlinedObject{object().getAllInChildren<Graphic>()});
}

void OutlinerObject::whenEnabled() {
  if (outliner) outliner->AddOutlinedObject(outlinedObject);
}

void OutlinerObject::whenDisabled() {
  if (outliner) outliner->RemoveOutlinedObject(outlinedObject);
}

}  // namespace game
