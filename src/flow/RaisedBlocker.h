#pragma once

#include "data/Prelude.h"

namespace game {

/// Keeps a click blocker up for as long as it lives. Held by a sequence, it lowers the blocker
/// however that sequence ends.
class RaisedBlocker final {
 public:
  explicit RaisedBlocker(ObjectRef blocker) : blocker_(blocker) { blocker_->setActive(true); }
  ~RaisedBlocker() {
    if (blocker_) blocker_->setActive(false);
  }
  RaisedBlocker(const RaisedBlocker&) = delete;
  RaisedBlocker& operator=(const RaisedBlocker&) = delete;

 private:
  ObjectRef blocker_;
};

}  // namespace game
