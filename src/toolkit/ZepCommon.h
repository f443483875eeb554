#pragma once

#include "data/Prelude.h"
#include "toolkit/CommonSettings.h"
#include "toolkit/ConnectionManager.h"
#include "toolkit/ZepCommonCanvas.h"
#include "toolkit/ZepCommonConfig.h"
#include "toolkit/ZepCommonConst.h"

#include <string_view>

namespace ZepToolKit {

/// The first of the toolkit to come up: publishes the common settings, carries the overlay and
/// keeps an eye on the connection.
class ZepCommon final : public Component {
 public:
  /// Made on first use, with its overlay, and kept for the whole run.
  static Ref<ZepCommon> Instance();
  /// Empty if the overlay's template has not been defined.
  static Ref<ZepCommonCanvas> UI();
  /// Does nothing: `Instance` makes the object when it is needed.
  static void CreateInstance() {}

  /// Only the first call does anything.
  void Initialize();

  /// What the latest check found. True while checks are off.
  static bool IsInternetAvailability();
  void ForceCheckInternetConnection() { HandleCheckInternet(); }
  void HandleConnectionResult(ConnectionResult result);

  static void LogDebug(std::string_view text);
  static void LogDebugGameProces(std::string_view tag, std::string_view text);

 private:
  void update() override;
  void ImportData();
  void publishSettings() const;
  void HandleCheckInternet();
  bool isProbeDue() const;

  static inline Ref<ZepCommon> instance_;
  Ref<ZepCommonCanvas> ui_;
  bool initialized = false;
  CommonSettings commonSettings;
  ConnectionResult connectionResult = ConnectionResult::Working;
  double lastTimeCheckInternetConnection = 0;  ///< Game time.
  float _tickOne = 0;                          ///< Game time since the last poll.
};

}  // namespace ZepToolKit
