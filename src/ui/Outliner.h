#pragma once

#include "data/Prelude.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CommandBuffer.h"

#include <memory>
#include <vector>

namespace game {

/// Draws a soft outline around each of several groups of graphics. A group's commands are recorded
/// at a rebuild and replayed by the camera, so nothing here runs from frame to frame.
class Outliner final : public Component {
 public:
  /// Graphics that are outlined as one.
  struct OutlinedObject {
    std::vector<Ref<Graphic>> renderers;
  };
  using OutlinedObjectPtr = std::shared_ptr<const OutlinedObject>;
  using Group = std::vector<OutlinedObjectPtr>;

  /// For each group; white for one that has no entry.
  std::vector<Color> outlineColor;
  /// Of the outline around whatever is hidden behind something else.
  float occludedOutlineOpacity = 0.3f;
  /// For each group; 8 for one that has no entry. With the default `offset`, it is the outline's
  /// width in the pixels of a screen 540 wide.
  std::vector<float> blurSize;
  float alphaCutoff = 0.1f;
  CameraEvent bufferDrawEvent = CameraEvent::BeforeImageEffects;
  std::vector<std::shared_ptr<CommandBuffer>> commandBuffer;
  std::vector<CommandBuffer::MaterialPtr> outlineMaterial;
  /// The camera on the same object, unless it is set.
  Ref<Camera> cam;
  std::vector<Group> outlinedObjects;
  /// The roots that init() makes its groups from.
  std::vector<ObjectRef> parent;
  /// How many times smaller than the camera's picture the mask is.
  int offset = 4;

  /// For the scene to call once its objects are in place.
  void init();
  /// Joins the last group, and is outlined from the next rebuild on.
  void AddOutlinedObject(OutlinedObjectPtr obj);
  void RemoveOutlinedObject(const OutlinedObjectPtr& obj);
  void ClearAllOutlinedObjects();
  /// The rebuild.
  void CreateCommandBuffer();
  void Cleanup();

 private:
  void whenEnabled() override { Cleanup(); }
  void whenDisabled() override { Cleanup(); }
  void whenDestroyed() override { Cleanup(); }

  bool findCamera();
  CommandBuffer& emptyBuffer(std::size_t group);
  void recordMask(CommandBuffer& buffer, std::size_t group) const;
  void recordBlur(CommandBuffer& buffer, std::size_t group) const;
  void recordComposition(CommandBuffer& buffer, std::size_t group) const;
  CommandBuffer::MaterialPtr materialFor(const Graphic& renderer, std::size_t group) const;
  int downscale() const { return std::max(offset, 1); }
  glm::ivec2 targetSize() const { return cam->pixelSize() / downscale(); }
};

}  // namespace game
