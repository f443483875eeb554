#pragma once

#include "engine/sequence/Task.h"

#include <memory>
#include <vector>

namespace engine {

/// Holds the waiting sequences and resumes them at their moments, in the order they began to wait.
class Scheduler final {
 public:
  SequenceHandle start(std::unique_ptr<Task> task);

  void resumeTimed() { resumeDue(timed_); }
  void resumeAfterPhysicsStep() { resumeDue(afterPhysicsStep_); }
  void resumeAtEndOfFrame() { resumeDue(atEndOfFrame_); }

  int aliveCount() const;

 private:
  using Queue = std::vector<std::unique_ptr<Task>>;

  void resumeDue(Queue& queue);
  void run(std::unique_ptr<Task> task);
  Queue& queueFor(Wait::Kind kind);

  Queue timed_;
  Queue afterPhysicsStep_;
  Queue atEndOfFrame_;
};

}  // namespace engine
