#pragma once

namespace scenes {

inline constexpr const char* kAdSampleScene = "AdSample";

/// The toolkit's sample: a coin counter and a button for each kind of ad. It stands alone, and the
/// game never loads it.
void defineAdSample();

}  // namespace scenes
