/*
 * Reads and writes one shared ApplicationState, fetched from the services on each call, so no copy
 * of its flags is held here.
 */
#include "engine/core/Application.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Services.h"

#include <algorithm>

namespace engine {

namespace {
ApplicationState& state() { return service<ApplicationState>(); }
}  // namespace

int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int framesPerSecond) {
  // Zero or a negative rate becomes 1.
  state().targetFrameRate = std::max(framesPerSecond, 1);
}

bool Application::isPaused() { return state().paused; }
bool Application::isQuitting() { return state().quitting; }
bool Application::isCovered() { return state().covered; }
void Application::setCovered(bool covered) { state().covered = covered; }

}  // namespace engine
