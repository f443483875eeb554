/*
 * Reads and writes single values in the preferences. The enumerators' names serve as keys, so
 * renaming one loses what was stored under the old name.
 */
#include "toolkit/ZepFirebaseData.h"

#include "engine/prefs/Prefs.h"

namespace ZepToolKit {

namespace {

using engine::enumName;
using engine::prefs;
using Key = ZepFirebaseDataKey;

int number(Key key) { return prefs().getInt(enumName(key), -1); }
void setNumber(Key key, int value) { prefs().setInt(enumName(key), value); }

}  // namespace

int ZepFirebaseData::propertyDay() { return number(Key::propertyDay); }
void ZepFirebaseData::setPropertyDay(int day) { setNumber(Key::propertyDay, day); }

int ZepFirebaseData::propertySession() { return number(Key::propertySession); }
void ZepFirebaseData::setPropertySession(int session) { setNumber(Key::propertySession, session); }

int ZepFirebaseData::propertyLevel() { return number(Key::propertyLevel); }
void ZepFirebaseData::setPropertyLevel(int level) { setNumber(Key::propertyLevel, level); }

std::string ZepFirebaseData::propertyMode() {
  return prefs().getString(enumName(Key::propertyMode));
}
void ZepFirebaseData::setPropertyMode(std::string mode) {
  prefs().setString(enumName(Key::propertyMode), std::move(mode));
}

// Only 1 counts as asked: an absent entry reads as -1, and both that and a stored 0 give false.
bool ZepFirebaseData::requestPermissionAndroid13() {
  return number(Key::requestPermissionAndroid13) == 1;
}
void ZepFirebaseData::setRequestPermissionAndroid13(bool requested) {
  setNumber(Key::requestPermissionAndroid13, requested ? 1 : 0);
}

// Tests and marks in one call, so a key gives true once and false from then on. Keys share the
// store with the enumerator names used above and must not match one of them.
bool ZepFirebaseData::markFirstTime(std::string_view key) {
  if (prefs().getInt(key) == 1) return false;
  prefs().setInt(key, 1);
  return true;
}

}  // namespace ZepToolKit
