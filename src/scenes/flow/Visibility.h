#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace scenes {

/// Tells when its object appears and when it goes.
class Visibility final : public engine::Component {
 public:
  engine::Event<bool> changed;

 private:
  void whenEnabled() override { changed(true); }
  void whenDisabled() override { changed(false); }
};

/// Keeps `standIn` shown whenever `other` is not.
inline void showUnless(engine::ObjectRef standIn, engine::ObjectRef other) {
  other->add<Visibility>().changed.add(standIn,
                                       [standIn](bool isShown) { standIn->setActive(!isShown); });
}

}  // namespace scenes
