/*
 * Runs a number from valueFrom to valueTo and passes each value to the derived class's apply().
 */
#include "ui/tween/TweenScalar.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Image.h"

namespace game {

void TweenScalar::TweenPlay() {
  rewind();
  const auto onUpdate = [this](float value) { apply(value); };
  Tween::value(object(), valueFrom, valueTo, onUpdate, timing());
}

void TweenAlphaTo::apply(float alpha) {
  for (const Ref<Graphic> graphic : object().getAll<Graphic>()) graphic->color.a = alpha;
  if (const Ref<CanvasGroup> group = object().get<CanvasGroup>()) group->alpha = alpha;
}

void TweenFillAmountTo::apply(float amount) {
  if (const Ref<Image> image = object().get<Image>()) image->fillAmount = amount;
}

void TweenFillAmountTo::whenTweenStarts() {
  // Put back before onStart, so listeners find the fill already at its start value.
  apply(valueFrom);
  onStart();
}

void TweenValueTo::whenTweenStarts() {
  // Listeners hear the start first, then the first value.
  onStart();
  onUpdate(valueFrom);
}

}  // namespace game
