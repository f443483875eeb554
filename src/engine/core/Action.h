#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Wraps a callback so that it does nothing once `owner` is gone, which makes it safe to capture
/// `this`: `ads->show(boundTo(this, [this] { pay(); }))`.
template <class Callback>
auto boundTo(Lifetime owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... arguments) mutable {
    if (!owner.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
