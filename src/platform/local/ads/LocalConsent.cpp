/*
 * Plays the consent service with a form drawn on an overlay. A caller runs update(), then
 * loadForm(), then show() on the form, and each answers through a posted call. The answer given is
 * held in status_ and in a file, whose presence alone makes later launches start as Obtained.
 * failsAt can make one of the three stages report an error instead.
 */
#include "platform/local/ads/LocalConsent.h"

#include "platform/local/LaterCalls.h"
#include "platform/local/ads/Widgets.h"

#include <fstream>

namespace platform {

using namespace widgets;

// Holds a reference to the service, which must outlive each form it hands out.
class LocalConsent::Dialog final : public Form {
 public:
  explicit Dialog(LocalConsent& service) : service_(service) {}

  void show(Completion onDismissed) override {
    if (const auto error = service_.errorAt(Stage::ShowForm)) {
      return LaterCalls::post([onDismissed, error] { onDismissed(error); });
    }
    overlay("ConsentForm", kSortingOrder, [&](Node root) { build(root, onDismissed); });
  }

 private:
  static constexpr int kSortingOrder = 500;

  void build(Node root, const Completion& onDismissed) const {
    cover(root, "", ink.withAlpha(0.8f));
    const Node card = picture(root, "ads/parts/card", at(0, 0, 460, 460), paper);
    picture(card, "ads/parts/privacy", at(0, 140, 112, 128));
    words(card, "Your ads, your choice", at(0, 40, 410, 44), 36);
    words(card, "May the ads in this game be picked for you? This is a test form.",
          at(0, -38, 390, 96), 24, dusk)
        .wrap = true;

    // Makes the handler for one button. It runs long after build() has returned, so it captures
    // copies, apart from the service. The answer is stored and the form taken down before
    // onDismissed is posted, so the caller finds the new status.
    const auto answer = [&](bool consents) {
      return [&service = service_, form = root.ref(), consents, onDismissed] {
        service.keepAnswer(consents);
        form->setActive(false);
        form->destroy();
        LaterCalls::post([onDismissed] { onDismissed(std::nullopt); });
      };
    };
    makeButton(plate(card, "No thanks", at(-104, -158, 192, 76), dusk), "refuse", answer(false));
    makeButton(plate(card, "Yes", at(104, -158, 192, 76), green), "consent", answer(true));
  }

  LocalConsent& service_;
};

LocalConsent::LocalConsent(const std::filesystem::path& dataFolder)
    : answerFile_(dataFolder / "consent.txt") {
  // The error code overload does not throw. If the check fails, the status stays Unknown and the
  // question can come again.
  std::error_code unreadable;
  if (std::filesystem::exists(answerFile_, unreadable)) status_ = Status::Obtained;
}

// An answer already obtained is kept. Otherwise requiresConsent decides, read when the posted call
// runs: true gives Required, false gives NotRequired. On an error the status is left alone.
void LocalConsent::update(const Parameters& /*parameters*/, Completion onDone) {
  LaterCalls::post([this, onDone] {
    const auto error = errorAt(Stage::Update);
    if (!error && status_ != Status::Obtained) {
      status_ = requiresConsent ? Status::Required : Status::NotRequired;
    }
    onDone(error);
  });
}

// The form stays available after an answer, so the player can change it.
bool LocalConsent::isFormAvailable() const {
  return status_ == Status::Required || status_ == Status::Obtained;
}

void LocalConsent::loadForm(FormLoaded onLoaded) {
  LaterCalls::post([this, onLoaded] {
    const auto error = errorAt(Stage::LoadForm);
    onLoaded(error ? nullptr : std::make_shared<Dialog>(*this), error);
  });
}

// failsAt holds a single stage, so with LoadForm set, update() still succeeds.
std::optional<ConsentPlatform::Error> LocalConsent::errorAt(Stage stage) const {
  if (failsAt != stage) return std::nullopt;
  return Error{.code = 1, .message = "The consent service was set to fail"};
}

/// If the file cannot be written, the question simply comes again at the next launch.
void LocalConsent::keepAnswer(bool consents) {
  status_ = Status::Obtained;
  std::ofstream(answerFile_) << (consents ? "consented" : "refused") << '\n';
}

}  // namespace platform
