/*
 * Describes the gameplay scene as a list of build steps that share one scene node. The first step
 * sets up the shell, canvas, templates, board and controller, the panels follow from the bottom
 * up, and native ads are bound last.
 */
#include "scenes/Gameplay.h"

#include "scenes/board/Board.h"
#include "scenes/flow/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/meta/Meta.h"
#include "scenes/rewards/Rewards.h"
#include "scenes/shell/Shell.h"
#include "data/PrefabsList.h"
#include "flow/GameplayController.h"
#include "ui/UIController.h"

namespace scenes {
namespace {

void buildStage(Node scene, const GameplayDef& def) {
  buildShell(scene);
  // Needs buildShell() to have run, as that is where the UIController comes from.
  scene.find<game::UIController>().hasDebugKeys = def.developerKeys;
  kit::canvas(scene, kGameCanvasName, 100);

  auto& prefabs = scene.child("PrefabsList").add<game::PrefabsList>();
  fillTemplates(prefabs);
  prefabs.listLevelDataScriptable = def.campaign;
  prefabs.listLevelChallengeScriptable = def.challenges;

  // Built before the controller, which is given the board's camera and effect nodes.
  const Board board = buildBoard(scene);
  auto& game = scene.child("GameplayController").add<game::GameplayController>();
  game.cameraInGame = board.camera;
  game.effectTransform = board.effects;
  game.coinFlyEffectTransform = board.coinSeeds;
  game.diamondFlyEffectTransform = board.gemSeeds;
}

}  // namespace

// The first step owns the def and only reads it, so building the scene again starts from the same
// levels. Keep bindNativeAds behind the panels.
SceneDef gameplayScene(GameplayDef def) {
  // A later panel lies over an earlier one.
  return {"Gameplay",
          {
              [def = std::move(def)](Node scene) { buildStage(scene, def); },
              buildMenu,
              buildLevelPanel,
              buildTutorial,
              buildWinPanel,
              buildLosePanel,
              buildShop,
              buildLuckySpin,
              buildMissions,
              buildDailyReward,
              buildPrizeRoulette,
              buildChallenges,
              buildKeyBoxes,
              buildOffers,
              buildNetworkPopup,
              buildGiftPopup,
              bindNativeAds,
          }};
}

}  // namespace scenes
