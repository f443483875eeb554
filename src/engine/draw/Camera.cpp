/*
 * Keeps the enabled cameras in one shared list, where main() finds the first that draws to the
 * screen. Each camera builds its View afresh from its object's transform and pixel size, and both
 * coordinate conversions go through that View.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {
namespace {

struct LiveCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::main() {
  for (const Ref<Camera> camera : live()) {
    if (!camera->targetTexture) return camera;
  }
  return nullptr;
}

std::span<const Ref<Camera>> Camera::live() { return service<LiveCameras>().list; }

glm::ivec2 Camera::pixelSize() const {
  return targetTexture ? targetTexture->size : glm::ivec2(Screen::width(), Screen::height());
}

View Camera::view() const {
  return {.position = object().position(),
          .rotation = object().rotation(),
          .halfHeight = orthographicSize,
          .size = pixelSize()};
}

View Camera::screenView() {
  const Ref<Camera> camera = main();
  return camera ? camera->view() : View{.size = Screen::size()};
}

Vec3 Camera::screenToWorld(Vec2 screenPosition) const {
  const View seen = view();
  // Measures from the middle of the view, so the middle pixel maps to the camera's position
  // whatever its rotation.
  return seen.position + seen.rotation * Vec3((screenPosition - seen.size / 2.f) / seen.zoom(), 0);
}

Vec2 Camera::worldToScreen(Vec3 worldPosition) const {
  return view().worldToPixels() * Vec4(worldPosition, 1);
}

void Camera::addCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer) {
  attachments_.push_back({event, std::move(buffer)});
}

void Camera::removeCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer) {
  // Buffers compare by pointer, not content, and one attached twice to the same event loses both
  // entries.
  std::erase(attachments_, Attachment{event, std::move(buffer)});
}

// A camera that is enabled again goes to the end, which can change what main() returns.
void Camera::whenEnabled() { service<LiveCameras>().list.emplace_back(this); }

void Camera::whenDisabled() { std::erase(service<LiveCameras>().list, Ref<Camera>(this)); }

}  // namespace engine
