#pragma once

#include "engine/canvas/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// How far a scroll view is scrolled: 1 at the top, 0 at the bottom. Setting it scrolls the view.
class ScrollBar final : public Component {
 public:
  float value = 1;
  Ref<Rect> handle;  // optional: slides along the bar's Rect

 private:
  void lateUpdate() override;
};

/// Lets the pointer drag a taller child up and down inside its own Rect. A drag that starts on a
/// button scrolls and does not click.
class ScrollView final : public Component {
 public:
  Ref<Rect> content;   // anchored and pivoted at the top
  Ref<ScrollBar> bar;  // optional

 private:
  friend class PointerRouter;

  void whenEnabled() override;
  void update() override;
  void describe(Appearance& appearance) const override;

  /// How far the content can rise, in local units.
  float travel() const;
  void scrollTo(float offset);

  void grab();
  void drag(float distance);
  void letGo() { held_ = false; }

  bool held_ = false;
  float dragged_ = 0;   // in this frame
  float velocity_ = 0;  // local units a second
  float barValue_ = 1;  // as last seen, to notice when someone else sets it
};

}  // namespace engine
