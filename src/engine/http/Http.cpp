#include "engine/http/Http.h"

#include "engine/core/Errors.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/http/Transfers.h"

#include <chrono>
#include <list>

namespace engine {

namespace {

using WallClock = std::chrono::steady_clock;

/// Seconds by which the engine's clock may lead the wall clock before a frame is held back. Frames
/// that follow the wall clock never lead by this much.
constexpr double kAllowedLead = 0.1;

struct Exchange {
  double age() const { return Time::realNow() - begunAt; }

  /// How far the engine's clock has outrun the wall clock since the transfer began, in seconds.
  double lead() const {
    const std::chrono::duration<double> onTheWall = WallClock::now() - begunOnTheWall;
    return age() - onTheWall.count();
  }

  HttpRequest request;
  std::function<bool()> isAbandoned;
  std::function<void(const HttpResponse&)> onDone;
  double begunAt = 0;
  WallClock::time_point begunOnTheWall;
  std::optional<HttpResponse> answer;
  std::shared_ptr<Transfers::Transfer> transfer;
};

class HttpClient final : public System {
 public:
  void add(Exchange exchange) { exchanges_.push_back(std::move(exchange)); }

  std::function<HttpResponse(const HttpRequest&)> localHandler;

 private:
  void beginFrame() override {
    exchanges_.remove_if([](const Exchange& exchange) { return exchange.isAbandoned(); });
    for (Exchange& exchange : exchanges_) advance(exchange);
    deliverAnswers();
  }

  void advance(Exchange& exchange) {
    if (exchange.request.url.starts_with("local://")) {
      exchange.answer = localHandler ? localHandler(exchange.request)
                                     : HttpResponse{.error = "No local services"};
      return;
    }
    if (!exchange.transfer) begin(exchange);
    transfers_->advance();
    while (!exchange.answer && exchange.lead() > kAllowedLead) {
      transfers_->wait(std::chrono::milliseconds(5));
      transfers_->advance();
    }
    if (!exchange.answer && exchange.age() >= exchange.request.timeout) {
      exchange.answer = {.error = "Request timeout"};
    }
    if (exchange.answer) exchange.transfer.reset();
  }

  void begin(Exchange& exchange) {
    if (!transfers_) transfers_.emplace();
    exchange.begunAt = Time::realNow();
    exchange.begunOnTheWall = WallClock::now();
    exchange.transfer = transfers_->begin(exchange.request, exchange.answer);
  }

  /// A request sent from a callback has no answer yet, so it is left for the next frame.
  void deliverAnswers() {
    for (auto next = exchanges_.begin(); next != exchanges_.end();) {
      const auto exchange = next++;
      if (!exchange->answer) continue;
      if (!exchange->isAbandoned()) {
        Errors::contain("an HTTP answer", [&] { exchange->onDone(*exchange->answer); });
      }
      exchanges_.erase(exchange);
    }
  }

  std::optional<Transfers> transfers_;  // most runs never need the network
  std::list<Exchange> exchanges_;       // a list, because a transfer points at its answer
};

}  // namespace

void Http::send(HttpRequest request, Lifetime owner,
                std::function<void(const HttpResponse&)> onDone) {
  service<HttpClient>().add({.request = std::move(request),
                             .isAbandoned = [owner] { return owner.expired(); },
                             .onDone = std::move(onDone)});
}

std::shared_ptr<std::optional<HttpResponse>> Http::send(HttpRequest request) {
  auto answer = std::make_shared<std::optional<HttpResponse>>();
  const std::weak_ptr slot = answer;
  service<HttpClient>().add(
      {.request = std::move(request),
       .isAbandoned = [slot] { return slot.expired(); },
       .onDone = [slot](const HttpResponse& response) { *slot.lock() = response; }});
  return answer;
}

void Http::serveLocally(std::function<HttpResponse(const HttpRequest&)> handler) {
  service<HttpClient>().localHandler = std::move(handler);
}

}  // namespace engine
