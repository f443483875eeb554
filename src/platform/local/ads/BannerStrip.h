#pragma once

#include "platform/ads/AdFormat.h"
#include "platform/local/ads/HouseAd.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace platform {

/// A house ad along one edge of the screen. It starts hidden, and goes with this object.
class BannerStrip final {
 public:
  static constexpr float kFullWidth = 540;  // canvas units
  static constexpr float kUnitsPerPoint = 1.5f;

  struct Def {
    HouseAd ad;
    BannerEdge edge = BannerEdge::Bottom;
    float width = kFullWidth;
    engine::Color background{0, 0, 0, 0};
    engine::Action onClicked;
  };

  explicit BannerStrip(const Def& def);
  ~BannerStrip();
  BannerStrip(const BannerStrip&) = delete;
  BannerStrip& operator=(const BannerStrip&) = delete;

  void setVisible(bool visible);
  static float heightInPixels();

 private:
  engine::ObjectRef root_;
};

}  // namespace platform
