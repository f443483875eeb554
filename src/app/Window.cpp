/*
 * Runs the game in real time from SDL's events. Each turn of the loop hands the waiting events to
 * the input queue or to the game's pause and focus, runs one frame and sleeps until the next is
 * due. A frame first fits Screen to the window's surface, and toScreen uses that size to place the
 * mouse, then the engine is stepped by the time measured since the frame before.
 */
#include "app/Window.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace app {

using namespace engine;

namespace {

constexpr glm::ivec2 smallestWindow{216, 384};

/// A portrait window is taller than many desktops.
void shrinkToDesktop(SDL_Window* window) {
  SDL_Rect desktop;
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  if (size.y <= desktop.h) return;
  // The new height is nine tenths of the usable desktop and the width keeps the shape: 540x960 on
  // a desktop 900 high becomes 455x810. Multiplying before dividing keeps the whole-number result
  // close.
  const int height = desktop.h * 9 / 10;
  SDL_SetWindowSize(window, size.x * height / size.y, height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void feedKey(const SDL_KeyboardEvent& event) {
  // Repeats are dropped, so a held key goes down once. Keys other than a to z are ignored.
  if (event.repeat || event.keysym.sym < SDLK_a || event.keysym.sym > SDLK_z) return;
  const auto letter = static_cast<char>('A' + event.keysym.sym - SDLK_a);
  InputQueue& input = service<InputQueue>();
  event.type == SDL_KEYDOWN ? input.keyDown(letter) : input.keyUp(letter);
}

}  // namespace

Window::Window(const Options& options)
    : game_(options),
      display_({.title = "Outnumber",
                .width = options.width,
                .height = options.height,
                .offscreen = false}) {
  display_.setIcon("ui/appIcon");
  SDL_SetWindowMinimumSize(display_.window(), smallestWindow.x, smallestWindow.y);
  shrinkToDesktop(display_.window());
  // SDL holds the screen saver off by default. Allowing it here matches keepsAwake_, which starts
  // as false, so frame has to act only on a change.
  SDL_EnableScreenSaver();
  Audio::openOutput();
}

// SDL turns SIGTERM and SIGINT into a quit event, and the first finger into the mouse.
void Window::run() {
  while (!isClosing_) {
    SDL_Event event;
    constexpr int nap = 250;  // milliseconds
    // While paused, the loop sleeps until an event comes or the nap ends, so frames still run, but
    // slowly. The event that ends the wait is handled here and the rest below.
    if (Application::isPaused() && SDL_WaitEventTimeout(&event, nap)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    frame();
    pace();
  }
}

glm::ivec2 Window::letterboxed(glm::ivec2 surface) {
  // The width is at most 3/4 of the height and the height at most 21/9 of the width. A surface of
  // 1920x1080 gives 810x1080, and one of 1000x3000 gives 1000x2333.
  return {std::min(surface.x, surface.y * 3 / 4), std::min(surface.y, surface.x * 21 / 9)};
}

void Window::handle(const SDL_Event& event) {
  InputQueue& input = service<InputQueue>();
  switch (event.type) {
    case SDL_QUIT:
      isClosing_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      game_.setInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_MOUSEMOTION:
      input.move(toScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        input.press(toScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.release();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      feedKey(event.key);
      break;
    default:
      break;
  }
}

void Window::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      game_.setInBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      frame();  // the time away passes while the game is still paused
      game_.setInBackground(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      game_.engine.setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    default:
      break;
  }
}

// On a high-DPI display the window is measured in points and the surface in pixels.
Vec2 Window::toScreen(int windowX, int windowY) const {
  glm::ivec2 points;
  SDL_GetWindowSize(display_.window(), &points.x, &points.y);
  const Vec2 surface = display_.surfaceSize();
  // SDL counts from the top and the engine from the bottom, so y is turned over before points are
  // scaled to pixels. The maximum with 1 prevents a division by zero.
  const Vec2 onSurface = Vec2(windowX, points.y - windowY) * surface / Vec2(glm::max(points, 1));
  // Takes off the margin beside the game: with 810 pixels used of 1920 it is 555, so x = 555
  // becomes 0. Points in the margins fall outside the screen's range.
  return onSurface - (surface - Screen::size()) / 2.f;
}

void Window::frame() {
  const glm::ivec2 size = letterboxed(display_.surfaceSize());
  Screen::resize(size.x, size.y);
  // The exchange stores the new wish and returns the old one, so SDL is called only when they
  // differ.
  if (std::exchange(keepsAwake_, Screen::keepsAwake()) != Screen::keepsAwake()) {
    keepsAwake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  const Clock::time_point now = Clock::now();
  // Measured from start to start, so the sleep in pace and the drawing are part of the elapsed
  // time.
  const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame_, now);
  game_.engine.step(elapsed.count(), [this] {
    display_.draw();
    display_.present();
  });
}

void Window::pace() {
  // The rate is read anew each time, so a change of it counts from the next frame; 60 gives about
  // 16.7 ms.
  const Clock::duration period =
      Clock::duration(std::chrono::seconds(1)) / Application::targetFrameRate();
  // A late frame is not made up for with a rush of early ones.
  nextFrame_ = std::max(nextFrame_ + period, Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

std::filesystem::path userDataFolder() {
  // SDL allocates this text, so SDL_free must release it; the returned path holds its own copy.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "outnumber"), SDL_free);
  if (!folder) {
    throw std::runtime_error(std::string("no folder for the save (try --data): ") + SDL_GetError());
  }
  return folder.get();
}

}  // namespace app
