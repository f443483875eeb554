#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, called in the order they were added. An event is raised over a snapshot, so
/// a listener may add and remove listeners, or destroy the event. Copies are independent.
template <class... Arguments>
class Event {
 public:
  using Listener = std::function<void(Arguments...)>;

  /// The listener goes when `owner` does.
  void add(Lifetime owner, Listener listener) {
    Entries entries = livingEntries();
    entries.push_back({owner, std::move(listener)});
    entries_ = std::make_shared<const Entries>(std::move(entries));
  }
  /// A listener that lasts as long as the event.
  void add(Listener listener) { add(nullptr, std::move(listener)); }

  /// Removes every listener of `owner`.
  void remove(Lifetime owner) {
    Entries entries = livingEntries();
    std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    entries_ = std::make_shared<const Entries>(std::move(entries));
  }
  void clear() { entries_.reset(); }

  std::size_t size() const { return livingEntries().size(); }

  void operator()(Arguments... arguments) const {
    const auto snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.owner.expired()) continue;
      Errors::contain("a listener", [&] { entry.listener(arguments...); });
    }
  }

 private:
  struct Entry {
    Lifetime owner;
    Listener listener;
  };
  using Entries = std::vector<Entry>;

  Entries livingEntries() const {
    Entries entries = entries_ ? *entries_ : Entries();
    std::erase_if(entries, [](const Entry& entry) { return entry.owner.expired(); });
    return entries;
  }

  std::shared_ptr<const Entries> entries_;
};

}  // namespace engine
