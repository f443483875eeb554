#pragma once

#include "platform/ads/ConsentPlatform.h"

#include <filesystem>

namespace platform {

/// Asks for consent only when it is set to require it, and keeps the answer in the data folder.
class LocalConsent final : public ConsentPlatform {
 public:
  enum class Stage { Update, LoadForm, ShowForm };

  explicit LocalConsent(const std::filesystem::path& dataFolder);

  void update(const Parameters& parameters, Completion onDone) override;
  Status status() const override { return status_; }
  bool isFormAvailable() const override;
  void loadForm(FormLoaded onLoaded) override;

  // Switches

  bool requiresConsent = false;
  std::optional<Stage> failsAt;

 private:
  class Dialog;

  std::optional<Error> errorAt(Stage stage) const;
  void keepAnswer(bool consents);

  std::filesystem::path answerFile_;
  Status status_ = Status::Unknown;
};

}  // namespace platform
