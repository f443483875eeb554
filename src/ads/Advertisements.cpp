/*
 * Creates the facade's single persistent instance on demand, shortens error texts for analytics
 * and sends debug lines to both the log and the screen.
 */
#include "ads/Advertisements.h"

#include "ads/util/ScreenWriter.h"
#include "ads/util/Utf16Units.h"

namespace ZepToolKit {

Ref<Advertisements> Advertisements::Instance() {
  if (!instance_) {
    const ObjectRef go = Object::create("MobieAdsScripts");
    go->makePersistent();
    instance_ = go->add<Advertisements>();
  }
  return instance_;
}

std::string Advertisements::ConvertErrorMessage(std::string_view errorMessage) {
  constexpr int kLongest = 90;
  if (errorMessage.empty()) return "Value of ErrorMessage is null";

  std::size_t end = 0;
  for (int units = 0; end < errorMessage.size(); ++end) {
    // The limit counts UTF-16 units, not bytes, and the cut falls before the byte that would pass
    // it. After 89 units, a character of two would make 91 and is left out.
    units += utf16UnitsBegunBy(errorMessage[end]);
    if (units > kLongest) break;
  }
  return std::string(errorMessage.substr(0, end));
}

void Advertisements::writeDebugLine(std::string_view logLine, std::string_view screenLine) {
  Log::info("{}", logLine);
  ScreenWriter::Write(screenLine);
}

}  // namespace ZepToolKit
