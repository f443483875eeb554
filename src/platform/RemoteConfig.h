#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace platform {

/// Values that can be changed after release. A fetch downloads them, activation makes them
/// current, and activated values are kept between runs. Callbacks come on a later frame.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  struct Settings {
    std::chrono::milliseconds fetchTimeout{60'000};
    /// A fetch this soon after a successful one succeeds without asking the server.
    std::chrono::milliseconds minimumFetchInterval{0};
  };

  /// How the fetch call ended; `Info` tells what came of it.
  enum class TaskResult { Completed, Failed, Cancelled };
  enum class FetchStatus { Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  struct Info {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FailureReason failureReason = FailureReason::None;
    std::chrono::sys_seconds fetchTime{};
    std::chrono::sys_seconds throttledUntil{};
  };

  virtual ~RemoteConfig() = default;

  virtual void setDefaults(Values defaults, std::function<void()> onDone) = 0;
  virtual void setSettings(Settings settings) = 0;
  virtual void fetch(std::function<void(TaskResult)> onDone) = 0;
  virtual Info info() const = 0;
  virtual void activate(std::function<void()> onDone) = 0;

  /// The activated value, else the default, else the empty text.
  virtual std::string value(const std::string& key) const = 0;
};

}  // namespace platform
