#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns one GL object of a kind that is made and deleted in arrays.
template <auto Generate, auto Delete>
class Handle final {
 public:
  Handle() { Generate(1, &id_); }
  ~Handle() { Delete(1, &id_); }
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
