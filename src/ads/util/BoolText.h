#pragma once

namespace ZepToolKit {

/// A flag as the ad logs and reports spell it.
constexpr const char* boolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace ZepToolKit
