/*
 * Runs an engine on a virtual clock: time passes only in whole frames of 1/60 s, and pointer
 * actions are queued and then followed by a frame in which the engine can take them in.
 * Relaunching and the destructor both go through quitting, which adds to one error total that is
 * compared with the expected count at the end. Log lines gather in one list across relaunches.
 */
#include "support/EngineTest.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace support {

using namespace engine;

namespace {

constexpr int framesPerSecond = 60;

// Rounds to the nearest frame, so a product that float error leaves just under 27 still gives 27
// frames.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds * framesPerSecond)); }

}  // namespace

std::filesystem::path TempDir::write(const std::string& name, const std::string& text) const {
  std::filesystem::path file = path() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

EngineTest::EngineTest(EngineDef def) { relaunch(def); }

EngineTest::~EngineTest() {
  quit();
  EXPECT_EQ(errors_, expectedErrors) << "exceptions that escaped a sequence or a callback";
}

void EngineTest::quit() {
  // The destructor quits again after a test's own quit, which must not add the same errors twice.
  if (!app) return;
  app.reset();
  // Read after the reset, so that an error raised during teardown can still be counted.
  errors_ += Errors::count();
}

void EngineTest::relaunch(const EngineDef& def) {
  quit();
  app.emplace(def);
  Log::setThreshold(Log::Level::Warning);
  Log::written().add([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
}

void EngineTest::frames(int count) {
  for (int i = 0; i < count; ++i) app->step(1.0 / framesPerSecond);
}

void EngineTest::run(float seconds) { frames(framesIn(seconds)); }

bool EngineTest::runUntil(const std::function<bool()>& condition, float limit) {
  // The condition is checked before the first frame and again after the last, so a limit of 0
  // tests it once without advancing time.
  for (int left = framesIn(limit); !condition(); --left) {
    if (left == 0) return false;
    frames();
  }
  return true;
}

ObjectRef EngineTest::build(std::function<void(Node)> builder) {
  return instantiate({"Test", std::move(builder)});
}

void EngineTest::press(Vec2 position) {
  service<InputQueue>().press(position);
  frames();
}

void EngineTest::move(Vec2 position) {
  service<InputQueue>().move(position);
  frames();
}

void EngineTest::release() {
  service<InputQueue>().release();
  frames();
}

void EngineTest::tap(Vec2 position) {
  press(position);
  release();
}

int EngineTest::logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace support
