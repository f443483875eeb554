#pragma once

#include "engine/core/Action.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct EngineDef {
  std::filesystem::path assets;     // empty for the folder beside the program
  std::filesystem::path prefsFile;  // empty keeps the preferences in memory
  std::uint64_t seed = 1;
  std::optional<std::int64_t> date;  // Unix time at launch; without it, the system's clock
  int screenWidth = 540;
  int screenHeight = 960;
};

struct EngineStats {
  int objects = 0;
  int sequences = 0;  // with the delayed calls
  int tweens = 0;
};

/// One launch of the application. Only one exists at a time, and all static state starts afresh
/// with it. Destroying it quits in order: the components are told, the scene is torn down, and then
/// the services end.
class Engine final {
 public:
  explicit Engine(const EngineDef& def = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame, `realSeconds` after the last. `draw` is called at the frame's moment to draw.
  /// While paused, only the real clock moves.
  void step(double realSeconds, const Action& draw = nullptr);

  void setPaused(bool paused);
  void setFocused(bool focused);

  EngineStats stats() const;
};

}  // namespace engine
