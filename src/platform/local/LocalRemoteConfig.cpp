/*
 * Takes remote values through two stages: a fetch parses the document into `fetched_`, and
 * `activate` copies that to `activated_` and saves it to disk. `value` sees only the activated set
 * and the defaults behind it, so a fetch changes nothing for readers until it is activated. The
 * constructor loads the set that was last saved. Meanwhile `info_` records how the latest fetch
 * went, which decides whether the next one may be skipped.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "platform/Device.h"
#include "platform/local/LaterCalls.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

namespace {

constexpr std::chrono::minutes kThrottleTime{10};

std::chrono::sys_seconds now() {
  return std::chrono::sys_seconds(std::chrono::seconds(engine::Time::unixTime()));
}

// A null member is left out, so looking up its key falls through to the default. Throws for
// malformed JSON as well as for a top level that is not an object, so callers have to catch.
RemoteConfig::Values parseValues(const std::string& text) {
  const auto document = nlohmann::ordered_json::parse(text);
  if (!document.is_object()) throw std::runtime_error("expected a JSON object");
  RemoteConfig::Values values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

// Throws for a bad status, so that `accept` turns it into a failed fetch instead of parsing an
// error page.
std::string bodyOf(const engine::HttpResponse& response) {
  if (response.ok()) return response.body;
  throw std::runtime_error(response.status == 0 ? response.error
                                                : fmt::format("status {}", response.status));
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string source, const std::filesystem::path& dataFolder)
    : source(std::move(source)), activatedFile_(dataFolder / "remote-config.activated.json") {
  loadActivated();
}

void LocalRemoteConfig::setDefaults(Values defaults, std::function<void()> onDone) {
  defaults_ = std::move(defaults);
  LaterCalls::post(std::move(onDone));
}

void LocalRemoteConfig::fetch(std::function<void(TaskResult)> onDone) {
  // A fresh result completes before the network or the fault is looked at, and leaves `info_` as
  // it is.
  if (isFresh()) return LaterCalls::post(std::bind_front(onDone, TaskResult::Completed));

  info_.lastFetchStatus = FetchStatus::Pending;
  info_.failureReason = FailureReason::None;
  const bool isOnline = engine::service<Device>().isNetworkReachable();
  const bool isUrl = source.starts_with("http://") || source.starts_with("https://");
  // Being offline outranks any fault, and stops a file source as well as a URL.
  if (!isOnline) {
    LaterCalls::post([this, onDone] { onDone(fail(FailureReason::Error)); });
  } else if (fault == Fault::None && isUrl) {
    download(onDone);
  } else {
    // The fault is copied, so changing the switch before the answer comes does not affect this
    // fetch.
    LaterCalls::post([this, onDone, kind = fault] { onDone(fetchLocally(kind)); },
                     fault == Fault::Stall ? timeoutSeconds() : 0);
  }
}

bool LocalRemoteConfig::isFresh() const {
  const auto age = now() - info_.fetchTime;
  // A fetch time ahead of the clock counts as stale. With an interval of ten minutes, a success
  // nine minutes old is fresh and one of exactly ten is not.
  return info_.lastFetchStatus == FetchStatus::Success && age.count() >= 0 &&
         age < settings_.minimumFetchInterval;
}

float LocalRemoteConfig::timeoutSeconds() const {
  return std::chrono::duration<float>(settings_.fetchTimeout).count();
}

void LocalRemoteConfig::download(const FetchCallback& onDone) {
  engine::Http::send({.url = source, .timeout = timeoutSeconds()}, this,
                     [this, onDone](const engine::HttpResponse& response) {
                       constexpr int kTooManyRequests = 429;
                       onDone(response.status == kTooManyRequests
                                  ? fail(FailureReason::Throttled)
                                  : accept([&] { return bodyOf(response); }));
                     });
}

RemoteConfig::TaskResult LocalRemoteConfig::fetchLocally(Fault kind) {
  switch (kind) {
    case Fault::None:
      return accept([this] { return engine::readFile(source); });
    case Fault::Throttle:
      return fail(FailureReason::Throttled);
    case Fault::Cancel:
      return TaskResult::Cancelled;
    case Fault::Fail:
    case Fault::Stall:
      break;
  }
  return fail(FailureReason::Error);
}

// Takes a function and not a text, so that reading happens inside the `try`: a read error, a bad
// status and a parse error all end as the same failure. `fetched_` is assigned only once parsing
// has succeeded, so a failure keeps the earlier values.
RemoteConfig::TaskResult LocalRemoteConfig::accept(
    const std::function<std::string()>& readDocument) {
  try {
    fetched_ = parseValues(readDocument());
  } catch (const std::exception& error) {
    engine::Log::warning("Cannot fetch the remote config: {}", error.what());
    return fail(FailureReason::Error);
  }
  // Replaces the whole record, which also resets the failure reason and the throttle time.
  info_ = {.lastFetchStatus = FetchStatus::Success, .fetchTime = now()};
  return TaskResult::Completed;
}

// Leaves the fetch time alone, yet the next fetch is not skipped, as `isFresh` also asks for a
// status of Success.
RemoteConfig::TaskResult LocalRemoteConfig::fail(FailureReason reason) {
  info_.lastFetchStatus = FetchStatus::Failure;
  info_.failureReason = reason;
  if (reason == FailureReason::Throttled) info_.throttledUntil = now() + kThrottleTime;
  return TaskResult::Failed;
}

void LocalRemoteConfig::activate(std::function<void()> onDone) {
  const auto finish = [this, onDone = std::move(onDone)] {
    // Runs after the delay, so a fetch that finishes in the meantime is included. Values equal to
    // the active ones are not written again.
    if (fetched_ && *fetched_ != activated_) {
      activated_ = *fetched_;
      saveActivated();
    }
    onDone();
  };
  LaterCalls::post(finish, activationDelay);
}

std::string LocalRemoteConfig::value(const std::string& key) const {
  for (const Values* values : {&activated_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

// An unreadable file is logged and leaves the activated set empty, so that the defaults serve.
void LocalRemoteConfig::loadActivated() {
  try {
    if (std::filesystem::exists(activatedFile_)) {
      activated_ = parseValues(engine::readFile(activatedFile_));
    }
  } catch (const std::exception& error) {
    engine::Log::warning("Ignoring {}: {}", activatedFile_.string(), error.what());
  }
}

/// Written beside the file and then renamed, so that a kill leaves the earlier values whole.
void LocalRemoteConfig::saveActivated() const {
  const std::filesystem::path draft = activatedFile_.string() + ".new";
  std::ofstream stream(draft);
  stream << nlohmann::json(activated_).dump(2) << '\n';
  // Closing flushes what is left, so a late write error shows in the stream's state before the
  // rename can replace the good file.
  stream.close();
  std::error_code error;
  if (stream) std::filesystem::rename(draft, activatedFile_, error);
  if (!stream || error) {
    engine::Log::warning("Cannot write {}", activatedFile_.string());
    std::filesystem::remove(draft, error);
  }
}

}  // namespace platform
