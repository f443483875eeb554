#pragma once

#include "engine/scene/Node.h"

/// The panels that give something away. Each is a step of the gameplay scene.
namespace scenes {

// Pages beside the menu, each with its button there. The shop leads to the daily reward, so these
// lie over it.

void buildDailyReward(engine::Node scene);
void buildPrizeRoulette(engine::Node scene);
void buildChallenges(engine::Node scene);

/// The chests, which open over the win panel.
void buildKeyBoxes(engine::Node scene);
/// The two popups that can come before a level's first move.
void buildOffers(engine::Node scene);

}  // namespace scenes
