#pragma once

#include "support/EngineTest.h"
#include "app/Driver.h"

#include <nlohmann/json.hpp>

namespace support {

/// The whole game, played through the driver's commands on a save of its own. A command that fails
/// ends the test, and so does a wait that times out; both print the state.
class GameTest : public testing::Test {
 protected:
  using Json = nlohmann::ordered_json;
  using Arguments = std::vector<std::string>;

  ~GameTest() override;

  /// Quits if need be, then launches with the driver's options, on the same save and by default at
  /// 2026-01-31T12:00:00Z.
  void launch(Arguments arguments = {});
  /// Launches as a player who has done the tutorial, and goes on to the menu, closing any ad and
  /// the daily reward on the way. `save` holds nodes of the save document; empty keeps the one
  /// there.
  void launchToMenu(const Json& save = {}, Arguments arguments = {});
  /// Goes on from the menu into this level, as campaign level `index`, until it takes input.
  void launchLevel(const Json& level, int index = 6, Arguments arguments = {});
  void quit();

  /// The arguments for the shipped remote values with these in their place.
  Arguments remoteConfig(const Json& overrides) const;

  /// One command: `play("drag 1 0")`.
  void play(const std::string& command) { driver->execute(command); }
  void wait(double seconds);
  void waitUntil(const std::function<bool()>& condition, const std::string& what,
                 double limit = 30);
  void waitForPanel(const std::string& panel);
  /// Waits until the button can be reached and has come to rest, then taps it.
  void tap(const std::string& button);
  /// Drags, then settles.
  void moveTo(int tower, int floor);
  /// Waits for a rewarded ad, sits through it and closes it.
  void watchAd();

  Json state() const { return driver->state(); }
  Json level() const;
  /// The save document.
  Json save() const;
  int coins() const;
  bool isOpen(const std::string& panel) const;
  bool canTap(const std::string& button) const;
  bool shows(const std::string& text) const;
  bool isAdUp() const;
  /// The lines of "analytics" or "attribution".
  std::vector<Json> journal(const std::string& name) const;

  TempDir folder;
  std::optional<app::Driver> driver;
  int expectedErrors = 0;

 private:
  int errors_ = 0;
};

}  // namespace support
