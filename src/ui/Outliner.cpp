/*
 * Records, for each group of graphics, the commands that draw its outline: a mask of the shapes, a
 * blurred copy of it and a blit onto the camera's picture. `CreateCommandBuffer` drives this and
 * needs `findCamera` to succeed first, since target sizes come from the camera. One index ties a
 * group to its buffer, material, colour and blur size. The three recording steps pass their
 * results on through temporary targets known by name, so they must run in order, and the last one
 * releases the targets.
 */
#include "ui/Outliner.h"

#include "engine/draw/Graphic.h"

#include <algorithm>

namespace game {
namespace {

/// The passes of the shader.
enum Pass { UnhiddenMask, WholeMask, Blur, KeepSilhouette, Compose };

constexpr auto shaderName = "Hidden/Outliner";
constexpr auto maskTarget = "_aTemp";
constexpr auto blurTarget = "_bTemp";
constexpr auto halfBlurTarget = "_cTemp";

constexpr float defaultBlurSize = 8;
constexpr float referenceWidth = 540;

template <class T>
T entryOr(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

/// A model is either a graphic itself or a holder of graphics.
void addModel(Outliner::Group& group, ObjectRef model) {
  // A child without a graphic is skipped, and nothing deeper than the children is searched.
  for (const ObjectRef piece : model->childCount() > 0 ? model->children() : std::vector{model}) {
    if (const Ref<Graphic> renderer = piece->get<Graphic>()) {
      group.push_back(
          std::make_shared<Outliner::OutlinedObject>(Outliner::OutlinedObject{{renderer}}));
    }
  }
}

/// A root holds slots, each slot has variants of which the active ones count, and those hold
/// models.
Outliner::Group groupUnder(const Object& root) {
  Outliner::Group group;
  for (const ObjectRef slot : root.children()) {
    for (const ObjectRef variant : slot->children()) {
      if (!variant->isActive()) continue;
      for (const ObjectRef model : variant->children()) addModel(group, model);
    }
  }
  return group;
}

}  // namespace

void Outliner::init() {
  // With no groups left, the rebuild inside this call ends in `Cleanup`, so the old buffers leave
  // the camera before new groups are gathered.
  ClearAllOutlinedObjects();
  // An empty root still gets an empty group, which keeps each group's index equal to its root's
  // index in `parent`, and so its colour and blur size in step.
  for (const ObjectRef root : parent) outlinedObjects.push_back(root ? groupUnder(*root) : Group());
  if (std::ranges::any_of(parent, &ObjectRef::get)) CreateCommandBuffer();
}

// A null object, or one that arrives before there is a group, is dropped. Duplicates are not
// checked, so an object added twice needs two removals.
void Outliner::AddOutlinedObject(OutlinedObjectPtr obj) {
  if (obj && !outlinedObjects.empty()) outlinedObjects.back().push_back(std::move(obj));
}

// Matches by pointer and looks only in the last group, so the caller has to keep the pointer it
// added. The rebuild runs even if nothing was erased, and then also takes up objects added since
// the previous one.
void Outliner::RemoveOutlinedObject(const OutlinedObjectPtr& obj) {
  if (!outlinedObjects.empty()) {
    Group& group = outlinedObjects.back();
    if (const auto found = std::ranges::find(group, obj); found != group.end()) group.erase(found);
  }
  CreateCommandBuffer();
}

void Outliner::ClearAllOutlinedObjects() {
  outlinedObjects.clear();
  CreateCommandBuffer();
}

void Outliner::CreateCommandBuffer() {
  if (outlinedObjects.empty() || !findCamera()) return Cleanup();
  for (std::size_t group = 0; group < outlinedObjects.size(); ++group) {
    // The index rises by one from 0, so a single append is enough to make the entry exist.
    // Materials already in the list are kept and used again.
    if (group >= outlineMaterial.size()) {
      outlineMaterial.push_back(
          std::make_shared<ShaderMaterial>(ShaderMaterial{.shader = shaderName}));
    }
    CommandBuffer& buffer = emptyBuffer(group);
    recordMask(buffer, group);
    recordBlur(buffer, group);
    recordComposition(buffer, group);
  }
}

// Detaches the buffers but keeps groups and materials, so a later `CreateCommandBuffer` can record
// them again. Removal names the event used in `emptyBuffer`, so `bufferDrawEvent` should change
// only while no buffer is attached.
void Outliner::Cleanup() {
  if (cam) {
    for (const auto& buffer : commandBuffer) cam->removeCommandBuffer(bufferDrawEvent, buffer);
  }
  commandBuffer.clear();
}

bool Outliner::findCamera() {
  if (cam) return true;
  // Whatever was recorded went with the camera it was attached to.
  commandBuffer.clear();
  cam = object().get<Camera>();
  // Set only on a camera found here; one assigned to `cam` beforehand keeps its own mode.
  if (cam) cam->depthTextureMode = Camera::DepthTextureMode::Depth;
  return static_cast<bool>(cam);
}

// A buffer is attached to the camera once, when it is made. Later rebuilds clear and refill it, so
// the new commands replace the old ones without attaching it twice.
CommandBuffer& Outliner::emptyBuffer(std::size_t group) {
  if (group >= commandBuffer.size()) {
    commandBuffer.push_back(
        std::make_shared<CommandBuffer>("Outliner Command Buffer " + std::to_string(group)));
    cam->addCommandBuffer(bufferDrawEvent, commandBuffer.back());
  }
  commandBuffer[group]->clear();
  return *commandBuffer[group];
}

void Outliner::recordMask(CommandBuffer& buffer, std::size_t group) const {
  buffer.record(CommandBuffer::GetTemporary{maskTarget, targetSize()});
  buffer.record(CommandBuffer::SetTarget{maskTarget});
  // The groups share the target's name, so the mask has to start out empty or shapes from an
  // earlier use could show in it.
  buffer.record(CommandBuffer::Clear{{0, 0, 0, 0}});
  for (const OutlinedObjectPtr& outlined : outlinedObjects[group]) {
    buffer.record(CommandBuffer::SetGlobal{"_ObjectId", 0.f});
    for (const Ref<Graphic> renderer : outlined->renderers) {
      if (!renderer) continue;
      const CommandBuffer::MaterialPtr material = materialFor(*renderer, group);
      buffer.record(CommandBuffer::DrawGraphic{renderer, material, WholeMask});
      buffer.record(CommandBuffer::DrawGraphic{renderer, material, UnhiddenMask});
    }
  }
}

void Outliner::recordBlur(CommandBuffer& buffer, std::size_t group) const {
  const CommandBuffer::MaterialPtr& material = outlineMaterial[group];
  buffer.record(CommandBuffer::GetTemporary{blurTarget, targetSize()});
  buffer.record(CommandBuffer::Blit{maskTarget, blurTarget, material, KeepSilhouette});

  // Scaling by the target's width keeps the blur the same share of the picture on every screen.
  // With size 8, `offset` 4 and a camera 1080 wide, the target is 270 wide and the blur is 8 * 270
  // / (4 * 540) = 1.
  const float blur = entryOr(blurSize, group, defaultBlurSize) *
                     static_cast<float>(targetSize().x) /
                     (static_cast<float>(downscale()) * referenceWidth);
  buffer.record(CommandBuffer::GetTemporary{halfBlurTarget, targetSize()});
  // One pass blurs across and the next down, going through a second target and back, so that the
  // result ends in `blurTarget`, where the composition reads it.
  buffer.record(CommandBuffer::SetGlobal{"_BlurDirection", Vec4(blur, 0, 0, 0)});
  buffer.record(CommandBuffer::Blit{blurTarget, halfBlurTarget, material, Blur});
  buffer.record(CommandBuffer::SetGlobal{"_BlurDirection", Vec4(0, blur, 0, 0)});
  buffer.record(CommandBuffer::Blit{halfBlurTarget, blurTarget, material, Blur});
}

void Outliner::recordComposition(CommandBuffer& buffer, std::size_t group) const {
  const Color color = entryOr(outlineColor, group, Color{});
  buffer.record(
      CommandBuffer::SetGlobal{"_OutlineColor", Vec4(color.r, color.g, color.b, color.a)});
  buffer.record(CommandBuffer::SetGlobal{"_OutlineInFrontOpacity", occludedOutlineOpacity});
  buffer.record(CommandBuffer::Blit{blurTarget, CommandBuffer::cameraTarget, outlineMaterial[group],
                                    Compose});
  for (const char* target : {maskTarget, blurTarget, halfBlurTarget}) {
    buffer.record(CommandBuffer::ReleaseTemporary{target});
  }
}

// A graphic brings its own "_MainTex". A copy lives only as long as the commands that use it.
CommandBuffer::MaterialPtr Outliner::materialFor(const Graphic& renderer, std::size_t group) const {
  if (!renderer.isTextured()) return outlineMaterial[group];
  // Set on the shared material, these values would also reach the group's untextured graphics.
  // `alphaCutoff` is read at this point, so a change to it shows only after a rebuild.
  auto copy = std::make_shared<ShaderMaterial>(*outlineMaterial[group]);
  copy->floats["_Cutoff"] = alphaCutoff;
  copy->floats["_DoClip"] = 1;
  return copy;
}

}  // namespace game
