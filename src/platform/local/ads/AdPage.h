#pragma once

#include "platform/ads/AdFormat.h"
#include "platform/local/ads/HouseAd.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// A full-screen house ad. It covers the game, and takes all input, until it is closed.
class AdPage final : public engine::Component {
 public:
  /// Real seconds for which a rewarded ad must stay up.
  static constexpr float kRewardTime = 3;

  struct Def {
    AdFormat format;
    HouseAd ad;
    engine::Action onClicked;
    engine::Action onRewardEarned;
    engine::Action onClosed;
  };

  /// There must be no page up.
  static void open(Def def);
  static engine::Ref<AdPage> current() { return current_; }

  explicit AdPage(Def def) : def_(std::move(def)) {}
  AdFormat format() const { return def_.format; }

 private:
  void build(engine::Node root);
  void buildAd(engine::Node root);
  void buildCountdown(engine::Node root);
  void update() override;
  void close();

  static inline engine::Ref<AdPage> current_;

  Def def_;
  float watched_ = 0;  // real seconds
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::Text> countdown_;
};

}  // namespace platform
