/*
 * Keeps the latest subscriber's handlers and calls them through LaterCalls, with a token on
 * subscribing and then with delivered messages; a message delivered before any successful
 * `subscribe` is dropped.
 */
#include "platform/local/LocalMessaging.h"

#include "platform/Device.h"
#include "platform/local/LaterCalls.h"

namespace platform {

void LocalMessaging::subscribe(Handlers handlers) {
  if (isFailing) return;
  handlers_ = std::move(handlers);
  LaterCalls::post(std::bind_front(handlers_->onToken, token()));
}

void LocalMessaging::deliver(std::string sender) const {
  if (handlers_) LaterCalls::post(std::bind_front(handlers_->onMessage, std::move(sender)));
}

std::string LocalMessaging::token() const {
  return "local:" + engine::service<Device>().deviceId();
}

}  // namespace platform
