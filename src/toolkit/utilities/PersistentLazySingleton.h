#pragma once

#include "data/Prelude.h"
#include "toolkit/PersistentComponent.h"
#include "engine/core/PerRun.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace ZepToolKit {

/// The base of a component `T` that is made on first use, exists once and survives scene changes.
template <class T>
class PersistentLazySingleton : public Component {
 public:
  /// Empty once the instance has been destroyed, so that a late caller cannot bring it back.
  static Ref<T> Instance() {
    if (*singletonDestroyed_) {
      Log::warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
      return nullptr;
    }
    if (!instance_) makePersistentComponent<T>(typeName());
    return instance_;
  }

 protected:
  void whenCreated() override {
    if (!instance_ && !*singletonDestroyed_) instance_ = static_cast<T*>(this);
    if (instance_.get() != this) destroy();
  }

  void whenDestroyed() override {
    if (instance_.get() != this) return;
    singletonDestroyed_ = true;
    instance_ = nullptr;
  }

 private:
  static std::string typeName() {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(T).name();
  }

  static inline Ref<T> instance_;
  static inline PerRun<bool> singletonDestroyed_;
};

}  // namespace ZepToolKit
