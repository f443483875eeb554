/*
 * Takes the player through one consent flow as a chain of asynchronous steps: an online check, a
 * consent update if nothing is settled yet, a form load and, where needed, the form itself. Each
 * step hands the platform its successor, bound to this object. Game time stops once the online
 * check succeeds, and the endings meet in OnConsentPopupClosed, which restarts it and uses up the
 * caller's callback.
 */
#include "ads/admob/AdmobConsentWindow.h"

#include "ads/Advertisements.h"
#include "engine/core/Services.h"

namespace ZepToolKit {

void AdmobConsentWindow::open(std::string testDeviceId, bool debug, Action consentPopupClosed) {
  debug_ = debug;
  onConsentPopupClosed_ = std::move(consentPopupClosed);
  Advertisements::Instance()->CheckInternetAvailability(
      boundTo(this, [this, testDeviceId] { begin(testDeviceId); }),
      boundTo(this, [this] { OnConsentPopupClosed(); }));
}

bool AdmobConsentWindow::isSettled() {
  const Platform::Status status = service<Platform>().status();
  return status == Platform::Status::Obtained || status == Platform::Status::NotRequired;
}

void AdmobConsentWindow::begin(const std::string& testDeviceId) {
  Time::setScale(0);
  Log::info("==========> GDPR CONSENT");
  isSettled() ? ShowForm() : SetInitialConsent(testDeviceId);
}

void AdmobConsentWindow::SetInitialConsent(const std::string& testDeviceId) {
  service<Platform>().update(
      {.debugGeography = Platform::DebugGeography::EEA, .hashedTestDeviceIds = {testDeviceId}},
      boundTo(this, std::bind_front(&AdmobConsentWindow::OnConsentInfoUpdated, this)));
}

void AdmobConsentWindow::OnConsentInfoUpdated(const MaybeError& error) {
  error ? OnConsentPopupClosed(error) : LoadForm();
}

void AdmobConsentWindow::LoadForm() {
  if (!service<Platform>().isFormAvailable()) return OnConsentPopupClosed();
  service<Platform>().loadForm(
      boundTo(this, std::bind_front(&AdmobConsentWindow::OnLoadConsentForm, this)));
}

void AdmobConsentWindow::OnLoadConsentForm(std::shared_ptr<Platform::Form> form,
                                           const MaybeError& error) {
  if (error) return OnConsentPopupClosed(error);
  consentForm_ = std::move(form);
  // The form is kept even when it is not shown. With status Obtained, a first open loads it and
  // closes; a later open finds consentForm_ set, and ShowForm displays it.
  service<Platform>().status() == Platform::Status::Required ? ShowForm() : OnConsentPopupClosed();
}

void AdmobConsentWindow::ShowForm() {
  if (!consentForm_) return LoadForm();
  consentForm_->show(boundTo(this, std::bind_front(&AdmobConsentWindow::OnShowForm, this)));
}

void AdmobConsentWindow::OnShowForm(const MaybeError& error) {
  OnConsentPopupClosed(error);
  // Keeps a form ready for later, and asks again at once if the player gave no answer.
  if (!error) LoadForm();
}

void AdmobConsentWindow::OnConsentPopupClosed(const MaybeError& error) {
  if (error && debug_) Log::info("{} {}", error->code, error->message);
  Time::setScale(1);
  // Emptying the member first makes a second pass harmless, such as the one that follows when
  // OnShowForm loads the next form. It also lets the callback call open again without losing the
  // new callback.
  if (const Action closed = std::exchange(onConsentPopupClosed_, nullptr)) closed();
}

}  // namespace ZepToolKit
