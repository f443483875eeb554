#pragma once

#include "data/MissionKey.h"
#include "data/StaticVar.h"
#include "flow/FlyDef.h"

// How level play reaches the rest of the game: sound, touch, missions and coins.
namespace game::feedback {

using Sound = StaticVar::keySound;
using Mission = MissionKey::DailyMissionKey;

void play(Sound sound);
void playAndBuzz(Sound sound, int milliseconds = 30);
/// Keeps every tap from the buttons and the board.
void blockTaps(bool isBlocked);
/// Adds one to the daily mission and to the main mission of the same name.
void count(Mission mission);

struct Payout {
  int coins = 0;
  int seeds = 0;
  float height = 0;  ///< Where they set off, in world units above the payer.
  const char* source = "";
};
/// Flies coins to the counter of the in-level panel.
void pay(ObjectRef payer, const Payout& payout);

}  // namespace game::feedback
