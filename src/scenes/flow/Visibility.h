#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace scenes {

/// Tells when its object appears and when it goes.
class Visibility final : public engine::Component {
 public:
  engine::Event<bool> changed;

 private:
  void whenEnabled() override { changed(true); }
  void whenDisabled() override { changed(false); }
};

}  // namespace scenes
