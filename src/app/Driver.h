#pragma once

#include "app/Game.h"
#include "engine/core/Math.h"
#include "engine/draw/Display.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// A command is malformed, or asks for what a player could not do just now.
struct CommandError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The whole game on a virtual clock, played by the commands of docs/driver.md. It acts only as a
/// player or a phone can.
class Driver final {
 public:
  static constexpr int framesPerSecond = 60;

  /// Launches the game and runs its first frame.
  explicit Driver(const Options& options);

  /// Carries out one command line and answers with the state after it.
  nlohmann::ordered_json answer(std::string_view line);
  /// The same without the answer. Throws if the command fails.
  void execute(std::string_view line);
  nlohmann::ordered_json state() const;

  void frame();
  Game& game() { return game_; }
  const Game& game() const { return game_; }
  /// Opened on first use.
  engine::Display& display();

 private:
  using Arguments = std::vector<std::string>;

  void wait(const Arguments& arguments);
  void settle(const Arguments& arguments);
  void tap(const Arguments& arguments);
  void drag(const Arguments& arguments);
  void key(const Arguments& arguments);
  void setAds(const Arguments& arguments);
  void shot(const Arguments& arguments);

  void press(engine::Vec2 position);
  void move(engine::Vec2 position);
  void release();
  void draw();

  Game game_;
  std::optional<engine::Display> display_;
  bool drawsEveryFrame_;
};

}  // namespace app
