#pragma once

#include "data/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

namespace game {

/// The first scene: fills a bar while the services start and the game loads, may show one ad, and
/// then lets the game in.
class LoadingScene final : public Component {
 public:
  static inline Ref<LoadingScene> instance;

  /// Its child 1 holds the bar and the percentage label.
  ObjectRef loadingPanel;
  ObjectRef _inGameDebugObj;  ///< Optional.
  std::shared_ptr<SceneLoad> async;
  bool isCallShowAppOpenAds = false;
  std::vector<Ref<Canvas>> canvas;
  float sizeOrthographic = 9.6f;

  /// The bar and the label are optional.
  Sequence loadScene(std::string nameScene, Ref<Image> imageProcess, Ref<Text> textProcess);
  void setOrthographicSize(float size);
  void setInGameDebug();
  void showAppOpenAds();
  /// May be called more than once.
  void activeSceneGameplay();

 private:
  void whenCreated() override;
  void whenStarted() override;
};

}  // namespace game
