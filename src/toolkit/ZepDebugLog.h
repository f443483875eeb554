#pragma once

#include <string_view>

namespace ZepToolKit {

/// The toolkit's debug lines, in the log's colour markup. Each caller decides whether to write.
struct ZepDebugLog {
  /// White: free text.
  static void LogDebug(std::string_view msg);
  /// Yellow: a key and its value.
  static void LogDebug(std::string_view logname, std::string_view msg);
  /// The white line with the key alone when there is no value; otherwise the yellow one.
  static void LogDebugNamed(std::string_view logname, std::string_view msg);
  /// Orange: a key, its value and a description.
  static void LogDebug(std::string_view logname, std::string_view msg, std::string_view desc);
  /// Green: a stage of the start-up and the step it has reached.
  static void LogDebugGameProces(std::string_view logname, std::string_view msg);
};

}  // namespace ZepToolKit
