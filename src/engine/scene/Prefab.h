#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// An object template: the name of its copies and the code that builds one.
struct Prefab {
  std::string name;
  std::function<void(Node)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy under `parent`, or else in the active scene. Its components hear that they were
/// created only when all of it is built. If the build throws, nothing of it remains.
ObjectRef instantiate(const Prefab& prefab, ObjectRef parent = nullptr);

/// Templates that code asks for by name.
struct Prefabs {
  static void define(Prefab prefab);
  /// Empty if none has that name.
  static Prefab find(std::string_view name);
};

}  // namespace engine
