#include "engine/core/ServiceList.h"

#include <cstdlib>

namespace engine {

constinit std::vector<ServiceList::Entry> ServiceList::entries_;

void ServiceList::add(std::shared_ptr<void> service, System* system, void (*forget)()) {
  // Services used without an engine, as by a tool, must still end before the statics they rely on.
  [[maybe_unused]] static const int registered = std::atexit(clear);
  entries_.push_back({std::move(service), system, forget});
}

void ServiceList::clear() {
  while (!entries_.empty()) {
    const Entry last = std::move(entries_.back());
    entries_.pop_back();
    last.forget();
  }
}

void detail::keepService(std::shared_ptr<void> service, System* system, void (*forget)()) {
  ServiceList::add(std::move(service), system, forget);
}

}  // namespace engine
