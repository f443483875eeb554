#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Graphic;

/// A shader from assets/shaders and values for its properties. docs/drawing.md says how one is
/// written.
struct ShaderMaterial {
  std::string shader;
  std::map<std::string, float> floats;
};

/// Drawing that is recorded once and replayed by a camera in every frame. Targets are named; the
/// empty name is the camera's own.
class CommandBuffer final {
 public:
  using MaterialPtr = std::shared_ptr<const ShaderMaterial>;
  static inline const std::string cameraTarget;

  /// An RGBA target with bilinear filtering and no depth. What it holds at first is undefined.
  struct GetTemporary {
    std::string target;
    glm::ivec2 size;
  };
  struct ReleaseTemporary {
    std::string target;
  };
  /// Where Clear and DrawGraphic go from now on.
  struct SetTarget {
    std::string target;
  };
  struct Clear {
    Color color;
  };
  /// Blends a graphic's quads into the target. One that is gone or not being drawn is skipped.
  struct DrawGraphic {
    Ref<Graphic> graphic;
    MaterialPtr material;
    int pass = 0;
  };
  /// Replaces what a temporary target holds, but blends over the camera's.
  struct Blit {
    std::string source;
    std::string target;
    MaterialPtr material;
    int pass = 0;
  };
  /// A property of every shader, for the rest of the buffer.
  struct SetGlobal {
    std::string property;
    std::variant<float, Vec4> value;
  };
  using Command =
      std::variant<GetTemporary, ReleaseTemporary, SetTarget, Clear, DrawGraphic, Blit, SetGlobal>;

  explicit CommandBuffer(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  std::span<const Command> commands() const { return commands_; }

  void record(Command command) { commands_.push_back(std::move(command)); }
  void clear() { commands_.clear(); }

 private:
  std::string name_;
  std::vector<Command> commands_;
};

}  // namespace engine
