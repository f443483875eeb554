/*
 * Keeps suspended tasks in three queues, chosen by what they wait for. A pass takes each due task
 * out of its queue and runs it to its next wait, after which it joins the end of the queue for
 * that wait, or is destroyed if it is no longer alive.
 */
#include "engine/sequence/Scheduler.h"

#include <algorithm>

namespace engine {

SequenceHandle Scheduler::start(std::unique_ptr<Task> task) {
  // Taken before the task is moved, since run() destroys a task that ends without waiting.
  const SequenceHandle handle(task.get());
  if (task->isAlive()) run(std::move(task));
  return handle;
}

void Scheduler::resumeDue(Queue& queue) {
  // Whatever begins to wait during this pass joins the end, and is left for the next one.
  const std::size_t waiting = queue.size();
  for (std::size_t i = 0; i < waiting; ++i) {
    if (!queue[i]->isAlive()) {
      queue[i].reset();
    } else if (queue[i]->isDue()) {
      // Moving leaves a null slot, so positions hold until the erase below. The queue may grow
      // meanwhile, hence the indexing.
      run(std::move(queue[i]));
    }
  }
  std::erase(queue, nullptr);
}

void Scheduler::run(std::unique_ptr<Task> task) {
  task->resume();
  if (!task->isAlive()) return;
  Queue& queue = queueFor(task->waitKind);
  queue.push_back(std::move(task));
}

Scheduler::Queue& Scheduler::queueFor(Wait::Kind kind) {
  if (kind == Wait::Kind::PhysicsStep) return afterPhysicsStep_;
  return kind == Wait::Kind::EndOfFrame ? atEndOfFrame_ : timed_;
}

int Scheduler::aliveCount() const {
  const auto count = [](const Queue& queue) {
    return std::ranges::count_if(queue, [](const auto& task) { return task && task->isAlive(); });
  };
  return static_cast<int>(count(timed_) + count(afterPhysicsStep_) + count(atEndOfFrame_));
}

}  // namespace engine
