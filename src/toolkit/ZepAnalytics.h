#pragma once

#include "ads/AdEnums.h"
#include "ads/AdEventData.h"
#include "data/Prelude.h"
#include "toolkit/EventParameter.h"
#include "toolkit/TrackingNames.h"
#include "toolkit/ZepAdjust.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZepToolKit {

class ZepLevelTracking;

/// The one way out for analytics: each event goes to Firebase, then to Adjust. Nothing is queued,
/// so an event sent before Firebase is ready reaches Adjust alone.
class ZepAnalytics final : public Component {
 public:
  /// Empty until `ZepFirebase::Initialize` has run.
  static Ref<ZepAnalytics> Instance();

  bool IsFirebaseInitialized = false;
  bool EnableAnalytics = false;
  bool EnableDebug = false;

  // Dispatch and user properties (ZepAnalytics.cpp)

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, EventValue paramValue);
  void LogEvent(const std::string& eventName, const TextParameters& dicParams);
  /// To Adjust alone, even with analytics off.
  void LogObjectParamEvent(const std::string& eventName, const EventParameters& paramObj);

  void SetUserPropertiesData(LevelTrackingProperty property, const std::string& value);
  void SetPropertyLevel(int currentLevel);
  void SetPropertyMode(LevelTrackingMode levelModeType);
  void SetPropertyUserActive();
  /// These two send only a count that has grown since it was last marked.
  void SetPropertyDay();
  void SetPropertySession();

  // The catalogue (AnalyticsCatalogue.cpp)

  void TutorialBegin();
  void TutorialComplete();
  void TutorialStep(int step);
  void SettingSound(bool value);
  void SettingMusic(bool value);
  void SettingVibrate(bool value);
  void RateShow(const std::string& position);
  void RateNotNow();
  void RateSubmit(int star);
  void SpendVirtualCurrency(std::int64_t value, const std::string& currencyName,
                            const std::string& itemName);
  void EarnVirtualCurrency(std::int64_t value, const std::string& currencyName,
                           const std::string& source);

  /// The campaign events are sent only at their milestones.
  void CampaignLevelUp(int level);
  void CampaignLevelComplete(int level);
  void CampaignAdTotalView(int value);
  void CampaignAdInterView(int value);
  void CampaignAdVideoView(int value);
  void CampaignFirstOpen();
  void CampaignDay();
  void CampaignSession();

  void GeneralUserActive();
  void LoadingStart();
  void LoadingEnd();
  void CrossFrameShow(const std::string& position);
  void CrossListShow(const std::string& position);
  void CrossFrameClick(const std::string& position, const std::string& packageName);
  void CrossListClick(const std::string& position, const std::string& packageName);
  void FunnelUser(const std::string& checkpoint);

  // Levels (AnalyticsLevels.cpp)

  void LevelStartEvent(ZepLevelTracking& levelTracking);
  void LevelEndEvent(ZepLevelTracking& levelTracking);

  // Ads (AnalyticsAds.cpp)

  /// Sends an event named after the ad's kind and the report's action, such as "ad_inter_loaded".
  void ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData);
  /// Until Firebase is ready it sends nothing, not even to Adjust.
  void LogAdImpression(const AdRevenue& revenue);

 private:
  /// The flags "is_first_time", "ad_first" and "internet_status" are in capitals outside levels.
  static std::string flagText(bool flag) { return flag ? "TRUE" : "FALSE"; }

  void send(const std::string& eventName, const EventParameters& parameters);
  void send(const std::string& eventName, const EventParameters& forFirebase,
            const EventParameters& forAdjust);
  void logFirebaseEvent(const std::string& eventName, const EventParameters& parameters) const;
  static void LogAdjustEvent(const std::string& eventName, const EventParameters& parameters);
  void LogDebug(std::string_view eventName, std::string_view message = {}) const;

  void sendMilestone(EventNameTracking prefix, int number);
  static std::string IsCheckPointFirst(const std::string& checkpoint);
  static std::string IsAdFirst(const std::string& eventName);
  static std::string IsInternetAvailability();
};

}  // namespace ZepToolKit
