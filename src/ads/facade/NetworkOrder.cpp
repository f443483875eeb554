// Which networks serve each type of ad, in which order, and the pick for one request.

#include "ads/Advertisements.h"
#include "ads/settings/AdOrder.h"
#include "ads/util/FileLoader.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"

namespace ZepToolKit {
namespace {

// Ties an ad type to the members that hold its settings and its list of networks, so that
// ApplySettings and UpdateSettings can treat all types in one loop.
struct TypeRow {
  SupportedAdTypes type;
  AdTypeSettings MediationSettings::*settings;
  AdOrder::Networks AdOrder::*order;
};

// A type without a row here gets no list from ApplySettings and no order from UpdateSettings. None
// is left out on purpose, as canServe refuses it anyway.
constexpr TypeRow kTypes[] = {
    {SupportedAdTypes::Banner, &MediationSettings::bannerSettings, &AdOrder::OrderBanner},
    {SupportedAdTypes::Interstitial, &MediationSettings::interstitialSettings,
     &AdOrder::OrderInterstitial},
    {SupportedAdTypes::Rewarded, &MediationSettings::rewardedSettings, &AdOrder::OrderReward},
    {SupportedAdTypes::AppOpen, &MediationSettings::appOpenSettings, &AdOrder::OrderAppOpen},
    {SupportedAdTypes::Native, &MediationSettings::nativeSettings, &AdOrder::OrderNative},
    {SupportedAdTypes::MREC, &MediationSettings::mrecSettings, &AdOrder::OrderMrec},
};

bool canServe(const Advertiser& network, SupportedAdTypes type) {
  const ICustomAds& adapter = *network.advertiserScript;
  switch (type) {
    case SupportedAdTypes::Banner:
      // The second test moves a banner search forward: a network that was already asked is passed
      // over until ResetBannerUsage is called on it.
      return adapter.IsBannerAvailable() && !adapter.BannerAlreadyUsed();
    case SupportedAdTypes::Interstitial:
      return adapter.IsInterstitialAvailable();
    case SupportedAdTypes::Rewarded:
      return adapter.IsRewardVideoAvailable();
    case SupportedAdTypes::AppOpen:
      return adapter.IsAppOpenAvailable();
    case SupportedAdTypes::Native:
      // Native and MREC go by the network's identity, not by whether an ad is loaded. Callers such
      // as IsMrecReady ask the adapter about that separately.
      return network.advertiser == SupportedAdvertisers::Admob;
    case SupportedAdTypes::MREC:
      return network.advertiser == SupportedAdvertisers::AppLovin;
    case SupportedAdTypes::None:
      break;
  }
  return false;
}

}  // namespace

// Builds each list anew from allAdvertisers_, so a network dropped earlier can come back. Orders
// of 2, 0 and 1 leave two networks, the third before the first. The sort is stable, so networks
// with equal orders keep the sequence in which they were added.
void Advertisements::ApplySettings() {
  for (const TypeRow& row : kTypes) {
    const auto orderOf = [&row](const Advertiser& network) {
      return (network.mediationSettings->*row.settings).Order();
    };
    std::vector<Advertiser>& list = advertisersByType_[enumIndex(row.type)];
    list = allAdvertisers_;
    std::erase_if(list, [&](const Advertiser& network) { return orderOf(network) == 0; });
    std::ranges::stable_sort(list, {}, orderOf);
  }
}

void Advertisements::SetAdOrder(std::string adOrder) { adOrderJson_ = std::move(adOrder); }

void Advertisements::LoadRemoteConfigAdOrder() {
  const Ref<ZepRemoteConfig> remote = ZepFirebase::RemoteConfig();
  // Text given through SetAdOrder wins over the remote config. If the text does not parse, the
  // lists already built stay in force.
  const std::string& text = adOrderJson_.empty() && remote ? remote->AdOrderJson : adOrderJson_;
  if (const auto order = AdOrder::parse(text)) UpdateSettings(*order);
}

// An empty list for a type sets every network to 0, which removes them from that type. A named
// network gets its enum value plus 1, so a value of 0 becomes 1 and is not mistaken for "off". A
// network left out of a non-empty list keeps the order it had.
void Advertisements::UpdateSettings(const AdOrder& adOrder) {
  for (const TypeRow& row : kTypes) {
    const AdOrder::Networks& named = adOrder.*row.order;
    for (const Advertiser& network : allAdvertisers_) {
      int& order = (network.mediationSettings->*row.settings).order;
      if (named.empty()) {
        order = 0;
      } else if (std::ranges::count(named, network.advertiser) > 0) {
        order = static_cast<int>(network.advertiser) + 1;
      }
    }
  }
  trace("File Config Loaded");
  // The lists are built copies, so new order values have no effect on requests until they are
  // rebuilt.
  ApplySettings();
}

void Advertisements::LoadFile() {
  if (!adSettings) return;
  const std::string& url = adSettings->externalFileUrl;
  // The "http" prefix covers https as well. Other values, including an empty one, load nothing.
  if (url.starts_with("http") || url.starts_with("file")) start(loadOrderFile(url));
}

// Takes the address by value because the coroutine outlives the call that started it. A download
// without a result is parsed as empty text.
Sequence Advertisements::loadOrderFile(std::string url) {
  trace("URL: {}", url);
  FileLoader loader;
  co_await loader.LoadFile(url, debug);
  if (const auto order = AdOrder::parse(loader.GetResult().value_or(""))) {
    UpdateSettings(*order);
  } else if (debug) {
    Log::warning("File was not in correct format");
  }
}

Ref<ICustomAds> Advertisements::UseOrder(Advertisers advertisers, SupportedAdTypes adType) {
  for (const Advertiser& network : advertisers) {
    if (canServe(network, adType)) return network.advertiserScript;
  }
  return nullptr;
}

// Returns a view of one element inside the list passed in, or an empty view. It copies nothing, so
// use it before that list is rebuilt.
Advertisements::Advertisers Advertisements::only(SupportedAdvertisers network, Advertisers among) {
  const auto found = std::ranges::find(among, network, &Advertiser::advertiser);
  return found == among.end() ? Advertisers() : Advertisers(found, 1);
}

const PlatformSettings* Advertisements::GetPlatformSettings(
    SupportedAdvertisers supportedAdvertiser) const {
  const Advertisers network = only(supportedAdvertiser, allAdvertisers_);
  // Null means the network was not added at start-up, for example because its useSDK is off.
  return network.empty() ? nullptr : androidRow(network.front().platformSettings);
}

void Advertisements::DisplayAdvertisers(Advertisers advertisers) {
  for (const Advertiser& network : advertisers) {
    const MediationSettings& row = *network.mediationSettings;
    Log::info("{} banner order {} interstitial order {} rewarded order {}", row.advertiserName,
              row.bannerSettings.Order(), row.interstitialSettings.Order(),
              row.rewardedSettings.Order());
  }
}

}  // namespace ZepToolKit
