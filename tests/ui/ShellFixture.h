/*
 * Builds the real shell, a camera and a canvas for the interface tests, over a save kept in a
 * temporary folder. Members are made before the constructor body, so the services and the save
 * already exist when the shell is built.
 */
#pragma once

#include "support/EngineTest.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/Shell.h"
#include "data/SaveGame.h"
#include "ui/SetupUIPlatform.h"
#include "ui/UIController.h"
#include "platform/local/LocalServices.h"
#include "engine/draw/Camera.h"

namespace game {

/// The real shell over a save and a camera, without the rest of the game.
class ShellFixture : public support::EngineTest {
 protected:
  ShellFixture() {
    build([this](Node scene) {
      camera = scene.child("Camera").add<Camera>();
      scenes::buildShell(scene);
      scene.find<SetupUIPlatform>().setEnabled(false);
      canvas = scenes::kit::canvas(scene, "Canvas", 100);
    });
    // The instance is read only after the build, which is what creates the controller.
    shell = UIController::instance;
    shell->loadingScenePanel->setActive(false);
    frames();
  }

  static std::vector<std::string> textsIn(ObjectRef root) {
    std::vector<std::string> texts;
    for (const Ref<Text> text : root->getAllInChildren<Text>()) texts.push_back(text->text());
    return texts;
  }

  // Declared before the services, which take its path, and so destroyed after them.
  support::TempDir data;
  platform::LocalServices services{{.dataFolder = data.path()}};
  Ref<SaveGame> save = spawn<SaveGame>();
  Ref<Camera> camera;
  ObjectRef canvas;
  Ref<UIController> shell;
};

}  // namespace game
