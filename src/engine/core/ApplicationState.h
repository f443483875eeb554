#pragma once

namespace engine {

/// The state behind Application.
struct ApplicationState {
  int targetFrameRate = 60;
  bool paused = false;
  bool focused = true;
  bool quitting = false;
  bool covered = false;
};

}  // namespace engine
