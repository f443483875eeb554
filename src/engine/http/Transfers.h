#pragma once

#include "engine/http/Http.h"

#include <chrono>
#include <memory>
#include <optional>

namespace engine {

/// Requests that are on the network. Nothing moves except inside `advance` and `wait`.
class Transfers final {
 public:
  class Transfer;

  Transfers();
  ~Transfers();
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  /// `answer` is filled when the transfer ends. Dropping the result cancels it, and must happen
  /// while `answer` and this object still exist.
  std::shared_ptr<Transfer> begin(const HttpRequest& request, std::optional<HttpResponse>& answer);
  /// Does whatever can be done without waiting.
  void advance();
  /// Sleeps until a transfer can move, or for `limit` at most.
  void wait(std::chrono::milliseconds limit);

 private:
  void* multi_ = nullptr;
};

}  // namespace engine
