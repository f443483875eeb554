/*
 * Sends events to Firebase and Adjust, and sets user properties in Firebase. The LogEvent forms
 * and send check EnableAnalytics, then pass the event to Firebase, to Adjust and to the debug log,
 * in that order. IsFirebaseInitialized holds back only the Firebase part of an event. User
 * properties have no Adjust counterpart, so they need both flags.
 */
#include "toolkit/ZepAnalytics.h"

#include "toolkit/ZepDebugLog.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepFirebaseData.h"
#include "platform/Analytics.h"
#include "engine/core/Services.h"

namespace ZepToolKit {

namespace {

/// Firebase knows only numbers and texts, so anything else goes as its text.
platform::Analytics::Value firebaseValue(const EventValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return toText(value);
}

}  // namespace

Ref<ZepAnalytics> ZepAnalytics::Instance() { return ZepFirebase::Analytics(); }

void ZepAnalytics::LogEvent(const std::string& eventName) {
  if (!EnableAnalytics) return;
  logFirebaseEvent(eventName, {});
  LogAdjustEvent(eventName, {});
  LogDebug(eventName);
}

void ZepAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                            EventValue paramValue) {
  if (!EnableAnalytics) return;
  // The value is copied and not moved, because the debug line below still reads it.
  const EventParameters parameters{{paramName, paramValue}};
  logFirebaseEvent(eventName, parameters);
  LogAdjustEvent(eventName, parameters);
  LogDebug(eventName, paramName + " : " + toText(paramValue));
}

void ZepAnalytics::LogEvent(const std::string& eventName, const TextParameters& dicParams) {
  EventParameters parameters;
  // The values stay texts, so a "5" given here reaches Firebase as text and not as a number.
  for (const auto& [name, text] : dicParams) parameters.emplace_back(name, text);
  send(eventName, parameters);
}

void ZepAnalytics::LogObjectParamEvent(const std::string& eventName,
                                       const EventParameters& paramObj) {
  LogAdjustEvent(eventName, paramObj);
  // The name serves as the message too, so the parameters do not appear in the debug log.
  LogDebug(eventName, eventName);
}

void ZepAnalytics::send(const std::string& eventName, const EventParameters& parameters) {
  send(eventName, parameters, parameters);
}

// Takes two lists so that one event can carry different parameters to Firebase and to Adjust. The
// form above passes the same list twice.
void ZepAnalytics::send(const std::string& eventName, const EventParameters& forFirebase,
                        const EventParameters& forAdjust) {
  if (!EnableAnalytics) return;
  logFirebaseEvent(eventName, forFirebase);
  LogObjectParamEvent(eventName, forAdjust);
}

void ZepAnalytics::logFirebaseEvent(const std::string& eventName,
                                    const EventParameters& parameters) const {
  if (!IsFirebaseInitialized) return;
  std::vector<platform::Analytics::Parameter> converted;
  // Each parameter is passed on, even one without a value, which the Adjust path leaves out.
  for (const auto& [name, value] : parameters) converted.push_back({name, firebaseValue(value)});
  service<platform::Analytics>().logEvent(eventName, converted);
}

void ZepAnalytics::LogAdjustEvent(const std::string& eventName, const EventParameters& parameters) {
  // Adjust() is empty until ZepFirebase::Initialize has run, so events have to wait for that call.
  ZepFirebase::Adjust()->LogEvent(eventName, parameters);
}

void ZepAnalytics::LogDebug(std::string_view eventName, std::string_view message) const {
  if (!EnableDebug) return;
  ZepDebugLog::LogDebugNamed(eventName, message);
  if (IsFirebaseInitialized) ZepDebugLog::LogDebug("Send Firebase Success!!!");
}

void ZepAnalytics::SetUserPropertiesData(LevelTrackingProperty property, const std::string& value) {
  if (!EnableAnalytics || !IsFirebaseInitialized) return;
  service<platform::Analytics>().setUserProperty(nameOf(property), value);
}

void ZepAnalytics::SetPropertyLevel(int currentLevel) {
  SetUserPropertiesData(LevelTrackingProperty::up_level, fmt::format("level_{}", currentLevel));
}

void ZepAnalytics::SetPropertyMode(LevelTrackingMode levelModeType) {
  SetUserPropertiesData(LevelTrackingProperty::up_mode, nameOf(levelModeType));
}

void ZepAnalytics::SetPropertyUserActive() {
  SetPropertyDay();
  SetPropertySession();
}

void ZepAnalytics::SetPropertyDay() {
  const int day = ZepFirebase::Instance()->userActiveData.UserActiveDay;
  // With a mark of 3, a count of 3 returns here, while 4 moves the mark and gives the text
  // "day_4". A count that starts again from 0 is ignored until it passes the old mark.
  if (ZepFirebaseData::propertyDay() >= day) return;
  ZepFirebaseData::setPropertyDay(day);
  SetUserPropertiesData(LevelTrackingProperty::day_count, fmt::format("day_{}", day));
}

void ZepAnalytics::SetPropertySession() {
  const int session = ZepFirebase::Instance()->userActiveData.UserActiveSession;
  // The same rule as for days but with a mark of its own, so a second start on one day can raise
  // this count while the day count stays.
  if (ZepFirebaseData::propertySession() >= session) return;
  ZepFirebaseData::setPropertySession(session);
  SetUserPropertiesData(LevelTrackingProperty::session_count, fmt::format("session_{}", session));
}

}  // namespace ZepToolKit
