#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

/// Thrown when an empty handle, or one whose target is gone, is used.
struct DeadReference final : std::logic_error {
  DeadReference() : std::logic_error("used a handle to nothing") {}
};

/// The base of everything that a Ref can point at.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 private:
  template <class>
  friend class Ref;

  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;  // an empty handle has generation 0, which no slot ever has
    std::uint32_t nextFree = 0;
  };

  // The table outlives each engine, so handles left over from an earlier launch read as dead.
  static std::vector<Slot> slots_;
  static std::uint32_t firstFree_;

  std::uint32_t slot_;
};

/// A weak handle. It tests false once its target is destroyed, and throws if it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (const Tracked* tracked = target) {
      slot_ = tracked->slot_;
      generation_ = Tracked::slots_[slot_].generation;
    }
  }
  template <class U>
  requires std::is_base_of_v<Tracked, U> && std::is_convertible_v<U*, T*> Ref(U& target)
      : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(Ref<U> other)
      : slot_(other.slot_), generation_(other.generation_) {}

  explicit operator bool() const {
    return generation_ != 0 && Tracked::slots_[slot_].generation == generation_;
  }
  /// It had a target once, and that target is gone. An empty handle never expires.
  bool expired() const { return generation_ != 0 && !*this; }

  /// The target or null. The pointer is good until the next wait or callback.
  T* get() const { return *this ? static_cast<T*>(Tracked::slots_[slot_].target) : nullptr; }
  T* operator->() const {
    T* target = get();
    if (!target) throw DeadReference();
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a `U`; empty if it is not one.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(get());
  }

  bool operator==(const Ref&) const = default;

 private:
  template <class>
  friend class Ref;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Whatever a callback, listener, sequence or tween must not outlive: a component, an object or a
/// scope. The empty lifetime never ends.
using Lifetime = Ref<Tracked>;

class Object;
class Component;
using ObjectRef = Ref<Object>;

}  // namespace engine
