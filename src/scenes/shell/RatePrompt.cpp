/*
 * Builds the popup that asks for a rating, with an arc of five stars over a question and two
 * buttons. Both answers go to UIController, which also receives the panel so that it can open it.
 */
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellPanels.h"
#include "ui/UIController.h"

#include <cmath>

namespace scenes {

using game::UIController;

void addRatePrompt(Node canvas, UIController& shell) {
  const auto [root, window] = kit::popup(canvas, {.name = "ratePanel",
                                                  .title = "Having fun?",
                                                  .size = {460, 420},
                                                  .tone = kit::Tone::Gold,
                                                  .closable = false});
  for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    // The arc comes from the square of `place`: the middle star is at y 88 and 88 wide, the next
    // ones at 82 and 78 wide, the outer ones at 64 and 68 wide.
    const Vec2 position{place * 76, 88 - place * place * 6};
    const Node star = kit::icon(window, "ui/icon/star", position, 88 - std::abs(place) * 10);
    // The times rise from 0.16 at the left to 0.44 at the right, so the stars arrive one after
    // another.
    kit::popIn(star.rotated(place * -8), 0.3f + place * 0.07f);
  }
  kit::print(window, "Tell others what you think of Outnumber!",
             {.rect = kit::at(0, -20, 360, 80), .size = 28, .wrap = true});

  const Node decline = kit::button(window, {.name = "notRate",
                                            .rect = kit::at(-99, 82, 182, 76, Anchor::bottom),
                                            .tone = kit::Tone::Grey,
                                            .text = "Not now",
                                            .onClick = kit::call(shell, &UIController::notRate)});
  // Declining also closes the panel, in a second handler beside notRate. The Rate button has no
  // such handler, so here it does no more than call showRateGame.
  decline.find<Button>().onClick.add(kit::hide(root));
  kit::button(window, {.name = "showRateGame",
                       .rect = kit::at(99, 82, 182, 76, Anchor::bottom),
                       .text = "Rate",
                       .onClick = kit::call(shell, &UIController::showRateGame)});
  shell.ratePanel = root;
}

}  // namespace scenes
