/*
 * Serves prepared HTTP answers from a background thread while the test goes on in its own, and
 * records the requests it handles. The two sides share the answers, the requests and the closing
 * flag under one mutex, whereas the port is fixed before the server thread starts. Destruction has
 * to release stalled handlers first, then stop the server and join its thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace support {

struct LoopbackServer::State {
  void respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(
        {request.method, request.path, request.get_header_value("Content-Type"), request.body});
    const auto found = answers.find(request.path);
    // Copied, because a stalled wait gives up the lock, and `serve` may then replace the entry.
    const Answer answer = found == answers.end() ? Answer{.status = 404} : found->second;
    // Waiting gives up the mutex, so other requests can still be answered. The flag guards against
    // spurious wake-ups and against a closing that began before the wait.
    if (answer.stall) closed.wait(lock, [this] { return isClosing; });
    response.status = answer.status;
    response.set_content(answer.body, "text/plain");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable closed;
  bool isClosing = false;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const auto respond = std::bind_front(&State::respond, state_.get());
  server.Get(".*", respond);
  server.Post(".*", httplib::Server::Handler(respond));
  // An idle connection would hold up the destructor until its keep-alive ran out.
  server.set_keep_alive_max_count(1);
  // The system picks a free port, and binding here makes it known before anyone asks for a URL.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("No free loopback port");
  // The constructor then waits until the server runs, because a stop that came earlier could have
  // no effect and leave the join waiting.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the mutex keeps a handler from missing the notification between its
    // check and its wait.
    const std::lock_guard lock(state_->mutex);
    state_->isClosing = true;
  }
  state_->closed.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(answer);
  return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::string LoopbackServer::deadUrl() { return "http://127.0.0.1:1/"; }

}  // namespace support
