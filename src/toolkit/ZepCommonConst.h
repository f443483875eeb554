#pragma once

#include "engine/core/PerRun.h"

#include <string>

namespace ZepToolKit {

/// The build's switches and links: false or empty until `ZepCommon::Initialize` has run.
struct ZepCommonConst {
  static ZepCommonConst& get() {
    static engine::PerRun<ZepCommonConst> values;
    return *values;
  }

  bool EnableProductBuild = false;
  bool DisableAllDebugMode = false;
  bool DisableAllDebugLog = false;
  bool DisableInGameDebug = false;
  std::string PolicyLink;
  std::string TermOfService;
  std::string PackageNameIOS;
};

}  // namespace ZepToolKit
