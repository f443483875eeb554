/*
 * Keeps the size of the game's area, the resolution to draw at and the keep-awake flag in one
 * service, which is made on first use.
 */
#include "engine/core/Screen.h"

#include "engine/core/Services.h"

namespace engine {

namespace {

struct ScreenState {
  glm::ivec2 size{1};
  glm::ivec2 resolution{1};
  bool keepAwake = false;
  Event<> resized;
};

ScreenState& state() { return service<ScreenState>(); }

}  // namespace

int Screen::width() { return state().size.x; }
int Screen::height() { return state().size.y; }

void Screen::resize(int width, int height) {
  const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
  // Repeating the current size changes nothing, so a lowered resolution survives it and no
  // listener is called.
  if (size == state().size) return;
  state().size = state().resolution = size;
  state().resized();
}

Event<>& Screen::resized() { return state().resized; }

void Screen::setResolution(int width, int height) {
  state().resolution = glm::max(glm::ivec2(width, height), 1);
}

glm::ivec2 Screen::resolution() { return state().resolution; }

bool Screen::keepsAwake() { return state().keepAwake; }
void Screen::setKeepAwake(bool awake) { state().keepAwake = awake; }

}  // namespace engine
