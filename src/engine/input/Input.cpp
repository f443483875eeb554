/*
 * Replays queued pointer and key events into per-frame state. Each frame applies entries in order
 * until one does not fit, and leaves that one and all behind it for later frames, so quick input
 * is spread out and not lost. The result is then filtered into what the game may see while it is
 * covered.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Services.h"

#include <utility>

namespace engine {

namespace {
// A plain char may be signed, and a negative one would turn into a huge index.
std::size_t indexOf(char key) { return static_cast<unsigned char>(key); }
}  // namespace

const Pointer& Input::pointer() { return service<InputQueue>().game_; }
bool Input::keyPressed(char key) { return service<InputQueue>().keysPressed_[indexOf(key)]; }
bool Input::keyReleased(char key) { return service<InputQueue>().keysReleased_[indexOf(key)]; }

void InputQueue::beginFrame() {
  // Only the position and the held state outlast a frame.
  raw_ = {.position = raw_.position, .held = raw_.held};
  keysPressed_.reset();
  keysReleased_.reset();

  auto next = queue_.begin();
  while (next != queue_.end() && apply(*next)) ++next;
  queue_.erase(queue_.begin(), next);
  filterForGame();
}

// A frame shows the pointer where it was pressed or released, so later movement has to wait.
bool InputQueue::apply(const Entry& entry) {
  const bool pinned = raw_.pressed || raw_.released;
  switch (entry.kind) {
    case Kind::Press:
      if (pinned) return false;
      // The release is made up now, and the press stays queued for the next frame, so the game
      // sees both.
      if (raw_.held) {  // its release was lost, as when the window lost the pointer
        apply({Kind::Release});
        return false;
      }
      // The delta starts at zero again, so the jump to the place of the press does not count as
      // movement.
      raw_ = {.position = entry.position, .pressed = true, .held = true};
      break;
    case Kind::Move:
      if (pinned) return false;
      raw_.delta += entry.position - raw_.position;
      raw_.position = entry.position;
      break;
    case Kind::Release:
      // A release without a press is used up with no effect.
      if (std::exchange(raw_.held, false)) raw_.released = true;
      break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      auto& keys = entry.kind == Kind::KeyDown ? keysPressed_ : keysReleased_;
      // A second press of the same key waits for the next frame, and so does everything queued
      // after it.
      if (keys[indexOf(entry.key)]) return false;
      keys.set(indexOf(entry.key));
    }
  }
  return true;
}

void InputQueue::filterForGame() {
  const bool covered = Application::isCovered();
  const bool pressed = raw_.pressed && !covered;
  // `game_.held` is still last frame's. A press that began while covered stays hidden until its
  // release, even if the cover goes away, while one that the game already had is still seen
  // through to its release.
  const bool isTheGames = pressed || game_.held;
  game_ = {.position = covered ? game_.position : raw_.position,
           .delta = covered ? Vec2() : raw_.delta,
           .pressed = pressed,
           .held = isTheGames && raw_.held,
           .released = isTheGames && raw_.released};
  if (!covered) return;
  keysPressed_.reset();
  keysReleased_.reset();
}

}  // namespace engine
