#pragma once

#include "data/Prelude.h"

namespace game {

/// An authoring aid. Each child is a basket whose children 0 and 1 are two rows of point markers.
class SortPointBasketScript final : public Component {
 public:
  /// Spaces as many points of both rows as the first row has, centred on their row.
  void sort();
};

}  // namespace game
