/*
 * Gives each kind of debug line its own colours and passes it to Log::info, with no filter of its
 * own.
 */
#include "toolkit/ZepDebugLog.h"

#include "engine/core/Log.h"

namespace ZepToolKit {

using engine::Log;

void ZepDebugLog::LogDebug(std::string_view msg) { Log::info("<color=white>{}</color>", msg); }

void ZepDebugLog::LogDebug(std::string_view logname, std::string_view msg) {
  Log::info("[<color=yellow>{}</color>] <color=white>{}</color>", logname, msg);
}

// An empty msg goes to the one-argument overload, which avoids a line with a key in brackets and
// nothing after it.
void ZepDebugLog::LogDebugNamed(std::string_view logname, std::string_view msg) {
  if (msg.empty()) return LogDebug(logname);
  LogDebug(logname, msg);
}

void ZepDebugLog::LogDebug(std::string_view logname, std::string_view msg, std::string_view desc) {
  Log::info("[<color=orange>{}</color>] <color=yellow>{} : {}</color>", logname, msg, desc);
}

void ZepDebugLog::LogDebugGameProces(std::string_view logname, std::string_view msg) {
  Log::info("[<color=green>{}</color>] <color=white>{}</color>", logname, msg);
}

}  // namespace ZepToolKit
