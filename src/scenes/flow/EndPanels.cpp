/*
 * Builds the two panels that can end a level, one for winning and one for losing, on the game's
 * canvas. Each builder looks up the `GameplayController`, which must already be in the scene, and
 * stores the panel in it. It then fills `winParts` or `loseParts` with the nodes that the
 * controller works on, while the buttons call back into the controller's methods.
 * restartOnOpening() comes last, because it reads nodes that the earlier steps have stored.
 */
#include "scenes/board/Effects.h"
#include "scenes/cast/Cast.h"
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"
#include "level/PlayerUICharacter.h"
#include "ui/tween/TweenVector.h"

namespace scenes {
namespace {

using game::GameplayController;

constexpr float kZoneWidth = 88;
constexpr float kBarY = -92;
// The main button reaches down to -208 - 46 = -254 and the lesser one begins at -288 + 30 = -258,
// which leaves 4 units between them.
constexpr RectDef kMainButton{.position = {0, -208}, .size = {320, 92}};
constexpr RectDef kLesserButton{.position = {0, -288}, .size = {300, 60}};

// `bottom` colours the whole panel, and `top` tints the picture laid over it. The tag is what
// bindNativeAds() looks for among the children of the canvas.
Node addBackdrop(Node canvas, std::string name, Color top, Color bottom) {
  const Node panel = kit::blocker(canvas, std::move(name), bottom).tagged("Panel");
  kit::picture(panel, "ui/light/fade", RectDef::filling(), top);
  return panel;
}

// The lambda keeps the bare pointer `state` and reads it whenever the hero is enabled, so the text
// must live as long as he does; the callers pass literals.
void addHeroOnPodium(Node panel, float y, const char* state) {
  const Node stand = kit::box(panel, "Podium", kit::at(0, y, 0, 0));
  // The box has no size. It is the point on which his feet stand, and moving it moves the podium
  // with him.
  kit::icon(stand, "ui/podium", {0, -10}, 240);
  game::PlayerUICharacter& hero = addHeroPreview(stand, 190);
  // Dressing him, which comes first, would leave him idle.
  hero.eventEnable.add(&hero, [&hero, state] { hero.defaultAnimOnEnable = state; });
}

/// A press stops the tweens of these, so each opening of the panel starts them again.
void restartOnOpening(Node panel, std::vector<ObjectRef> animated) {
  // Each object must carry a `TweenEditor`. Closing the panel changes nothing here; the tweens are
  // enabled at the next opening.
  panel.add<Visibility>().changed.add([animated = std::move(animated)](bool isOpen) {
    if (!isOpen) return;
    for (const ObjectRef object : animated) object->get<game::TweenEditor>()->setEnabled(true);
  });
}

// Gold from 5 up, green for 3 and 4, blue for anything lower.
const char* zonePicture(int multiplier) {
  if (multiplier >= 5) return "ui/frame/cellGold";
  return multiplier >= 3 ? "ui/frame/cellGreen" : "ui/frame/cellBlue";
}

// Lays out one zone for each multiplier, side by side and centred. With five of them `width` is
// 440, so `left` starts at -220, the first zone is centred on -176 and its right edge is marked at
// -132.
void addMultiplierBar(Node panel, GameplayController& game) {
  const auto& multipliers = game.valueBonusSpinWinPanel;
  const float width = kZoneWidth * multipliers.size();
  const Node zones = kit::picture(panel, "ui/frame/night", kit::at(0, kBarY, width + 16, 76));
  const Node marks = zones.child("Marks");
  for (float left = -width / 2; const int multiplier : multipliers) {
    const RectDef rect = kit::at(left + kZoneWidth / 2, 0, kZoneWidth, 60);
    kit::label(kit::picture(zones, zonePicture(multiplier), rect), fmt::format("x{}", multiplier),
               {.size = 24 + 3.f * multiplier});
    left += kZoneWidth;
    // `left` has already moved on, so this marks the right edge of the zone just added. The marks
    // have a parent of their own, where child number i belongs to multiplier number i.
    marks.child("RightEdge").at(left, 0);
  }

  const Node arrow = kit::icon(zones, "ui/mark/pointer");
  auto& swing = arrow.add<game::TweenPositionTo>();
  // The arrow turns back 14 units short of either end of the zones: at 206 if there are five.
  const float reach = width / 2 - 14;
  swing.valueFrom = {-reach, -40, 0};
  swing.valueTo = {reach, -40, 0};
  swing.tweenTime = 0.9f;
  swing.loopType = Loop::PingPong;
  game.winParts.arrow = arrow;
  game.winParts.multiplierBar = marks;
}

void addWinButtons(Node panel, GameplayController& game) {
  game::WinPanelParts& parts = game.winParts;
  const Node bonus = kit::picture(panel, "ui/button/gold", kMainButton);
  kit::pressable(bonus, "rewardCoinWinPanel",
                 kit::call(game, &GameplayController::rewardCoinWinPanel));
  parts.bonusButton = kit::pulse(bonus, 1.05f);
  parts.bonusVideoMark = kit::icon(bonus, "ui/mark/video", {44, 5}, 48, Anchor::left);
  parts.bonusLabel = kit::label(bonus, "", {.rect = kit::at(0, 5, 170, 60), .size = 44});
  kit::icon(bonus, "ui/coin", {-46, 5}, 52, Anchor::right);

  const Node collect =
      kit::textButton(panel, {.name = "collectWinPanel",
                              .rect = kLesserButton,
                              .onClick = kit::call(game, &GameplayController::collectWinPanel)});
  parts.collectButton = kit::popIn(collect);
  // The button is made without a text of its own. Its `Text` is looked up inside it and handed to
  // the controller.
  parts.collectLabel = collect.find<Text>();
}

/// A video button that also pays a gem.
game::LosePanelParts::VideoButton addLoseButton(Node panel, std::string name, std::string text,
                                                Action onClick) {
  // Both buttons made here take the place of `kMainButton`, so they would cover each other if they
  // were shown together.
  const Node button = kit::button(panel, {.name = std::move(name),
                                          .rect = kMainButton,
                                          .tone = kit::Tone::Purple,
                                          .text = std::move(text),
                                          .video = true,
                                          .onClick = std::move(onClick)});
  const Node gem = kit::icon(button, "ui/gem", {-6, -4}, 52, Anchor::topRight);
  kit::label(gem, "+1", {.rect = kit::at(-38, 6, 44, 32), .size = 26});
  return {.button = kit::pulse(button, 1.05f), .gemIcon = gem};
}

}  // namespace

void buildWinPanel(Node scene) {
  auto& game = scene.find<GameplayController>();
  const Node panel =
      addBackdrop(gameCanvas(scene), "winPanel", Color::hex(0x2b1f6b), Color::hex(0xa04fc4));
  game.winPanel = panel;

  kit::rays(panel, {0, 120}, 760, palette::lemon.withAlpha(0.3f));
  addHeroOnPodium(panel, 22, "Win_1");
  kit::popIn(kit::ribbon(panel, "VICTORY!", kit::Tone::Red, {0, 318}, 440));
  addConfetti(panel);
  addMultiplierBar(panel, game);
  addWinButtons(panel, game);
  kit::keySlots(panel, {100, -46}, Anchor::topLeft).scaled(0.85f);
  game.winParts.coinTarget = kit::wallet(panel).coinIcon;
  // The arrow comes from addMultiplierBar() and the button from addWinButtons(), so this must
  // follow both.
  restartOnOpening(panel, {game.winParts.arrow, game.winParts.bonusButton});
}

void buildLosePanel(Node scene) {
  auto& game = scene.find<GameplayController>();
  game::LosePanelParts& parts = game.loseParts;
  const Node panel =
      addBackdrop(gameCanvas(scene), "losePanel", Color::hex(0x1b1638), Color::hex(0x4a4a8c));
  game.losePanel = panel;

  kit::picture(panel, "ui/light/beam", kit::at(0, 120, 330, 380), palette::lilac.withAlpha(0.45f));
  // checkHero() demands this state by the same name, so a change of name has to be made in both
  // places.
  addHeroOnPodium(panel, -60, "Cry_Loop");
  kit::popIn(kit::ribbon(panel, "DEFEAT", kit::Tone::Grey, {0, 318}, 440));
  parts.title = kit::label(panel, "",
                           {.rect = kit::at(0, 240, 440, 44), .size = 34, .color = palette::lemon});
  parts.skip = addLoseButton(panel, "rewardSkipLosePanel", "Skip level",
                             kit::call(game, &GameplayController::rewardSkipLosePanel));
  parts.retry = addLoseButton(panel, "rewardRetryLosePanel", "Try again",
                              kit::call(game, &GameplayController::rewardRetryLosePanel));
  parts.noThanksButton = kit::popIn(
      kit::textButton(panel, {.name = "nothankLosePanel",
                              .rect = kLesserButton,
                              .text = "No, thanks",
                              .onClick = kit::call(game, &GameplayController::nothankLosePanel)}));
  kit::button(panel, {.name = "backMenuLosePanel",
                      .rect = kit::at(46, -46, 66, 66, Anchor::topLeft),
                      .tone = kit::Tone::Blue,
                      .icon = "ui/glyph/home",
                      .onClick = kit::call(game, &GameplayController::backMenuLosePanel)});
  parts.gemTarget = kit::wallet(panel).gemIcon;
  restartOnOpening(panel, {parts.skip.button, parts.retry.button});
}

}  // namespace scenes
