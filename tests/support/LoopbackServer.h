#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on 127.0.0.1. A path with no answer gives 404.
class LoopbackServer final {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    /// Hold the connection open and say nothing until the server is destroyed.
    bool stall = false;
  };

  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Answers GET and POST on `path` from now on, and returns its full address.
  std::string serve(const std::string& path, Answer answer);
  std::string url(const std::string& path) const;
  std::vector<Request> requests() const;

  /// An address where the connection is refused.
  static std::string deadUrl();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
