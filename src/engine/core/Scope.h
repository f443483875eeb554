#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace engine {

/// Sequences, tweens and callbacks that are cancelled as a whole. A scope converts to the Lifetime
/// that they take; after cancel() it hands out a fresh one, so it serves again.
class Scope final {
 public:
  void cancel() { anchor_.emplace(); }
  operator Lifetime() { return &*anchor_; }

 private:
  std::optional<Tracked> anchor_{std::in_place};
};

}  // namespace engine
