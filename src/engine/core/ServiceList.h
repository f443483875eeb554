#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Services.h"

#include <memory>
#include <vector>

namespace engine {

/// The engine's side of Services.h: everything installed, in order.
class ServiceList final {
 public:
  static void add(std::shared_ptr<void> service, System* system, void (*forget)());
  /// Ends every service, the last installed first.
  static void clear();

  template <class Visit>
  static void forEachSystem(Visit visit) {
    // By index, since a system may install another.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (System* system = entries_[i].system) Errors::contain("a system", [&] { visit(*system); });
    }
  }

 private:
  struct Entry {
    std::shared_ptr<void> service;
    System* system;
    void (*forget)();
  };

  static std::vector<Entry> entries_;
};

}  // namespace engine
