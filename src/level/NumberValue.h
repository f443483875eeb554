#pragma once

#include "data/Prelude.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The number of something on a floor, and its label.
class NumberValue final : public Component {
 public:
  int valueNumber = 0;
  ObjectRef numberPos;  ///< The whole label.
  Ref<Text> valueText;
  std::string prefixChar;  ///< "+", "-", "x" or empty. A fighter's label never shows it.

  /// Writes the prefix and the number without its sign.
  void renderValueNumber();

 private:
  void whenStarted() override { renderValueNumber(); }
};

}  // namespace game
