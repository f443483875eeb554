/*
 * Passes the game's events and user properties on to the toolkit and the platform, and keeps
 * failed reports from interrupting play. Events go to ZepFirebase::Analytics. A user property
 * first runs through a sequence that may wait, works out a number, compares it with the one in the
 * save game and stores it, and then hands the finished text to UserPropertyData.
 */
#include "toolkit/FirebaseAnalytist.h"

#include "data/SaveGame.h"
#include "toolkit/IgnoringFailure.h"
#include "toolkit/ParameterTexts.h"
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepFirebase.h"
#include "platform/Analytics.h"
#include "engine/core/Services.h"

namespace game {

namespace {

using ZepToolKit::ignoringFailure;
using ZepToolKit::ZepFirebase;

bool isFirebaseReady() { return ZepFirebase::Instance()->IsFirebaseInitialized; }

}  // namespace

void FirebaseAnalytist::whenCreated() {
  // The first component created stays the shared instance; later ones do not replace it.
  if (!instance) instance = this;
}

void FirebaseAnalytist::logEvent(const std::string& nameEvent,
                                 const std::vector<ParameterEvent>& parameterTracking) {
  // Built before the readiness check and outside the try block, so a duplicate parameter name
  // reaches the caller even when Firebase is not ready.
  const ZepToolKit::TextParameters texts = parameterTexts(parameterTracking, Booleans::Send);
  if (!isFirebaseReady()) return;
  try {
    ZepFirebase::Analytics()->LogEvent(nameEvent, texts);
  } catch (const std::exception& error) {
    Log::error("FirebaseAnalytics LogEvent Error: {}", error.what());
  }
}

void FirebaseAnalytist::logEvent(const std::string& nameEvent) {
  ignoringFailure([&] { ZepFirebase::Analytics()->LogEvent(nameEvent); });
}

void FirebaseAnalytist::logEvent(const std::string& nameEvent, const std::string& parameterName,
                                 int value) {
  if (!isFirebaseReady()) return;
  ignoringFailure([&] { ZepFirebase::Analytics()->LogEvent(nameEvent, parameterName, value); });
}

void FirebaseAnalytist::SetUserProperty(UserPropertyRequest request) {
  if (isFirebaseReady()) start(setUserPropertyIEnumerator(std::move(request)));
}

Sequence FirebaseAnalytist::setUserPropertyIEnumerator(UserPropertyRequest request) {
  if (request.timeDelay > 0) co_await seconds(request.timeDelay);

  const std::string name = ZepToolKit::nameOf(request.properties);
  const std::string node = "UserProperty_" + name;
  // With offsetStart 10, value 3 and offsetValue 5 the number is 10 + 3 * 5 = 25.
  const int number = request.offsetStart + request.value * request.offsetValue;
  // An equal number also ends here, so repeating a request does not send the property again unless
  // isReplaceValue is set.
  if (!request.isReplaceValue && SaveGame::instance->getValueNode<int>(node) >= number) co_return;

  SaveGame::instance->setValueNode(node, number, /*isOverride=*/true);
  // For up_mode only valueStart is sent, though its number is still compared and stored. Any other
  // property gets the number appended: "lv" and 25 give "lv25".
  const bool isNumbered = request.properties != UserProperty::up_mode;
  UserPropertyData(name, request.valueStart + (isNumbered ? std::to_string(number) : ""));
}

void FirebaseAnalytist::UserPropertyData(const std::string& properties, const std::string& value) {
  if (!isFirebaseReady()) return;
  // The log line shares the guarded block, so it appears only when setUserProperty did not throw.
  ignoringFailure([&] {
    service<platform::Analytics>().setUserProperty(properties, value);
    Log::info("SetUserProperty:  {}  {}", properties, value);
  });
}

}  // namespace game
