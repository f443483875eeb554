#pragma once

#include "platform/ads/AdFormat.h"
#include "engine/core/Action.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// AdMob. The game owns each ad as an object, and destroys the ad by letting go of it: never while
// it is on screen, nor from inside one of its own events. Events come on a later frame.
namespace platform::admob {

struct Error {
  std::string text() const { return domain + " " + std::to_string(code) + ": " + message; }

  std::string domain;
  int code = 0;
  std::string message;
  std::string responseInfo;
};

NAMED_ENUM(Precision, Unknown, Estimated, PublisherProvided, Precise);

struct AdValue {
  std::int64_t micros = 0;  ///< Millionths of a currency unit.
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

struct Request {
  std::vector<std::pair<std::string, std::string>> extras;
};

struct RequestConfiguration {
  enum class Rating { Unspecified, G };

  Rating maxAdContentRating = Rating::Unspecified;
  std::optional<bool> childDirected;
  std::optional<bool> underAgeOfConsent;
  std::vector<std::string> testDeviceIds;
};

/// How one mediation adapter came through the start-up.
struct AdapterStatus {
  std::string name;
  std::string state;
  std::string description;
};

/// Shows once.
class FullScreenAd {
 public:
  struct Events {
    std::function<void(const AdValue&)> paid;
    engine::Action opened;
    engine::Action closed;
    std::function<void(const Error&)> failedToShow;
    engine::Action clicked;
  };

  virtual ~FullScreenAd() = default;

  virtual void listen(Events events) = 0;
  /// Who filled the request; nothing when the ad carries no response information.
  virtual std::optional<std::string> adSource() const = 0;
  virtual bool canShow() const = 0;
  /// A rewarded ad calls `onReward` when it is earned, which may be just after it has closed.
  virtual void show(engine::Action onReward) = 0;
};

enum class BannerSize { Standard, Smart, AnchoredAdaptive };

/// Appears as soon as it has loaded, unless it was hidden.
class BannerView {
 public:
  struct Events {
    engine::Action loaded;
    engine::Action impression;
    std::function<void(const Error&)> loadFailed;
    engine::Action clicked;
    std::function<void(const AdValue&)> paid;
  };

  virtual ~BannerView() = default;

  virtual void listen(Events events) = 0;
  virtual void load(const Request& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual std::optional<std::string> adSource() const = 0;
  /// 0 while it is not known.
  virtual float heightInPixels() const = 0;
};

class NativeAd {
 public:
  enum class Element {
    Image,
    Icon,
    AdChoices,
    Headline,
    Body,
    Advertiser,
    CallToAction,
    Store,
    Price
  };

  /// Pictures are given by name. Whatever the ad lacks is empty.
  struct Assets {
    std::string icon;
    std::string adChoicesLogo;
    std::vector<std::string> images;
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    std::string store;
    double starRating = 0;
  };

  virtual ~NativeAd() = default;

  virtual Assets assets() const = 0;
  /// A tap on the view counts as a click on this ad, even after the ad itself has been let go.
  virtual void registerView(Element element, engine::ObjectRef view) = 0;
};

struct NativeEvents {
  std::function<void(std::unique_ptr<NativeAd>)> loaded;
  std::function<void(const Error&)> loadFailed;
  engine::Action opening;
  engine::Action closed;
  engine::Action clicked;
};

class Sdk {
 public:
  /// Either an ad or an error.
  using Loaded = std::function<void(std::unique_ptr<FullScreenAd>, const Error&)>;

  virtual ~Sdk() = default;

  virtual void setRequestConfiguration(RequestConfiguration configuration) = 0;
  virtual void setIosPauseOnBackground(bool pause) = 0;
  virtual void raiseEventsOnMainThread() = 0;
  virtual void initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) = 0;

  virtual void load(AdFormat format, const std::string& unitId, const Request& request,
                    Loaded onLoaded) = 0;
  virtual void loadNative(const std::string& unitId, const Request& request,
                          NativeEvents events) = 0;
  virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                                   BannerEdge edge) = 0;
};

}  // namespace platform::admob
