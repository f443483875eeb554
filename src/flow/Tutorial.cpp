/*
 * Tracks the tutorial as a comma-separated list of flags in the save, where "0" marks an open
 * step, and shows the tip of the first open one. The list is read afresh on each call, so the save
 * is the only state. A poll starts with the component and renews itself until the tutorial is
 * done.
 */
#include "flow/Tutorial.h"

#include "data/SaveGame.h"

#include <fmt/format.h>

namespace game {
namespace {

using StaticVar::keySaveGame;

constexpr float kPollSeconds = 0.2f;

std::vector<std::string> readFlags() {
  const auto text = SaveGame::instance->getKey<std::string>(keySaveGame::Tutorial);
  return StaticVar::split(text.value_or(std::string(StaticVar::tutorialKey)), ',');
}

bool isOpen(const std::string& flag) { return StaticVar::trim(flag) == "0"; }

}  // namespace

void Tutorial::whenCreated() {
  if (instance) return object().destroy();
  instance = this;
  tutorialPanel = object().child(0);
}

void Tutorial::whenStarted() { schedulePoll(); }

void Tutorial::schedulePoll() {
  after(kPollSeconds, [this] { checkTutorial(); });
}

int Tutorial::checkTutorial(std::string_view) {
  const auto flags = readFlags();
  const auto open = std::ranges::find_if(flags, isOpen);
  // With "1,1,0,0" the step is 2. With all four done it is 5, one more than the count.
  return static_cast<int>(open == flags.end() ? std::ssize(flags) + 1 : open - flags.begin());
}

// Returning 1 schedules nothing, which ends the polling.
int Tutorial::checkTutorial() {
  const int step = checkTutorial("");
  if (step > StaticVar::maxTutorialStep) return 1;
  showTip(step, true);
  if (!SaveGame::instance->checkKey(keySaveGame::IsDoneTutorial)) schedulePoll();
  return 0;
}

void Tutorial::setTutorial(int step) {
  auto flags = readFlags();
  // Earlier steps are closed too, and a step beyond the list stops at its end.
  for (int i = 0; i <= step && i < std::ssize(flags); ++i) flags[i] = "1";
  SaveGame& save = *SaveGame::instance;
  save.setKey(fmt::format("{}", fmt::join(flags, ",")), keySaveGame::Tutorial);
  showTip(step, false);
  if (step == StaticVar::maxTutorialStep && !save.checkKey(keySaveGame::IsDoneTutorial)) {
    // Only the presence of the key is tested here, not its value.
    save.setKey(0, keySaveGame::IsDoneTutorial);
  }
}

void Tutorial::showTip(int step, bool isShown) {
  if (step < tutorialPanel->childCount()) tutorialPanel->child(step)->setActive(isShown);
}

}  // namespace game
