// A number changes at once, and its label catches up.

#include "level/LoadMapController.h"
#include "level/NumberValue.h"
#include "level/PlayerCharacterController.h"
#include "engine/draw/Text.h"

namespace game {

Sequence LoadMapController::changeValue(Ref<Text> textValue, int oldValue, int newValue,
                                        float timeDelay) {
  constexpr long long kMostSteps = 15;
  co_await physicsStep();
  co_await seconds(timeDelay);
  const long long offset = 1LL * newValue - oldValue;
  const long long steps = std::min(std::abs(offset), kMostSteps);
  for (long long i = 0; i < steps && textValue; ++i) {
    const float counted = static_cast<float>(i * offset) / static_cast<float>(steps);
    textValue->setText(std::to_string(roundToInt(counted + static_cast<float>(oldValue))));
    co_await physicsStep();
    if (steps < kMostSteps) co_await physicsStep();
  }
  if (textValue) textValue->setText(std::to_string(newValue));
}

void LoadMapController::addToNumber(Hero hero, long long gain, float timeDelay) {
  NumberValue& label = *hero->numberValueScript;
  const int before = std::exchange(label.valueNumber, saturate(label.valueNumber + gain));
  // A slow count that ended after a quick one would leave the wrong number showing.
  countUp_.stop();
  countUp_ = start(changeValue(label.valueText, before, label.valueNumber, timeDelay));
}

}  // namespace game
