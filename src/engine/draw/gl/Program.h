#pragma once

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace engine::gl {

/// A fragment shader, linked to the one vertex shader that all quads go through.
class Program final {
 public:
  /// `source` follows the declarations of `uv`, `tint`, `edge`, `_MainTex` and `pixel`, with PASS
  /// defined. Throws AssetError, with `name` and the compiler's lines.
  Program(std::string_view name, std::string_view source, int pass = 0);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Vertices will be in the pixels of a view of this size.
  void use(Vec2 viewSize) const;

  // While it is in use. A property that the shader does not have is ignored.
  void set(const char* property, int value) const;
  void set(const char* property, float value) const;
  void set(const char* property, Vec4 value) const;

 private:
  GLuint id_;
  GLint viewSize_ = -1;
};

}  // namespace engine::gl
