#pragma once

#include "platform/RemoteConfig.h"
#include "engine/core/Ref.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// Fetches a JSON object from a file or a URL. A member that is not a text is served as its JSON
/// text, so numbers, booleans and lists can be written naturally.
class LocalRemoteConfig final : public RemoteConfig, public engine::Tracked {
 public:
  enum class Fault {
    None,
    Fail,
    /// No answer comes, so the fetch runs into its time-out.
    Stall,
    Throttle,
    /// The fetch is cancelled, and its status stays pending.
    Cancel
  };

  /// Activated values are kept in `dataFolder`.
  LocalRemoteConfig(std::string source, const std::filesystem::path& dataFolder);

  void setDefaults(Values defaults, std::function<void()> onDone) override;
  void setSettings(Settings settings) override { settings_ = settings; }
  void fetch(std::function<void(TaskResult)> onDone) override;
  Info info() const override { return info_; }
  void activate(std::function<void()> onDone) override;
  std::string value(const std::string& key) const override;

  /// A file's path, or an address that starts with "http://" or "https://".
  std::string source;
  Fault fault = Fault::None;
  float activationDelay = 0;  ///< Real seconds.

 private:
  using FetchCallback = std::function<void(TaskResult)>;

  bool isFresh() const;
  float timeoutSeconds() const;
  void download(const FetchCallback& onDone);
  TaskResult fetchLocally(Fault kind);
  TaskResult accept(const std::function<std::string()>& readDocument);
  TaskResult fail(FailureReason reason);
  void loadActivated();
  void saveActivated() const;

  std::filesystem::path activatedFile_;
  Settings settings_;
  Info info_;
  Values defaults_;
  std::optional<Values> fetched_;
  Values activated_;
};

}  // namespace platform
