#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>

namespace ZepToolKit {

NAMED_ENUM(ZepFirebaseDataKey, requestPermissionAndroid13, propertyDay, propertySession,
           propertyLevel, propertyMode, ZepFirebaseUserActive);

/// What the toolkit keeps in the preferences. An absent number reads as -1.
struct ZepFirebaseData {
  static int propertyDay();
  static void setPropertyDay(int day);
  static int propertySession();
  static void setPropertySession(int session);
  static int propertyLevel();
  static void setPropertyLevel(int level);
  static std::string propertyMode();
  static void setPropertyMode(std::string mode);
  static bool requestPermissionAndroid13();
  static void setRequestPermissionAndroid13(bool requested);

  /// Marks `key`, and tells whether this was the first time.
  static bool markFirstTime(std::string_view key);
};

}  // namespace ZepToolKit
