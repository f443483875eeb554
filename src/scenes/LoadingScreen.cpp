/*
 * Builds the first scene: a persistent root with the save, time, analytics and ad components, then
 * a camera, a canvas and the loading controller. The root goes first.
 */
#include "scenes/LoadingScreen.h"

#include "scenes/ads/Ads.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/Shell.h"
#include "scenes/toolkit/AnalyticsAdapters.h"
#include "data/DontDestroyOnload.h"
#include "data/NumberListController.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "flow/LoadingScene.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"

namespace scenes {
namespace {

// Whatever is added to this node shares its lifetime, so services needed after loading belong
// here.
void addPersistentRoot(Node scene) {
  const Node root = scene.child("Application");
  root.add<game::DontDestroyOnload>();
  root.add<game::SaveGame>();
  root.add<game::RealTime>();
  root.add<game::NumberListController>();
  addAnalyticsAdapters(root);
  addAds(root);
}

}  // namespace

void buildLoadingScreen(Node scene) {
  addPersistentRoot(scene);
  scene.child("Camera").at(0, 0, -10).add<Camera>();
  const Node canvas = kit::canvas(scene, "Canvas", 100);

  auto& loading = scene.child("LoadingScene").add<game::LoadingScene>();
  // The controller is handed the canvas and cover built here.
  loading.canvas = {canvas.find<Canvas>()};
  loading.loadingPanel = addLoadingCover(canvas, "loadingPanel");
}

}  // namespace scenes
