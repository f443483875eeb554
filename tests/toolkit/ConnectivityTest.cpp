/*
 * Checks how the toolkit decides whether the internet is there, and which settings steer that. A
 * test patches the common settings, initialises ZepCommon, lets run() pass some seconds and then
 * reads IsInternetAvailability(). Probe tests have watchProbes() answer the request and record its
 * time, while the batch test calls ConnectionManager directly against a loopback server.
 */
#include "support/LoopbackServer.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/ZepCommon.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"

namespace ZepToolKit {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class ConnectivityTest : public ToolkitTest {
 protected:
  void initialize(const std::string& settings = "{}") {
    changeCommonSettings(settings);
    ZepCommon::Instance()->Initialize();
  }

  /// Takes over the local end of the probe, to see when it is asked and to choose its answer.
  void watchProbes() {
    Http::serveLocally([this](const HttpRequest&) {
      probeTimes.push_back(Time::now());
      return HttpResponse{.status = probeStatus};
    });
  }

  /// The poll's tick is a little over a second.
  static auto around(double seconds) { return DoubleNear(seconds + 0.7, 0.7); }

  std::vector<double> probeTimes;
  int probeStatus = 200;
};

TEST_F(ConnectivityTest, AProductBuildSilencesEverythingAndSettingsAreReadOnce) {
  initialize(R"({"EnableProductBuild": true, "DisableAllDebugLog": false,
                 "DisableAllDebugMode": false, "DisableInGameDebug": false, "PolicyLink": "a"})");
  // The file now says "b", but the settings were already read in this launch, so "a" stays. The
  // three switches that the file sets to false come out true because EnableProductBuild overrides
  // them.
  initialize(R"({"PolicyLink": "b"})");
  const ZepCommonConst& build = ZepCommonConst::get();
  EXPECT_TRUE(build.DisableAllDebugLog && build.DisableAllDebugMode && build.DisableInGameDebug);
  EXPECT_EQ(build.PolicyLink, "a");
}

TEST_F(ConnectivityTest, TheOverlaySurvivesSceneChanges) {
  Prefabs::define({"ZepCommonCanvas", [](Node root) { root.add<ZepCommonCanvas>(); }});
  Scenes::define({.name = "Next"});
  const Ref<ZepCommonCanvas> overlay = ZepCommon::UI();
  Scenes::load("Next");
  frames(3);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->object().parent()->name, "ZepCommon");
}

TEST_F(ConnectivityTest, ProbesAtTheIntervalAndEveryFiveSecondsAfterAFailure) {
  watchProbes();
  // The probe near 30 s gets 200, so the next is due at 60. That one gets 404, so a retry follows
  // at 65 instead of 90. The status changes at 33 and 63, outside the windows around() accepts,
  // such as 60.0 to 61.4, so it is clear which answer each probe gets.
  initialize();
  run(33);
  probeStatus = 404;
  run(30);
  EXPECT_FALSE(ZepCommon::IsInternetAvailability());
  probeStatus = 200;
  run(15);
  EXPECT_TRUE(ZepCommon::IsInternetAvailability());
  EXPECT_THAT(probeTimes, ElementsAre(around(30), around(60), around(65)));
}

TEST_F(ConnectivityTest, NeverProbesMoreOftenThanEveryFiveSeconds) {
  watchProbes();
  initialize(R"({"IntervalCheckConnection": 3})");
  // Taken literally, an interval of 3 would give four probes in 13 seconds; the floor of 5 leaves
  // two.
  run(13);
  EXPECT_THAT(probeTimes, ElementsAre(around(5), around(10)));
}

TEST_F(ConnectivityTest, NoticesGoingOfflineAndComingBackWithOrWithoutTheProbe) {
  for (const bool probes : {true, false}) {
    SCOPED_TRACE(probes);
    launch();
    initialize(fmt::format(R"({{"EnableCheckInternetConnection": {}}})", probes));
    services->device.isOnline = false;
    run(1.1f);
    EXPECT_FALSE(ZepCommon::IsInternetAvailability());
    services->device.isOnline = true;
    // With probes on, coming back waits for the retry five seconds after the failure; without them
    // the next tick is enough.
    run(probes ? 5.2f : 1.1f);
    EXPECT_TRUE(ZepCommon::IsInternetAvailability());
  }
}

TEST_F(ConnectivityTest, WithChecksOffTheInternetAlwaysCountsAsThere) {
  watchProbes();
  initialize(R"({"EnableCheckNetworkReachability": false})");
  run(35);
  services->device.isOnline = false;
  run(2);
  EXPECT_TRUE(ZepCommon::IsInternetAvailability());
  EXPECT_THAT(probeTimes, IsEmpty());
}

TEST_F(ConnectivityTest, ABatchReportsOnceAndOneAnswerIsEnough) {
  support::LoopbackServer server;
  const std::string good = server.serve("/good", {});
  const std::pair<std::vector<std::string>, ConnectionResult> cases[] = {
      {{server.deadUrl(), good}, ConnectionResult::Working},
      {{good, good}, ConnectionResult::Working},
      {{server.deadUrl(), server.url("/missing")}, ConnectionResult::CannotReachInternet}};
  for (const auto& [addresses, expected] : cases) {
    ZepCommonConfig::get().DomainsCheckInternet = addresses;
    std::vector<ConnectionResult> results;
    // The callback writes into a local vector, so run() has to see the batch through before the
    // vector goes. ElementsAre with one value also fails if a second address reports for itself.
    ConnectionManager::Instance()->CheckConnection([&](auto result) { results.push_back(result); });
    run(10);
    EXPECT_THAT(results, ElementsAre(expected));
  }
}

}  // namespace
}  // namespace ZepToolKit
