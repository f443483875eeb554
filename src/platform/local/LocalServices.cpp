/*
 * Creates the local services from one definition, provides them to the engine under their
 * interfaces, and keeps references of the concrete types so that their switches stay within reach.
 * The ads are the exception, being a member of the object itself. The constructor's body then
 * creates the data folder, sets whether links are opened, and gives the HTTP layer a function that
 * answers local requests.
 */
#include "platform/local/LocalServices.h"

#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/http/Http.h"

namespace platform {

namespace {

template <class Interface, class Local, class... Arguments>
Local& install(Arguments&&... arguments) {
  return engine::provide<Interface>(std::make_shared<Local>(std::forward<Arguments>(arguments)...));
}

std::string remoteConfigSource(const LocalServicesDef& def) {
  if (!def.remoteConfig.empty()) return def.remoteConfig;
  return engine::Assets::path("services/remote-config.json").string();
}

/// The local end of the connectivity probe, which an offline device cannot reach.
engine::HttpResponse answerLocally(const engine::HttpRequest& request) {
  if (!engine::service<Device>().isNetworkReachable()) return {.error = "The device is offline"};
  return {.status = request.url == "local://connectivity" ? 204 : 404};
}

}  // namespace

// The initialisers run before the body, so the services receive the data folder's path while the
// folder may still be missing.
LocalServices::LocalServices(const LocalServicesDef& def)
    : device(install<Device, LocalDevice>(def.dataFolder)),
      dependencyCheck(install<DependencyCheck, LocalDependencyCheck>()),
      analytics(install<Analytics, LocalAnalytics>(def.dataFolder)),
      attribution(install<Attribution, LocalAttribution>(def.dataFolder)),
      remoteConfig(
          install<RemoteConfig, LocalRemoteConfig>(remoteConfigSource(def), def.dataFolder)),
      messaging(install<Messaging, LocalMessaging>()),
      ads(def.dataFolder) {
  // If this fails, each service says so when it first cannot write.
  std::error_code ignored;
  std::filesystem::create_directories(def.dataFolder, ignored);
  device.opensLinks = !def.logLinks;
  engine::Http::serveLocally(answerLocally);
}

}  // namespace platform
