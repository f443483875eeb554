/*
 * Looks the path up by name only after the lead-in, so a name set meanwhile still counts, and
 * moves nothing if no points are found.
 */
#include "ui/tween/TweenPositionPath.h"

#include "engine/tween/TweenPath.h"

namespace game {

void TweenPositionPath::TweenPlay() {
  after(kLeadInSeconds, [this] {
    std::vector<Vec3> points = TweenPath::find(path);
    if (points.empty()) return Log::warning("there is no path named \"{}\"", path);
    Tween::moveAlong(object(), std::move(points), timing());
  });
}

}  // namespace game
