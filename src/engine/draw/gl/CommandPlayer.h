#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/CommandBuffer.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/gl/Device.h"
#include "engine/draw/gl/Program.h"

#include <list>

namespace engine::gl {

/// Replays cameras' command buffers. It is made when the first one is met.
class CommandPlayer final {
 public:
  /// What a camera is in the middle of drawing.
  struct Scene {
    const DrawList* list = nullptr;
    Surface surface;
    Vec2 viewSize;
  };

  explicit CommandPlayer(Device& device);

  /// Runs the camera's buffers for the event. A faulty buffer is reported and abandoned.
  void play(const Camera& camera, CameraEvent event, const Scene& scene);
  /// Frees the temporary targets that were not used since the last call.
  void endFrame();
  std::size_t textureBytes() const;

 private:
  struct Temporary {
    Target target;
    std::string name;  // empty while it is free
    bool used = true;
  };
  struct Shader {
    // Built in place, since its program cannot move.
    Shader(std::string name, int pass) : name(std::move(name)), pass(pass) {}

    std::string name;
    int pass = 0;
    std::optional<Program> program;  // none if it did not compile
  };

  void drawDepth(Camera::DepthTextureMode mode);
  void play(const CommandBuffer& buffer);
  void run(const CommandBuffer::GetTemporary& command);
  void run(const CommandBuffer::ReleaseTemporary& command);
  void run(const CommandBuffer::SetTarget& command);
  void run(const CommandBuffer::Clear& command);
  void run(const CommandBuffer::DrawGraphic& command);
  void run(const CommandBuffer::Blit& command);
  void run(const CommandBuffer::SetGlobal& command);

  /// Paints the list's item with its place in the drawing order for a colour.
  void paintRank(std::size_t index);
  void drawPainted(const Surface& surface, bool blend);
  [[nodiscard]] bool use(const ShaderMaterial& material, int pass);
  const Program* programFor(const std::string& shader, int pass);
  Temporary& temporary(const std::string& name);
  Surface surfaceOf(const std::string& target);

  Device& device_;
  Painter painter_;
  Program depthProgram_;
  Target depth_{{1, 1}};
  std::list<Shader> shaders_;
  std::list<Temporary> temporaries_;
  std::vector<const CommandBuffer::SetGlobal*> globals_;
  Scene scene_;
  Surface target_;
};

}  // namespace engine::gl
