#pragma once

#include "data/Prelude.h"
#include "data/ServiceKeys.h"

#include <string>
#include <vector>

namespace game {

struct ParameterEvent;

/// The number sent is `offsetStart + value * offsetValue`, after the text `valueStart`.
struct UserPropertyRequest {
  UserProperty properties = UserProperty::up_level;
  int value = 0;
  float timeDelay = 0;  ///< Seconds of game time.
  std::string valueStart;
  int offsetValue = 1;
  int offsetStart = 0;
  /// Without this, the property is sent only if its number has grown.
  bool isReplaceValue = false;
};

/// Hands the game's events and user properties to the toolkit's analytics. Whatever comes before
/// Firebase is ready is dropped.
class FirebaseAnalytist final : public Component {
 public:
  static inline Ref<FirebaseAnalytist> instance;

  /// Throws `std::invalid_argument` when two parameters share a name.
  void logEvent(const std::string& nameEvent, const std::vector<ParameterEvent>& parameterTracking);
  /// This form alone does not wait for Firebase, so an early event still reaches Adjust.
  void logEvent(const std::string& nameEvent);
  void logEvent(const std::string& nameEvent, const std::string& parameterName, int value);

  void SetUserProperty(UserPropertyRequest request);
  void UserPropertyData(const std::string& properties, const std::string& value);

 private:
  void whenCreated() override;
  Sequence setUserPropertyIEnumerator(UserPropertyRequest request);
};

}  // namespace game
