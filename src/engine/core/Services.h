#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// A service that takes part in the frame. It is called from the moment it is installed, in the
/// order of installation, so one that is never used costs nothing.
class System {
 public:
  virtual ~System() = default;

  /// First in the frame, with the input read and the clocks advanced.
  virtual void beginFrame() {}
  /// In each physics step, after the components and before the waiting sequences.
  virtual void simulate(float /*seconds*/) {}
  /// After sequences and tweens, before the late updates.
  virtual void animate(float /*scaledSeconds*/) {}
  /// Only when the scene is about to be drawn, for work that nothing else would notice.
  virtual void beforeDraw() {}
  /// The application went to the background or came back. The components have been told.
  virtual void setPaused(bool /*paused*/) {}
};

namespace detail {

template <class T>
inline T* installedService = nullptr;

/// Keeps the service until the engine ends, then calls `forget`.
void keepService(std::shared_ptr<void> service, System* system, void (*forget)());

}  // namespace detail

/// Installs the running engine's `T`. Services end after the scene, the last installed first.
template <class T, class Implementation>
Implementation& provide(std::shared_ptr<Implementation> implementation) {
  Implementation& installed = *implementation;
  System* system = nullptr;
  if constexpr (std::is_base_of_v<System, Implementation>) system = &installed;
  detail::keepService(std::move(implementation), system,
                      [] { detail::installedService<T> = nullptr; });
  detail::installedService<T> = &installed;
  return installed;
}

template <class T>
T* findService() {
  return detail::installedService<T>;
}

/// The running engine's `T`. One that needs no arguments is made on first use; any other must have
/// been provided.
template <class T>
T& service() {
  if (T* installed = findService<T>()) return *installed;
  if constexpr (std::is_default_constructible_v<T>) {
    return provide<T>(std::make_shared<T>());
  } else {
    throw std::logic_error(std::string("no service installed for ") + typeid(T).name());
  }
}

}  // namespace engine
