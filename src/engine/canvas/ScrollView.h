#pragma once

#include "engine/canvas/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// How far a scroll view is scrolled: 1 at the top, 0 at the bottom. Setting it scrolls the view.
class ScrollBar final : public Component {
 public:
  float value = 1;
  Ref<Rect> handle;  // optional: slides along the bar's Rect
};

/// Lets the pointer drag a taller child up and down inside its own Rect. A drag that starts on a
/// button scrolls and does not click.
class ScrollView final : public Component {
 public:
  Ref<Rect> content;   // anchored and pivoted at the top
  Ref<ScrollBar> bar;  // optional
};

}  // namespace engine
