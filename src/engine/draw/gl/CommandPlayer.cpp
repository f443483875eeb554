/*
 * Replays the command buffers that a camera has attached to an event, on top of what is already
 * drawn. play() first refreshes the depth picture, then runs each matching buffer by passing its
 * commands in order to the run() for their type. Commands affect later ones through target_,
 * globals_ and the named temporaries. The first two start afresh with each buffer and names are
 * given up after it, while the temporaries' textures stay for reuse until endFrame() finds them
 * idle.
 */
#include "engine/draw/gl/CommandPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/draw/Graphic.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int depthUnit = 1;

// Texels less than half covered are dropped and leave the rank beneath them. The others write the
// tint unchanged, since a softened edge would turn one rank into another.
constexpr auto depthSource = R"(
void main() {
  if (texture(_MainTex, uv).a * edge.x + edge.y < 0.5) discard;
  pixel = tint;
})";

// Corners go round from the bottom left, as Device's indices expect. White and an edge of {1, 0}
// leave the source's colour and alpha as they are.
Painter::Quad covering(Vec2 size) {
  const auto corner = [size](Vec2 shares) {
    return Painter::Vertex{size * shares, shares, 0xffffffff, {1, 0}};
  };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace

CommandPlayer::CommandPlayer(Device& device)
    : device_(device), depthProgram_("the depth shader", depthSource) {}

void CommandPlayer::play(const Camera& camera, CameraEvent event, const Scene& scene) {
  scene_ = scene;
  drawDepth(camera.depthTextureMode);
  for (const Camera::Attachment& attachment : camera.commandBuffers()) {
    if (attachment.event != event) continue;
    // Contained one by one, so that a buffer that throws does not stop those after it.
    Errors::contain(attachment.buffer->name(), [&] { play(*attachment.buffer); });
    // Done even after a failure, so that no name leaks into the next buffer. The target itself is
    // kept.
    for (Temporary& each : temporaries_) each.name.clear();
  }
}

void CommandPlayer::endFrame() {
  // Tests the mark and resets it in one go. A target taken in this frame survives this call, and
  // goes at the next one unless it is taken again.
  temporaries_.remove_if([](Temporary& each) { return !std::exchange(each.used, false); });
}

std::size_t CommandPlayer::textureBytes() const {
  std::size_t bytes = depth_.texture().bytes();
  for (const Temporary& each : temporaries_) bytes += each.target.texture().bytes();
  return bytes;
}

// Cut-outs have no depth buffer. What stands in for one is a picture of which was drawn last.
void CommandPlayer::drawDepth(Camera::DepthTextureMode mode) {
  const bool wanted = mode == Camera::DepthTextureMode::Depth;
  // Shrunk to one texel when nobody wants it, but still cleared and bindable, so a shader that
  // samples it finds that nothing was drawn.
  depth_.resize(wanted ? scene_.surface.size : glm::ivec2(1));
  depth_.surface().clear({0, 0, 0, 0});
  if (!wanted) return;

  painter_.begin(scene_.viewSize);
  const auto items = scene_.list->items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (!items[index]->onCanvas && items[index]->color.a >= 0.5f) paintRank(index);
  }
  depthProgram_.use(scene_.viewSize);
  // Without blending, each item's rank replaces those of the items drawn before it.
  drawPainted(depth_.surface(), false);
}

void CommandPlayer::play(const CommandBuffer& buffer) {
  // These point into the commands of the buffer played before, which may be gone by now.
  globals_.clear();
  target_ = scene_.surface;
  for (const CommandBuffer::Command& command : buffer.commands()) {
    std::visit([this](const auto& each) { run(each); }, command);
  }
}

void CommandPlayer::run(const CommandBuffer::GetTemporary& command) {
  const glm::ivec2 size = glm::max(command.size, 1);
  // Only a free target of exactly this size will do. It still holds its old picture, so a buffer
  // that needs it empty must clear it.
  const auto spare = std::ranges::find_if(temporaries_, [size](const Temporary& each) {
    return each.name.empty() && each.target.size() == size;
  });
  Temporary& taken =
      spare != temporaries_.end() ? *spare : temporaries_.emplace_back(Temporary{Target(size)});
  taken.name = command.target;
  taken.used = true;
}

void CommandPlayer::run(const CommandBuffer::ReleaseTemporary& command) {
  temporary(command.target).name.clear();
}

void CommandPlayer::run(const CommandBuffer::SetTarget& command) {
  target_ = surfaceOf(command.target);
}

void CommandPlayer::run(const CommandBuffer::Clear& command) { target_.clear(command.color); }

void CommandPlayer::run(const CommandBuffer::DrawGraphic& command) {
  const auto items = scene_.list->items();
  const auto found = std::ranges::find(items, command.graphic.get(), &DrawItem::graphic);
  // A graphic that is not being drawn now, or a shader that did not compile, skips the command
  // without an error.
  if (found == items.end() || !use(*command.material, command.pass)) return;
  painter_.begin(scene_.viewSize);
  // The same rank as in the depth picture, so a shader can tell whether something later covers the
  // graphic.
  paintRank(found - items.begin());
  drawPainted(target_, true);
}

void CommandPlayer::run(const CommandBuffer::Blit& command) {
  if (!use(*command.material, command.pass)) return;
  const Painter::Quad quad = covering(scene_.viewSize);
  // Bound for this draw only: target_ is unchanged, and later graphics go there again.
  surfaceOf(command.target).bind();
  temporary(command.source).target.texture().bind();
  device_.upload({&quad, 1});
  // The camera's picture is blended over; a temporary is overwritten, alpha included.
  device_.draw(0, 1, command.target == CommandBuffer::cameraTarget);
}

void CommandPlayer::run(const CommandBuffer::SetGlobal& command) {
  // The latest value for a property wins, and holds until the buffer ends.
  std::erase_if(globals_, [&](const auto* global) { return global->property == command.property; });
  globals_.push_back(&command);
}

void CommandPlayer::paintRank(std::size_t index) {
  // Counted from 1, because 0 is what the cleared depth picture holds where nothing was drawn.
  painter_.stamp = static_cast<std::uint32_t>(index + 1);
  scene_.list->items()[index]->paint(painter_);
}

void CommandPlayer::drawPainted(const Surface& surface, bool blend) {
  surface.bind();
  device_.upload(painter_.quads());
  for (const Painter::Batch& batch : painter_.batches()) {
    device_.draw(batch, surface, scene_.viewSize, blend);
  }
}

bool CommandPlayer::use(const ShaderMaterial& material, int pass) {
  const Program* program = programFor(material.shader, pass);
  if (!program) return false;
  program->use(scene_.viewSize);
  depth_.texture().bind(depthUnit);
  program->set("_CameraDepthTexture", depthUnit);
  program->set("_TargetSize", Vec4(target_.size, 0, 0));
  for (const auto* global : globals_) {
    std::visit([&](auto value) { program->set(global->property.c_str(), value); }, global->value);
  }
  // Set after the globals, so that the material's own value wins where both name a property.
  for (const auto& [property, value] : material.floats) program->set(property.c_str(), value);
  return true;
}

const Program* CommandPlayer::programFor(const std::string& shader, int pass) {
  auto known = std::ranges::find_if(
      shaders_, [&](const Shader& each) { return each.name == shader && each.pass == pass; });
  if (known == shaders_.end()) {
    // Listed before it is compiled, so that a broken one is reported once and not in every frame.
    known = shaders_.emplace(shaders_.end(), shader, pass);
    const std::string file = "shaders/" + shader + ".glsl";
    known->program.emplace(file, Assets::read(file), pass);
  }
  // Empty if an earlier attempt threw. That attempt abandoned its buffer; from then on only the
  // commands that use the shader are skipped.
  return known->program ? &*known->program : nullptr;
}

CommandPlayer::Temporary& CommandPlayer::temporary(const std::string& name) {
  const auto found = std::ranges::find(temporaries_, name, &Temporary::name);
  // Free targets have empty names, so an empty name would otherwise find one of them.
  if (name.empty() || found == temporaries_.end()) {
    throw std::logic_error("there is no temporary target \"" + name + "\"");
  }
  return *found;
}

Surface CommandPlayer::surfaceOf(const std::string& target) {
  return target == CommandBuffer::cameraTarget ? scene_.surface
                                               : temporary(target).target.surface();
}

}  // namespace engine::gl
