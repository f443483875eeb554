/*
 * Builds a row of six steps under a line of text and enters it in the controller's list, through
 * which the controller can reach it later.
 */
#include "scenes/flow/ProgressStrip.h"

#include "flow/GameplayController.h"

namespace scenes {
namespace {

constexpr int kSteps = 6;
constexpr float kStepSpacing = 38;

// Stacks the three pictures of a step on one spot, and just the first is visible to begin with.
void addStep(Node track, float x) {
  const Node step = kit::box(track, "Step", kit::at(x, 0, 32, 32));
  kit::icon(step, "ui/mark/stepAhead", {}, 24);
  kit::pulse(kit::icon(step, "ui/mark/stepCurrent", {}, 34), 1.12f).hidden();
  kit::icon(step, "ui/mark/tick", {}, 28).hidden();
}

}  // namespace

Node addProgressStrip(Node parent, Vec2 position, Vec2 anchor) {
  const Node strip =
      kit::box(parent, "ProgressStrip", kit::at(position.x, position.y, 220, 80, anchor));
  kit::label(strip, "", {.rect = kit::at(0, 20, 240, 42), .size = 34});
  // Six steps have five gaps: 38 * 5 = 190, so the steps run from -95 to 95.
  const float length = kStepSpacing * (kSteps - 1);
  const Node track = kit::picture(strip, "", kit::at(0, -22, length, 6), palette::ink);
  for (int step = 0; step < kSteps; ++step) addStep(track, step * kStepSpacing - length / 2);
  // The search starts from `parent`, so that node must already be where a controller can be found.
  kit::nearest<game::GameplayController>(parent)->processLevelTransformList.push_back(strip);
  return strip;
}

}  // namespace scenes
