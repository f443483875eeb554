#pragma once

#include <string>
#include <vector>

namespace game {

/// The parts of a native ad, which the game lays out itself. A texture is the name under which an
/// `Image` can show it, and is empty when the ad has none.
struct NativeAdData {
  std::string IconTexture;
  std::string IconAdChoicesTexture;
  std::vector<std::string> ImageTextures;
  std::string HeadlineText;
  std::string BodyText;
  std::string CallToActionText;
  std::string AdvertiserText;
  std::string Store;
  double StarRating = 0;
};

}  // namespace game

namespace ZepToolKit {

using game::NativeAdData;

}  // namespace ZepToolKit
