/*
 * Builds GL programs from one fixed vertex shader and a fragment body that is pasted behind shared
 * declarations. The constructor compiles and links, or throws. After that, `use` has to make a
 * program current before `set` can reach its uniforms.
 */
#include "engine/draw/gl/Program.h"

#include "engine/assets/AssetError.h"

#include <fmt/core.h>

#include <array>

namespace engine::gl {
namespace {

// Pixel 600 of a view 800 wide lands at 600 / 800 * 2 - 1 = 0.5. `tint` and `edge` are flat, so a
// triangle takes them from one vertex instead of blending three.
constexpr auto vertexSource = R"(#version 300 es
uniform vec2 viewSize;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexEdge;
out vec2 uv;
flat out vec4 tint;
flat out vec2 edge;
void main() {
  uv = vertexUv;
  tint = vertexColor;
  edge = vertexEdge;
  gl_Position = vec4(vertexPosition / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A fmt template whose two slots take the pass and the source, so a literal brace added here must
// be doubled.
constexpr auto fragmentPreamble = R"(#version 300 es
#define PASS {}
precision highp float;
precision highp sampler2D;
uniform sampler2D _MainTex;
in vec2 uv;
flat in vec4 tint;
flat in vec2 edge;
out vec4 pixel;
#line 1
{})";

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view name, std::string_view source, int pass)
    : id_(glCreateProgram()) {
  std::string log = attach(id_, GL_VERTEX_SHADER, vertexSource);
  log += attach(id_, GL_FRAGMENT_SHADER, fmt::format(fragmentPreamble, pass, source).c_str());
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  // A shader that failed to compile is caught here, because the program cannot link with it.
  if (linked == GL_FALSE) {
    // The destructor does not run for a constructor that throws.
    glDeleteProgram(id_);
    throw AssetError(fmt::format("{}: pass {} does not compile: {}", name, pass, log));
  }
  viewSize_ = glGetUniformLocation(id_, "viewSize");
}

Program::~Program() { glDeleteProgram(id_); }

void Program::use(Vec2 viewSize) const {
  glUseProgram(id_);
  glUniform2f(viewSize_, viewSize.x, viewSize.y);
}

void Program::set(const char* property, int value) const {
  glUniform1i(glGetUniformLocation(id_, property), value);
}

void Program::set(const char* property, float value) const {
  glUniform1f(glGetUniformLocation(id_, property), value);
}

void Program::set(const char* property, Vec4 value) const {
  glUniform4f(glGetUniformLocation(id_, property), value.x, value.y, value.z, value.w);
}

}  // namespace engine::gl
