#include "engine/core/Ref.h"

namespace engine {

constinit std::vector<Tracked::Slot> Tracked::slots_;
constinit std::uint32_t Tracked::firstFree_ = 0;

// The free slots form a chain that ends just past the table.
Tracked::Tracked() : slot_(firstFree_) {
  if (slot_ == slots_.size()) slots_.push_back({.nextFree = slot_ + 1});
  slots_[slot_].target = this;
  firstFree_ = slots_[slot_].nextFree;
}

Tracked::~Tracked() {
  Slot& slot = slots_[slot_];
  slot.target = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  slot.nextFree = firstFree_;
  firstFree_ = slot_;
}

}  // namespace engine
