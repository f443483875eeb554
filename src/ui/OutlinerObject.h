#pragma once

#include "ui/Outliner.h"

namespace game {

/// Keeps the graphics of its object, and of those under it, in the scene's outliner while enabled.
class OutlinerObject final : public Component {
 public:
  Ref<Outliner> outliner;
  Outliner::OutlinedObjectPtr outlinedObject;

 private:
  void whenCreated() override;
  void whenEnabled() override;
  void whenDisabled() override;
};

}  // namespace game
