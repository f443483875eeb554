#pragma once

#include <utility>

namespace engine {

namespace detail {
/// Counts the engines that this process has started.
inline unsigned launchCount = 0;
}  // namespace detail

/// A static value that goes back to its initial value with every launch of the engine.
template <class T>
class PerRun final {
 public:
  PerRun() = default;
  explicit PerRun(T initial) : initial_(std::move(initial)), value_(initial_) {}

  T& operator*() {
    if (std::exchange(launch_, detail::launchCount) != detail::launchCount) value_ = initial_;
    return value_;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  PerRun& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  T initial_{};
  T value_{};
  unsigned launch_ = 0;
};

}  // namespace engine
