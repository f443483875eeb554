#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Task;

/// What a sequence waits for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Seconds, RealSeconds, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Seconds;
  float duration = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

/// Game time. Even a wait of zero or less lasts until the next frame.
inline Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
inline Wait realSeconds(float duration) { return {Wait::Kind::RealSeconds, duration}; }
inline Wait nextFrame() { return realSeconds(0); }
inline Wait physicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A timeline written as a coroutine. It does nothing until a component starts it, or until another
/// sequence awaits it, which runs it in line as part of that one.
///
/// A sequence takes its arguments by value, and across a wait keeps handles, never pointers. The
/// one exception is `this` in a sequence started on that same component.
class [[nodiscard]] Sequence final {
 public:
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(
          std::coroutine_handle<promise_type> finished) const noexcept {
        return finished.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  }

 private:
  friend struct Task;
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// A started sequence or a delayed call. An empty or finished handle is harmless.
class SequenceHandle final {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(Ref<Task> task) : task_(task) {}

  bool isRunning() const;
  /// A sequence that stops itself runs on to its next wait and ends there.
  void stop() const;

 private:
  Ref<Task> task_;
};

}  // namespace engine
