#pragma once

#include "engine/core/Math.h"

#include <bitset>
#include <vector>

namespace engine {

/// The mouse or the first touch, as of this frame. One frame may hold both a press and its release.
struct Pointer {
  Vec2 position;  // screen pixels from the bottom left
  Vec2 delta;     // since the last frame
  bool pressed = false;
  bool held = false;
  bool released = false;
};

/// What the game polls. It reports nothing while the application is covered, except the release of
/// a press that it had reported.
struct Input {
  static const Pointer& pointer();
  /// Keys are capital letters.
  static bool keyPressed(char key);
  static bool keyReleased(char key);
};

/// The service that the window or the driver feeds. Events wait for the next frame; those that
/// would hide an earlier one, such as a second press, wait for the frame after.
class InputQueue final {
 public:
  void press(Vec2 position) { queue_.push_back({Kind::Press, position}); }
  void move(Vec2 position) { queue_.push_back({Kind::Move, position}); }
  void release() { queue_.push_back({Kind::Release}); }
  void keyDown(char key) { queue_.push_back({Kind::KeyDown, {}, key}); }
  void keyUp(char key) { queue_.push_back({Kind::KeyUp, {}, key}); }

  /// The pointer whether or not the application is covered, for the canvas.
  const Pointer& rawPointer() const { return raw_; }

  void beginFrame();

 private:
  friend struct Input;

  enum class Kind { Press, Move, Release, KeyDown, KeyUp };
  struct Entry {
    Kind kind;
    Vec2 position;
    char key = 0;
  };

  bool apply(const Entry& entry);
  void filterForGame();

  std::vector<Entry> queue_;
  Pointer raw_;
  Pointer game_;
  std::bitset<256> keysPressed_;
  std::bitset<256> keysReleased_;
};

}  // namespace engine
