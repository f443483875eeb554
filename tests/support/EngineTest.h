#pragma once

#include "app/TempFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

class TempDir final : public app::TempFolder {
 public:
  /// Writes a file, making its folders, and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& text) const;
};

/// An engine with an empty scene on a virtual clock of 60 frames a second. The test fails if an
/// exception escaped a sequence or a callback, unless it counts it in `expectedErrors`.
class EngineTest : public testing::Test {
 protected:
  /// 2026-01-31 12:00:00 UTC
  static constexpr std::int64_t launchDate = 1769860800;

  explicit EngineTest(engine::EngineDef def = {.date = launchDate});
  ~EngineTest() override;

  void quit();
  /// Quits and launches again.
  void relaunch(const engine::EngineDef& def);

  void frames(int count = 1);
  void run(float seconds);
  /// Runs until the condition holds; false if it still does not after `limit` seconds.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 30);

  /// Builds an object in the scene, as a template is built.
  static engine::ObjectRef build(std::function<void(engine::Node)> builder);
  /// A component on an object of its own, with its fields set by `setUp` before it is created.
  template <class T>
  static engine::Ref<T> spawn(const std::function<void(T&)>& setUp = nullptr) {
    engine::Ref<T> component;
    build([&](engine::Node node) {
      component = node.add<T>();
      if (setUp) setUp(*component);
    });
    return component;
  }

  /// The pointer, in screen pixels from the bottom left. Each takes a frame; a tap takes two.
  void press(engine::Vec2 position);
  void move(engine::Vec2 position);
  void release();
  void tap(engine::Vec2 position);

  /// How many lines of the log contain the text.
  int logged(std::string_view text) const;

  std::optional<engine::Engine> app;
  std::vector<std::string> logLines;
  int expectedErrors = 0;

 private:
  int errors_ = 0;
};

}  // namespace support
