/*
 * Builds what lies over a level in play: the header, the buttons in two alternative layouts, and
 * the captions for its end. The nodes that change later are handed to `GameplayController`,
 * `SetupUIPlatform` and `LoadMapController`, so all three must be in the scene beforehand. Both
 * sets of buttons and both captions start hidden. The header exists once and serves both layouts,
 * which is why addLoweredLayout() moves it and does not build another.
 */
#include "scenes/flow/ProgressStrip.h"
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"
#include "level/LoadMapController.h"
#include "ui/SetupUIPlatform.h"

namespace scenes {
namespace {

using game::GameplayController;

constexpr float kButtonSize = 66;
// Measured from centre to centre, so neighbouring buttons are 76 - 66 = 10 units apart.
constexpr float kButtonSpacing = 76;
/// How far the lowered layout keeps the header from the top of the screen.
constexpr float kNotchHeight = 48;

RectDef buttonAt(Vec2 position, Vec2 anchor) {
  return kit::at(position.x, position.y, kButtonSize, kButtonSize, anchor);
}

void addHomeButton(Node parent, GameplayController& game, RectDef rect) {
  kit::button(parent, {.name = "backMenuIngame",
                       .rect = rect,
                       .tone = kit::Tone::Blue,
                       .icon = "ui/glyph/home",
                       .onClick = kit::call(game, &GameplayController::backMenuIngame)});
}

/// A row that begins at `first`. The skip button is last, so that hiding it leaves no gap.
void addVideoButtons(Node parent, GameplayController& game, Vec2 first, Vec2 anchor) {
  // Takes `def` by value and completes it with what the row has in common. A call gives just the
  // name, the icon or text, and the method to run.
  const auto add = [&](int place, kit::ButtonDef def, void (GameplayController::*operation)()) {
    def.rect = buttonAt(first + Vec2(place * kButtonSpacing, 0), anchor);
    def.tone = kit::Tone::Purple;
    def.video = true;
    def.onClick = kit::call(game, operation);
    return kit::button(parent, def);
  };
  add(0, {.name = "rewardRestart", .icon = "ui/glyph/restart"}, &GameplayController::rewardRestart);
  add(1, {.name = "rewardPowerX2", .text = "x2"}, &GameplayController::rewardPowerX2);
  // Appended and not assigned, because this runs once for each layout and the controller needs the
  // skip buttons of both.
  game.ingameParts.skipButtons.push_back(
      add(2, {.name = "rewardSkip", .icon = "ui/glyph/skip"}, &GameplayController::rewardSkip));
}

/// Centred between the home button and the wallet, which is wide enough for ten digits.
constexpr float kHeaderX = -48;

Node addHeader(Node panel, GameplayController& game) {
  // The strip, the wallet and the goal all hang from this box, so moving it lowers them together.
  const Node header = kit::box(panel, "Header");
  addProgressStrip(header, {kHeaderX, -52}, Anchor::top);
  game.ingameParts.coinTarget = kit::wallet(header).coinIcon;
  game.ingameParts.goalLabel = kit::label(
      header, "",
      {.rect = kit::at(kHeaderX, -112, 260, 32, Anchor::top), .size = 23, .color = palette::lemon});
  return header;
}

void addNormalButtons(Node panel, GameplayController& game, game::SetupUIPlatform& layout) {
  const Node home = kit::box(panel, "HomeButton").hidden();
  addHomeButton(home, game, buttonAt({46, -46}, Anchor::topLeft));
  const Node videos = kit::box(panel, "VideoButtons").hidden();
  // The row starts below the home button, with its buttons at x = 46, 122 and 198.
  addVideoButtons(videos, game, {46, -172}, Anchor::topLeft);
  game.ingameParts.buttonGroups = {home, videos};
  layout.buttonIngameFHD = {home, videos};
}

/// For tall iOS screens: the header moves down and the buttons go to the bottom.
void addLoweredLayout(Node panel, Node header, GameplayController& game,
                      game::SetupUIPlatform& layout) {
  const Node bar = kit::box(panel, "BottomBar").hidden();
  const float y = kit::kBannerHeight + 50;
  // The home button and the three video buttons form one centred row, at x = -114, -38, 38 and
  // 114.
  addHomeButton(bar, game, buttonAt({-1.5f * kButtonSpacing, y}, Anchor::bottom));
  addVideoButtons(bar, game, {-0.5f * kButtonSpacing, y}, Anchor::bottom);
  layout.bottomIngameFHD_Plus = {bar};

  // An empty node that serves as a switch: showing it lowers the header by `kNotchHeight`, and
  // hiding it puts the header back at 0.
  const Node notch = panel.child("Notch").hidden();
  notch.add<Visibility>().changed.add(header.ref(), [header](bool isLowered) {
    header.find<Rect>().setAnchoredPosition({0, isLowered ? -kNotchHeight : 0});
  });
  layout.uiListDownPos = {notch};
}

Node addCaption(Node canvas, std::string text, kit::Tone tone) {
  // It hangs from the canvas and not from `ingamePanel`, so it can be seen whether or not that
  // panel is shown.
  const Node caption = kit::box(canvas, "Caption", kit::at(0, 205, 0, 0)).hidden();
  kit::ribbon(caption, std::move(text), tone, {}, 480);
  return kit::popIn(caption);
}

}  // namespace

void buildLevelPanel(Node scene) {
  auto& game = scene.find<GameplayController>();
  auto& layout = scene.find<game::SetupUIPlatform>();
  const Node canvas = gameCanvas(scene);
  const Node panel = kit::panel(canvas, "ingamePanel");
  game.ingamePanel = panel;
  const Node header = addHeader(panel, game);
  addNormalButtons(panel, game, layout);
  addLoweredLayout(panel, header, game, layout);

  auto& level = scene.find<game::LoadMapController>();
  level.completeTextGameObject = addCaption(canvas, "LEVEL COMPLETE", kit::Tone::Green);
  level.failedTextGameObject = addCaption(canvas, "OUTNUMBERED!", kit::Tone::Red);
}

}  // namespace scenes
