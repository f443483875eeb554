#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The service that decides whether the player must be asked for consent, asks, and keeps the
/// answer. Callbacks come on a later frame, also while game time stands still.
class ConsentPlatform {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  enum class DebugGeography { Disabled, EEA };

  struct Error {
    int code = 0;
    std::string message;
  };
  using Completion = std::function<void(const std::optional<Error>&)>;

  struct Parameters {
    bool underAgeOfConsent = false;
    /// Where the test devices are taken to be. It has no effect on any other device.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> hashedTestDeviceIds;
  };

  class Form {
   public:
    virtual ~Form() = default;
    virtual void show(Completion onDismissed) = 0;
  };
  using FormLoaded = std::function<void(std::shared_ptr<Form>, const std::optional<Error>&)>;

  virtual ~ConsentPlatform() = default;

  virtual void update(const Parameters& parameters, Completion onDone) = 0;
  virtual Status status() const = 0;
  virtual bool isFormAvailable() const = 0;
  virtual void loadForm(FormLoaded onLoaded) = 0;
};

}  // namespace platform
