/*
 * Builds the level hints on the map and the written tips on the canvas, then ties them together
 * through events. Each hint is a hidden node holding a target mark, a row of dots and a hand,
 * which a DragHint is given to work with; each tip is a hidden sheet of text. Showing or hiding a
 * hint fires its Visibility event, and that switches the tip, so a tip needs no call of its own.
 * The gameplay and map controllers, with the map node and the in-level panel, must exist first.
 */
#include "scenes/board/Geometry.h"
#include "scenes/flow/DragHint.h"
#include "scenes/flow/Screens.h"
#include "scenes/flow/Visibility.h"
#include "scenes/kit/Kit.h"
#include "flow/GameplayController.h"
#include "flow/Tutorial.h"
#include "level/LoadMapController.h"

namespace scenes {
namespace {

constexpr int kHintOrder = 40;
constexpr int kTrailDots = 8;

/// The first level has the screen to itself; later tips sit beside the level's buttons.
constexpr RectDef kFirstLevelTip{.position = {0, 190}, .size = {440, 104}};
constexpr RectDef kLaterTip{.anchor = Anchor::top, .position = {122, -178}, .size = {272, 84}};

Node addMark(Node parent, std::string_view picture, int order) {
  const Node mark = parent.child(std::string(picture));
  mark.add<Image>(picture).order = order;
  return mark;
}

Node addHint(Node map, std::string name, game::FloorId floor) {
  // Tower and floor count from 0: floor {1, 1} lands one towerSpacing right of the first tower and
  // one floorHeight up, before the fixed offsets are added.
  const float x = geometry::firstTowerX + geometry::towerSpacing * floor.tower;
  const float y = geometry::floorHeight * floor.floor + 0.7f;
  const Node root = map.child(std::move(name)).at(x + geometry::anchorX[0] + 0.15f, y).hidden();

  auto& hint = root.add<DragHint>();
  hint.target = kit::pulse(addMark(root, "ui/hint/target", kHintOrder), 1.15f);
  const Node demonstration = root.child("Demonstration");
  for (int i = 0; i < kTrailDots; ++i) {
    hint.trail.push_back(addMark(demonstration, "ui/hint/dot", kHintOrder));
  }
  // One order above the dots, 41 against 40, so the hand is drawn over its own trail.
  hint.hand = addMark(demonstration, "ui/hand", kHintOrder + 1);
  return root;
}

Node addTip(Node parent, std::string text, RectDef rect) {
  const Node tip = kit::picture(parent, "ui/frame/sheet", rect).hidden();
  kit::print(tip, std::move(text),
             {.rect = RectDef::filling(14), .size = rect.size.y * 0.29f, .wrap = true});
  return kit::popIn(tip);
}

// The companion copies the hint's state at each change, so it should start hidden like the hint:
// nothing is sent at the moment of linking.
void showWith(Node hint, ObjectRef companion) {
  hint.add<Visibility>().changed.add(companion,
                                     [companion](bool isShown) { companion->setActive(isShown); });
}

/// The steps' tips are seen only along with the first level's hints, so never by a returning
/// player.
void addTutorialSteps(Node canvas, game::GameplayController& game) {
  const Node tutorial = kit::box(canvas, "Tutorial");
  tutorial.add<game::Tutorial>();
  const Node steps = kit::box(tutorial, "Steps").hidden();
  addTip(steps, "Drag your hero to an enemy with a smaller number!", kFirstLevelTip);
  addTip(steps, "Every win adds to your number. Keep growing!", kFirstLevelTip);
  // Both hints drive the same node and nothing counts them, so the latest change wins: on a
  // handover the old hint has to be hidden before the new one is shown.
  showWith(game.hintLv1_0, steps);
  showWith(game.hintLv1_1, steps);
  game.hintLv1_1->add<Visibility>().changed.add(&game, [&game](bool isShown) {
    if (isShown) game.setTutorialIsCheckFirstTime(0);
  });
}

}  // namespace

void buildTutorial(Node scene) {
  auto& game = scene.find<game::GameplayController>();
  const Node map = scene.find<game::LoadMapController>().mapPos;
  game.hintLv1_0 = addHint(map, "hintLv1_0", {1, 0});
  game.hintLv1_1 = addHint(map, "hintLv1_1", {1, 1});
  game.hintLv2_0 = addHint(map, "hintLv2_0", {1, 0});
  game.hintLv3_0 = addHint(map, "hintLv3_0", {0, 0});
  game.hintLv3_1 = addHint(map, "hintLv3_1", {0, 0});

  addTutorialSteps(gameCanvas(scene), game);
  showWith(game.hintLv2_0, addTip(game.ingamePanel, "Beat the weakest enemy first!", kLaterTip));
  const Node weaponTip = addTip(game.ingamePanel, "Weapons add to your number!", kLaterTip);
  // Both hints of the third level start on the same floor and share this one tip.
  showWith(game.hintLv3_0, weaponTip);
  showWith(game.hintLv3_1, weaponTip);
}

}  // namespace scenes
