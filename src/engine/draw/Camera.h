#pragma once

#include "engine/core/Color.h"
#include "engine/draw/View.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class CommandBuffer;

/// An off-screen picture that a camera can draw into.
struct RenderTexture {
  glm::ivec2 size;  // pixels
};

/// The moments in a camera's drawing at which command buffers run.
enum class CameraEvent {
  BeforeImageEffects,  // after the world, under the canvases
  AfterEverything,
};

/// An orthographic view along +z from its object's position. It sees every depth.
class Camera final : public Component {
 public:
  /// VertexLit is the cheapest way to draw, for slow devices.
  enum class RenderingPath { Forward, VertexLit };

  enum class DepthTextureMode { None, Depth };

  /// The first live camera that draws to the screen, or none.
  static Ref<Camera> main();

  float orthographicSize = 5;  // half the height in view, in world units
  float fieldOfView = 60;      // vertical, in degrees; an orthographic view does not use it
  Color background{0, 0, 0};
  RenderingPath renderingPath = RenderingPath::Forward;
  /// Drawn into instead of the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  /// With Depth, the shaders of its command buffers can tell what lies in front of what.
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  /// Of its target texture, or else of the screen.
  glm::ivec2 pixelSize() const;
  View view() const;
  /// The main camera's view; without one, that of a camera at the origin.
  static View screenView();

  /// The z of the result is the camera's own.
  Vec3 screenToWorld(Vec2 screenPosition) const;
  Vec2 worldToScreen(Vec3 worldPosition) const;

  struct Attachment {
    CameraEvent event;
    std::shared_ptr<const CommandBuffer> buffer;
    bool operator==(const Attachment&) const = default;
  };
  /// The buffer is replayed in every drawing, after those attached before it.
  void addCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer);
  void removeCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer);
  std::span<const Attachment> commandBuffers() const { return attachments_; }

  /// Every live camera, in the order they were enabled.
  static std::span<const Ref<Camera>> live();

 private:
  void whenEnabled() override;
  void whenDisabled() override;

  std::vector<Attachment> attachments_;
};

}  // namespace engine
