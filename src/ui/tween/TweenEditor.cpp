/*
 * Gives the tween components their shared timing, automatic first play and scene loading.
 */
#include "ui/tween/TweenEditor.h"

#include "engine/scene/Scenes.h"

namespace game {

void TweenEditor::LoadLevel(std::string_view screenName) { Scenes::load(screenName); }

void TweenEditor::LoadLevelAdditive(std::string_view screenName) {
  Scenes::loadAdditive(screenName);
}

void TweenEditor::whenCreated() {
  if (autoPlay) TweenPlay();
}

TweenDef TweenEditor::timing() {
  // The start goes through the virtual whenTweenStarts(), so a derived class can rewind its
  // property before onStart; completion raises onComplete directly.
  return {.time = tweenTime,
          .delay = waitTime,
          .ease = easeType,
          .loop = loopType,
          .realTime = ignoreTimescale,
          .onStart = [this] { whenTweenStarts(); },
          .onComplete = [this] { onComplete(); },
          .scope = this};
}

}  // namespace game
