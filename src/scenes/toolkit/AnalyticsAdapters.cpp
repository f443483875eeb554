/*
 * Puts the analytics components on one child node of the root.
 */
#include "scenes/toolkit/AnalyticsAdapters.h"

#include "toolkit/AdjustAnalytist.h"
#include "toolkit/FirebaseAnalytist.h"
#include "toolkit/LevelTrackingController.h"
#include "toolkit/LogRawController.h"

namespace scenes {

void addAnalyticsAdapters(engine::Node root) {
  const engine::Node analytics = root.child("Analytics");
  analytics.add<game::FirebaseAnalytist>();
  analytics.add<game::LevelTrackingController>();
  analytics.add<game::LogRawController>();
  // The path must be set before the component starts, because whenStarted reads the token table
  // from it.
  analytics.add<game::AdjustAnalytist>().textAssetEventToken = "settings/AdjustEventTokens.csv";
}

}  // namespace scenes
