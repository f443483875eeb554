#pragma once

#include "data/Prelude.h"

namespace game {

/// Receives the events of the animator on its object. The receivers have nothing to do, because
/// fights read the events' times beforehand; an event that has none is a slip in a clip file, and
/// is logged.
class ScriptEvent final : public Component {
 public:
  void eventCall() {}
  void eventDamageCall() {}
  void eventEndDamage() {}

 private:
  void whenCreated() override;
};

}  // namespace game
