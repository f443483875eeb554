/*
 * Finds out whether the internet can be reached. With no network the answer is immediate;
 * otherwise one sequence per address sends a request, the first good answer ends the rest, and a
 * shared countdown reports failure once the last probe has failed.
 */
#include "toolkit/ConnectionManager.h"

#include "toolkit/ZepCommonConfig.h"
#include "platform/Device.h"
#include "engine/core/Services.h"
#include "engine/http/Http.h"

namespace ZepToolKit {

Ref<ConnectionManager> ConnectionManager::Instance() {
  if (!instance_) instance_ = Object::create("ConnectionManager")->add<ConnectionManager>();
  return instance_;
}

void ConnectionManager::CheckConnection(const Callback& completeMethod) {
  if (!service<platform::Device>().isNetworkReachable()) {
    completeMethod(ConnectionResult::NetworkCardDisabled);
    return;
  }
  const std::vector<std::string>& addresses = ZepCommonConfig::get().DomainsCheckInternet;
  // Set before any probe starts, because each failure counts it down. With three addresses, only
  // the third failure reports CannotReachInternet.
  availableServers = static_cast<int>(addresses.size());
  for (const std::string& url : addresses) start(TestURL(url, completeMethod));
}

Sequence ConnectionManager::TestURL(std::string url, Callback completeMethod) {
  const auto answer = Http::send({.url = url});
  while (!*answer) co_await nextFrame();

  const int status = (*answer)->status;
  // Status 0 means no response came. A redirect such as 302 counts as reachable, while 404 counts
  // as a failed probe.
  if (status == 0 || status >= 400) {
    ConnectionFailed(completeMethod);
    co_return;
  }
  // Stops the other probes before reporting, so they cannot report as well and a new check begun
  // inside the callback is not stopped with them.
  stopSequences();
  completeMethod(ConnectionResult::Working);
}

void ConnectionManager::ConnectionFailed(const Callback& completeMethod) {
  if (--availableServers == 0) completeMethod(ConnectionResult::CannotReachInternet);
}

}  // namespace ZepToolKit
