/*
 * Builds the challenge page: enemy previews on a podium, arrows to step between levels, a sheet of
 * facts and the button that starts the fight. Everything that depends on the level is made blank
 * or hidden, and its reference is stored in the ChallengeController. The buttons call that
 * controller directly. So the layout is settled once here, and the controller can change what it
 * shows without building nodes.
 */
#include "scenes/cast/Cast.h"
#include "scenes/meta/MenuPage.h"
#include "scenes/rewards/Rewards.h"
#include "data/LevelLoader.h"
#include "flow/ChallengeController.h"

namespace scenes {
namespace {

using game::ChallengeController;

// The level on which the figures stand. The podium, the rays and the step buttons are placed
// relative to it, so changing it moves them together.
constexpr float kStageHeight = 22;

void addStage(Node body, ChallengeController& challenges) {
  kit::rays(body, {0, kStageHeight + 100}, 600, palette::red.withAlpha(0.55f));
  kit::icon(body, "ui/podium", {0, kStageHeight - 12});
  const Node figures = kit::box(body, "Enemies", kit::at(0, kStageHeight, 0, 0));
  // One figure per named enemy, all in the same spot and hidden. Their order under `figures` is
  // that of namedEnemies().
  for (const auto enemy : namedEnemies()) {
    kit::popIn(addEnemyPreview(figures, enemy, 190).hidden());
  }
  challenges.enemyFigures = figures;
  // The ribbon starts without words, and its Text is kept so that the controller can set them.
  challenges.caption = kit::ribbon(body, "", kit::Tone::Red, {0, 310}, 470).find<Text>();
}

void addStepButtons(Node body, ChallengeController& challenges) {
  // Makes the two arrows alike but for side, glyph and method. Names and glyphs are taken by value
  // so that they can be moved into the button.
  const auto add = [&](float x, std::string name, std::string glyph,
                       void (ChallengeController::*step)()) {
    return kit::button(body, {.name = std::move(name),
                              .rect = kit::at(x, kStageHeight + 90, 68, 84),
                              .tone = kit::Tone::Blue,
                              .icon = std::move(glyph),
                              .onClick = kit::call(challenges, step),
                              .guarded = false});
  };
  challenges.previousButton = add(-220, "setPreviousLevelChallengeUI", "ui/glyph/back",
                                  &ChallengeController::setPreviousLevelChallengeUI);
  challenges.nextButton = add(220, "setNextLevelChallengeUI", "ui/glyph/next",
                              &ChallengeController::setNextLevelChallengeUI);
}

// Returns the row itself, so the caller can add its contents to the right of the heading.
Node addRow(Node sheet, std::string heading, float y) {
  const Node row = kit::picture(sheet, "ui/frame/well", kit::at(0, y, 468, 68));
  kit::print(
      row, std::move(heading),
      {.rect = kit::at(66, 0, 100, 32, Anchor::left), .size = 25, .align = Text::Align::Left});
  return row;
}

// The label's left edge is at x + 84 - 52 = x + 32 and the icon's right edge at x + 24, which
// leaves 8 between them. The text is aligned left, so longer amounts grow away from the icon.
Text& addReward(Node row, std::string_view picture, float x) {
  kit::icon(row, picture, {x, 0}, 48);
  return kit::label(row, "",
                    {.rect = kit::at(x + 84, 0, 104, 44), .size = 34, .align = Text::Align::Left});
}

void addFacts(Node body, ChallengeController& challenges) {
  const Node sheet = kit::popIn(kit::picture(body, "ui/frame/sheet", kit::at(0, -142, 500, 180)));
  // The icons get a box of their own within the row, so its children are towers alone and the
  // heading is not among them.
  const Node towers = kit::box(addRow(sheet, "Towers", 40), "Towers");
  for (std::size_t i = 0; i < game::kMaxTowers; ++i) {
    // Icons 52 wide stand 42 apart, so neighbours overlap by 10: the first is at -90, the second
    // at -48.
    kit::icon(towers, "ui/icon/tower", {-90 + 42.f * static_cast<float>(i), 0}, 52);
  }
  challenges.towerIcons = towers;
  const Node rewards = addRow(sheet, "Reward", -36);
  // Both amounts start empty and are kept by the controller.
  challenges.gemLabel = addReward(rewards, "ui/gem", -86);
  challenges.coinLabel = addReward(rewards, "ui/coin", 70);
}

}  // namespace

void buildChallenges(Node scene) {
  // Created before the page's contents, because the buttons bind to it and the helpers below store
  // their nodes in it.
  auto& challenges = scene.child("ChallengeController").add<ChallengeController>();
  const MenuPage page =
      addMenuPage(scene, {.name = "challengePanel",
                          .title = "Challenges",
                          .button = {.rect = kit::at(-56, -110, 76, 76, Anchor::right),
                                     .tone = kit::Tone::Red,
                                     .text = "Challenge",
                                     .icon = "ui/icon/challenge"}});
  challenges.challengePanel = page.root;
  addStage(page.body, challenges);
  addStepButtons(page.body, challenges);
  addFacts(page.body, challenges);
  kit::pulse(kit::button(page.body, {.name = "playChallengeLevel",
                                     .rect = kit::at(0, -298, 300, 92),
                                     .tone = kit::Tone::Purple,
                                     .text = "Fight!",
                                     .video = true,
                                     .onClick = kit::call(
                                         challenges, &ChallengeController::playChallengeLevel)}),
             1.04f);
}

}  // namespace scenes
