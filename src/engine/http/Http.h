#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  std::optional<std::string> postBody;  // a GET without one
  std::string contentType = "application/json";
  float timeout = 30;  // real seconds on the engine's clock
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why no answer came

  bool ok() const { return status >= 200 && status < 300; }
};

/// Requests never block a frame. Each is answered exactly once, at the start of a later frame.
///
/// A virtual clock could run out a time-out before any server had a chance, so while a request is
/// on the network, frames that outrun the wall clock are held back to its pace.
struct Http {
  /// The request is dropped unanswered if `owner` ends first.
  static void send(HttpRequest request, Lifetime owner,
                   std::function<void(const HttpResponse&)> onDone);

  /// For sequences: `while (!*answer) co_await nextFrame();`. Dropping the pointer cancels.
  static std::shared_ptr<std::optional<HttpResponse>> send(HttpRequest request);

  /// Addresses that start with "local://" never touch the network: `handler` answers them on the
  /// next frame.
  static void serveLocally(std::function<HttpResponse(const HttpRequest&)> handler);
};

}  // namespace engine
