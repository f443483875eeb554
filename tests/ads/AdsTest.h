#pragma once

#include "support/EngineTest.h"
#include "ads/Advertisements.h"
#include "platform/local/LocalServices.h"

#include <optional>
#include <string>
#include <vector>

namespace ZepToolKit {

/// The ads on the local networks, with a private copy of the shipped settings in which no cap
/// stands in the way.
class AdsTest : public support::EngineTest {
 protected:
  AdsTest();
  ~AdsTest() override;

  /// Quits and launches again on the same data.
  void launch();
  /// Starts the facade alone, and lets the first ads load.
  void startAds();
  /// Starts the game's own controllers, which start everything else, and lets the first ads load.
  void startGameSide();

  /// Merges a JSON object into the ad settings.
  void changeSettings(const std::string& json) const;
  /// Sets the value at a JSON pointer into the ad settings.
  void changeSetting(const std::string& pointer, const std::string& json) const;
  void useOnly(SupportedAdvertisers network) const;
  void setRemoteValues(const std::string& json) const;
  /// Gives the toolkit time to notice.
  void setOnline(bool online);

  /// From now on, notes in `trail` each report on that type of ad by its action, and the facade's
  /// other events as "show", "hide" and "paid".
  void follow(SupportedAdTypes type);
  /// What has been noted since the last call, with blanks between.
  std::string takeTrail();

  void tapButton(const std::string& name);
  /// Waits for a full-screen ad, leaves it up for that long and closes it.
  void closeAdAfter(float seconds);
  static bool shows(std::string_view text);
  static bool isLoadingPopupUp();
  /// The analytics journal's lines that contain the text.
  std::vector<std::string> analytics(std::string_view text) const;

  static Advertisements& ads() { return *Advertisements::Instance(); }
  platform::LocalAds& networks() { return services->ads; }
  platform::LocalAdNetwork& local(SupportedAdvertisers network);

  support::TempDir assets;
  support::TempDir data;
  std::optional<platform::LocalServices> services;
  std::vector<std::string> trail;
  std::vector<AdEventData> reports;
};

}  // namespace ZepToolKit
