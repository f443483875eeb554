#pragma once

namespace engine {

struct Application {
  static int targetFrameRate();
  static void setTargetFrameRate(int framesPerSecond);

  /// In the background.
  static bool isPaused();
  /// From the moment the components hear of the quit, through the teardown of the scene.
  static bool isQuitting();

  /// A page of the system's, such as a full-screen ad, lies over the game. Frames go on, but game
  /// time stands still whatever its scale, sound is held, and Input reports nothing. Canvases still
  /// get the pointer, so the page takes it by lying on top.
  static bool isCovered();
  static void setCovered(bool covered);
};

}  // namespace engine
