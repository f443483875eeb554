/*
 * Writes a label as at most one prefix character and the absolute value, so -5 with prefix "x"
 * reads x5.
 */
#include "level/NumberValue.h"

#include "data/StaticVar.h"
#include "level/Fighter.h"
#include "engine/draw/Text.h"

#include <cstdlib>

namespace game {

void NumberValue::renderValueNumber() {
  const std::string_view prefix =
      object().get<Fighter>() ? "" : StaticVar::trim(prefixChar).substr(0, 1);
  valueText->setText(fmt::format("{}{}", prefix, std::llabs(valueNumber)));
}

}  // namespace game
