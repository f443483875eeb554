#pragma once

#include "engine/canvas/Rect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace scenes {

/// Puts the game's two ad controllers on the persistent root, and defines the toolkit's templates.
void addAds(engine::Node persistentRoot);
/// The overlay with the loading popup and the toast, and the consent popup with its canvas.
void defineAdTemplates();

inline constexpr engine::Vec2 kNativeAdCardSize{300, 64};

/// A slot for one native ad on a panel. It is empty, and takes no taps, while there is no ad.
engine::Node nativeAdCard(engine::Node parent, std::string placement, engine::RectDef where);
/// A poster on an easel that stands on a floor of a tower.
engine::Prefab nativeAdBoard();

}  // namespace scenes
